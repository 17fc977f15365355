#include "physics_test.h"

using namespace hf;
using namespace hf::test;

namespace {
using ContactTest = PhysicsTest;

// Steps until the log has seen an enter; returns the number of steps taken.
int steps_until_enter(PhysicsTest& t, ContactLog* log, int limit = 200) {
  for (int i = 1; i <= limit; ++i) {
    t.steps(1);
    if (log->enter > 0) return i;
  }
  return -1;
}
}  // namespace

TEST_F(ContactTest, LayerMatrixDecidesWhoLandsAndWhoFallsThrough) {
  struct Case {
    int body_layer, ground_layer;
    bool ignore;
  };
  // Each case on its own stretch of ground, far from the others.
  const Case cases[] = {{8, 10, false}, {9, 12, true}, {11, 11, true}, {0, 31, true}};
  std::vector<Rigidbody2D*> bodies;
  float x = 0;
  for (const Case& c : cases) {
    ground(0, c.ground_layer, 10, x);
    bodies.push_back(box("b", {x, 1}, {1, 1}, c.body_layer));
    Physics2D::ignore_layer_collision(c.body_layer, c.ground_layer, c.ignore);
    x += 50;
  }
  steps(60);
  for (size_t i = 0; i < bodies.size(); ++i) {
    const Case& c = cases[i];
    EXPECT_EQ(Physics2D::get_ignore_layer_collision(c.ground_layer, c.body_layer), c.ignore);
    EXPECT_EQ((Physics2D::layer_collision_mask(c.body_layer) & Layers::mask(c.ground_layer)) != 0, !c.ignore);
    EXPECT_EQ(bodies[i]->position().y > 0.4f, !c.ignore) << c.body_layer << " on " << c.ground_layer;
  }
}

TEST_F(ContactTest, LayerChangeMidContactEndsItAtTheNextStep) {
  ground(0, 10);
  Rigidbody2D* b = box("b", {0, 0.6f}, {1, 1}, 8);
  auto* log = log_on(b);
  Physics2D::ignore_layer_collision(9, 10);
  steps(30);
  ASSERT_EQ(log->enter, 1);
  ASSERT_EQ(log->exit, 0);
  float rest = b->position().y;
  b->game_object()->set_layer(9);
  steps(1);
  EXPECT_EQ(log->exit, 1);
  steps(10);
  EXPECT_LT(b->position().y, rest - 0.1f);  // falling through
  // The matrix itself changing takes effect the same way.
  b->set_position({3, 0.55f});
  b->set_velocity({});
  b->game_object()->set_layer(8);
  steps(5);
  EXPECT_EQ(log->enter, 2);
  Physics2D::ignore_layer_collision(8, 10);
  steps(1);
  EXPECT_EQ(log->exit, 2);
}

TEST_F(ContactTest, BeginStayEndCountsAndNormalsPointIntoTheReceiver) {
  GameObject* g = ground();
  auto* ground_log = g->add_component<ContactLog>();
  ground_log->set_enabled(false);  // reports reach switched-off components too
  Rigidbody2D* b = box("b", {0, 2});
  auto* log = log_on(b);
  int landed = steps_until_enter(*this, log);
  ASSERT_GT(landed, 0);
  EXPECT_EQ(log->stay, 0);  // the step it begins reports enter only
  steps(25);
  EXPECT_EQ(log->enter, 1);
  EXPECT_EQ(log->stay, 25);
  EXPECT_EQ(ground_log->enter, 1);
  EXPECT_EQ(ground_log->stay, 25);

  // The box was hit from below: the normal runs from the ground up into it, and the ground
  // sees the opposite. The falling box meets the ground at about -v, so the other's velocity
  // minus the receiver's is upward for the box.
  const Collision2D& c = log->first_enter;
  EXPECT_EQ(c.game_object, g);
  EXPECT_EQ(c.rigidbody, nullptr);
  EXPECT_EQ(c.other_collider->game_object(), b->game_object());
  ASSERT_GE(c.contact_count, 1);
  EXPECT_NEAR(c.get_contact(0).normal.y, 1, 1e-4);
  EXPECT_NEAR(c.get_contact(0).point.y, 0, 0.05);
  EXPECT_GT(c.relative_velocity.y, 4);  // about 5.3 m/s after a 1.5 m drop
  EXPECT_NEAR(ground_log->first_enter.get_contact(0).normal.y, -1, 1e-4);
  EXPECT_EQ(ground_log->first_enter.rigidbody, b);
  EXPECT_NEAR(ground_log->first_enter.relative_velocity.y, -c.relative_velocity.y, 1e-4);

  b->set_position({0, 5});
  steps(1);
  EXPECT_EQ(log->exit, 1);
  EXPECT_EQ(ground_log->exit, 1);
  EXPECT_EQ(log->stay, 25);
  EXPECT_EQ(log->last_exit.contact_count, 0);
}

TEST_F(ContactTest, TriggersReportToBothSidesAndPushNothing) {
  GameObject* zone = eng.create_object("zone");
  auto* zc = zone->add_component<BoxCollider2D>();
  zc->set_size({4, 1});
  zc->set_trigger(true);
  auto* zone_log = zone->add_component<ContactLog>();
  Rigidbody2D* b = ball("b", {0, 2}, 0.25f);
  auto* log = log_on(b);
  int n = 0;
  while (log->trigger_exit == 0 && n++ < 200) steps(1);
  EXPECT_EQ(log->trigger_enter, 1);
  EXPECT_EQ(zone_log->trigger_enter, 1);
  EXPECT_EQ(zone_log->trigger_exit, 1);
  EXPECT_EQ(log->trigger_stay, zone_log->trigger_stay);
  EXPECT_GT(log->trigger_stay, 0);
  EXPECT_EQ(log->enter + zone_log->enter, 0);
  EXPECT_LT(b->position().y, -0.5f);  // fell straight through
}

TEST_F(ContactTest, BodiesOfOneCollisionGroupNeverTouch) {
  ground();
  Rigidbody2D* low = box("low", {0, 0.5f});
  Rigidbody2D* high = box("high", {0.2f, 1.2f});  // overlapping the lower box
  low->set_collision_group(7);
  high->set_collision_group(7);
  auto* log = log_on(high);
  steps(40);
  EXPECT_EQ(log->enter, 1);  // the ground only
  EXPECT_EQ(log->first_enter.game_object->name(), "ground");
  EXPECT_LT(high->position().y, 0.6f);  // it sank through its partner onto the ground
  // Leaving the group makes them collide again.
  high->set_position({0, 2});
  high->set_collision_group(0);
  steps(40);
  EXPECT_GT(high->position().y, 1.3f);
}

TEST_F(ContactTest, ChangesMadeInACallbackWaitForTheEndOfDispatch) {
  // The box switches the ground's collider off the moment it lands; the ground still hears
  // the same enter in that dispatch, then both hear the exit, and the box falls through.
  struct Switcher : Behaviour<Switcher> {
    Collider2D* target = nullptr;
    void on_collision_enter(const Collision2D&) override { target->set_enabled(false); }
  };
  GameObject* g = ground();
  auto* ground_log = g->add_component<ContactLog>();
  Rigidbody2D* b = box("b", {0, 1.5f});
  b->game_object()->add_component<Switcher>()->target = g->get_component<BoxCollider2D>();
  auto* log = log_on(b);
  ASSERT_GT(steps_until_enter(*this, log), 0);
  EXPECT_EQ(ground_log->enter, 1);
  EXPECT_EQ(log->exit, 1);
  EXPECT_EQ(ground_log->exit, 1);
  steps(30);
  EXPECT_LT(b->position().y, -0.5f);
}

TEST_F(ContactTest, ReportsComeInCreationOrder) {
  std::vector<std::string> order;
  GameObject* g = ground();
  g->add_component<ContactLog>()->order = &order;
  // Created right to left; they land in the same step. Each pair reports to its earlier
  // collider first (the ground), pairs in the order of their later collider.
  for (const char* n : {"c", "b", "a"}) {
    float x = n[0] == 'a' ? -3.0f : n[0] == 'b' ? 0.0f : 3.0f;
    log_on(box(n, {x, 1.5f}))->order = &order;
  }
  steps(60);
  std::vector<std::string> want = {"ground<c", "c<ground", "ground<b", "b<ground", "ground<a", "a<ground"};
  EXPECT_EQ(order, want);
}

TEST_F(ContactTest, ADeactivatedObjectEndsItsContactsAndComesBackWhereItsTransformIs) {
  GameObject* g = ground();
  auto* ground_log = g->add_component<ContactLog>();
  Rigidbody2D* b = box("b", {0, 0.6f});
  steps(20);
  ASSERT_EQ(ground_log->enter, 1);
  b->game_object()->set_active(false);
  EXPECT_EQ(ground_log->exit, 1);  // at once: the collider left the world
  b->transform().set_position(Vec2{5, 3});
  b->transform().set_rotation(30);
  b->game_object()->set_active(true);
  steps(1);
  EXPECT_NEAR(b->position().x, 5, 1e-4);
  EXPECT_NEAR(b->rotation(), 30, 1e-3);
  EXPECT_NEAR(b->velocity().y, -9.81f * dt, 1e-3);  // at rest when it came back, then one step of fall
}

TEST_F(ContactTest, DestroyingATouchingTreeEndsItsContactsOnce) {
  GameObject* g = ground();
  auto* ground_log = g->add_component<ContactLog>();
  // A body with its shapes on child objects, resting on the ground.
  GameObject* root = eng.create_object("root");
  root->transform().set_position(Vec2{0, 0.6f});
  root->add_component<Rigidbody2D>();
  for (float x : {-0.5f, 0.5f}) {
    GameObject* foot = eng.create_object("foot", root);
    foot->transform().set_local_position(Vec2{x, 0});
    foot->add_component<CircleCollider2D>()->set_radius(0.5f);
  }
  steps(30);
  ASSERT_EQ(ground_log->enter, 2);
  eng.destroy(root);
  steps(3);
  EXPECT_EQ(ground_log->exit, 2);
}

TEST_F(ContactTest, EachSceneHasItsWorldAndAPersistentBodyMovesToTheNext) {
  Rigidbody2D* keeper = nullptr;
  eng.register_scene(1, "one", [&] {
    ground();
    box("b", {0, 2});
  });
  eng.load_scene_now(1);
  steps(10);
  keeper = box("keeper", {50, 10});
  keeper->set_gravity_scale(0);
  keeper->set_velocity({1, 0});
  eng.dont_destroy_on_load(keeper->game_object());
  steps(5);
  eng.load_scene_now(1);  // the old world goes with the old scene
  EXPECT_EQ(eng.find_objects_of_type<Rigidbody2D>().size(), 2u);
  keeper->set_velocity({1, 0});
  steps(10);
  EXPECT_NEAR(keeper->position().x, 50.3f, 1e-3);  // simulated in the new world
  EXPECT_EQ(Physics2D::raycast({0, 5}, {0, -1}).game_object()->name(), "b");
}

TEST_F(ContactTest, AStaticTriggerMovedOntoASleepingBodyStillReports) {
  ground();
  Rigidbody2D* b = box("b", {0, 0.55f});
  steps(150);
  ASSERT_FALSE(b->is_awake());
  GameObject* lava = eng.create_object("lava");
  lava->transform().set_position(Vec2{10, 0.5f});
  auto* c = lava->add_component<BoxCollider2D>();
  c->set_trigger(true);
  auto* log = log_on(b);
  steps(2);
  lava->transform().set_position(Vec2{0, 0.5f});  // a prop swept over it
  steps(2);
  EXPECT_EQ(log->trigger_enter, 1);
}

TEST_F(ContactTest, ATriggerSwitchedOnOverASleepingBodyReports) {
  ground();
  Rigidbody2D* b = box("b", {0, 0.55f});
  GameObject* zone = eng.create_object("zone");
  zone->transform().set_position(Vec2{0, 0.5f});
  auto* c = zone->add_component<CircleCollider2D>();
  c->set_trigger(true);
  c->set_enabled(false);
  auto* log = log_on(b);
  steps(150);
  ASSERT_FALSE(b->is_awake());
  c->set_enabled(true);
  steps(2);
  EXPECT_EQ(log->trigger_enter, 1);
}
