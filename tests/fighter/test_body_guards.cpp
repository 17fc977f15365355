/*
 * Drives the guards attached to a fighter's body parts, mostly by calling their collision, trigger
 * and visibility handlers directly with hand-made contacts. `floating()` supplies a fighter in
 * zero gravity that already carries the guards, so a score, stun or momentum change comes from
 * what the test feeds in. Handlers act at once, while timers and lifts advance only with
 * `steps()`, so the order of contact and step decides the expected numbers. The tests then read
 * the guard's fields, the layers, the enabled colliders or the body's total momentum.
 */
#include <gtest/gtest.h>

#include "fighter/body_guards.h"
#include "support/match_fixture.h"

using namespace hf;

namespace {

struct GuardTest : hf::testing::MatchFixture {
  GameObject* terrain = nullptr;
  float next_x = -20;
  void SetUp() override {
    MatchFixture::SetUp();
    terrain = eng->create_object("Floor");
    // Both the tag and the layer are needed: the scoring test below shows that either one alone
    // scores nothing.
    terrain->set_tag(strings::kTagGround);
    terrain->set_layer(layers::kTerrain);
  }
  // A fighter in the air without gravity, so that only the contacts a test gives count.
  // Each one far from the last.
  PlayerDirection* floating() {
    Physics2D::set_gravity({0, 0});
    PlayerDirection* p = fighter(next_x, 0, 1, 10);
    next_x += 10;
    // The guards go on before the step, so that they have started by the time the caller gets the
    // fighter.
    add_body_guards(p, nullptr);
    steps(1);
    return p;
  }
  // The pass-through guard on the fighter's upper torso, as a template would carry it.
  TraverseCol* pass_guard(PlayerDirection* p) {
    auto* t = p->corpsR->game_object()->add_component<TraverseCol>();
    t->equil1 = p->corps[0];
    t->equil2 = p->corps[1];
    steps(1);
    return t;
  }
  // Only the touched object and the velocity are filled in; the other pointers are null, so this
  // suits handlers that look at nothing else.
  Collision2D contact(GameObject* with, Vec2 v = {}) { return Collision2D{nullptr, nullptr, with, nullptr, v, 1, {}}; }
  GameObject* thing(const char* tag, int layer) {
    GameObject* o = eng->create_object("Thing");
    o->set_tag(tag);
    o->set_layer(layer);
    return o;
  }
  // The fighter's momentum, newton-seconds.
  static Vec2 momentum(PlayerDirection* p) {
    // Sums all bodies, inactive objects included. Joint forces inside the figure cancel out in
    // this total, which leaves only pushes from outside.
    Vec2 m;
    for (Rigidbody2D* rb : p->game_object()->get_components_in_children<Rigidbody2D>(true))
      m += rb->velocity() * rb->mass();
    return m;
  }
  static int colliders_on(PlayerDirection* p) {
    int n = 0;
    // Adds 1 for an enabled collider and 0 for a disabled one.
    for (Collider2D* c : p->game_object()->get_components_in_children<Collider2D>(true)) n += c->enabled();
    return n;
  }
};

}  // namespace

TEST_F(GuardTest, AFighterStuckInTheGroundIsLiftedOutOnTheStepItsScoreAllows) {
  // Early, a score of 10 lifts; afterwards only a score above 150 does. One contact a step
  // scores +2 and each step takes 1 off.
  PlayerDirection* p = floating();
  securl* s = p->corpsR->get_component<securl>();
  ASSERT_NE(s, nullptr);
  // Zero puts the guard in its early period; the lift moves `beg` to 100, which ends it.
  s->beg = 0;
  const int all = colliders_on(p);
  int lifted_at = 0;
  Vec2 before;
  for (int i = 1; i <= 20 && !lifted_at; ++i) {
    // Taken anew before each step, so after the loop it holds the position just before the lift.
    before = p->corpsR->position();
    s->on_collision_stay(contact(terrain));
    steps(1);
    if (s->correct) lifted_at = i;
  }
  EXPECT_EQ(lifted_at, 10);
  EXPECT_EQ(s->beg, 100);
  // With no collider left on, the ground cannot hold the figure while it is moved out.
  EXPECT_EQ(colliders_on(p), 0);
  // Every body is sent to one point 6 m above the part; the joints hold the figure together.
  EXPECT_NEAR(p->corpsR->position().y - before.y, 6, 0.5f);
  steps(1);
  EXPECT_FALSE(s->correct);
  EXPECT_EQ(colliders_on(p), all) << "back on the next step";
  EXPECT_EQ(s->num, 0);
  // The early rule is over: the next lift waits for a score above 150.
  lifted_at = 0;
  for (int i = 1; i <= 200 && !lifted_at; ++i) {
    s->on_collision_stay(contact(terrain));
    steps(1);
    if (s->correct) lifted_at = i;
  }
  // From a score of 0 the contact of step i brings it to i + 1 before that step takes its 1 off.
  // Step 149 sees 150, which is not above the limit; step 150 sees 151 and lifts.
  EXPECT_EQ(lifted_at, 150);
}

TEST_F(GuardTest, OnlyTerrainGroundScoresAndNotWhileCrouched) {
  PlayerDirection* p = floating();
  securl* s = p->corpsR->get_component<securl>();
  const struct {
    GameObject* with;
    bool crouched;
    int score;
  } cases[] = {{terrain, false, 2},
               {terrain, true, 0},
               {thing(strings::kTagGround, layers::kProp), false, 0},
               {thing(strings::kTagProp, layers::kTerrain), false, 0}};
  for (auto c : cases) {
    // The score is cleared per case and no step runs before the check, so a counted contact shows
    // its full 2 without the deduction.
    s->num = 0;
    p->GoDown = c.crouched;
    s->on_collision_enter(contact(c.with));
    EXPECT_EQ(s->num, c.score) << c.with->name() << " crouched " << c.crouched;
  }
}

TEST_F(GuardTest, TheFourthBodyContactPassesThroughForEightySteps) {
  for (bool ai : {false, true}) {
    PlayerDirection* p = floating();
    TraverseCol* t = pass_guard(p);
    t->AiPart = ai;
    // Three steps of 0.02 s pass the 0.04 s after which the guard has noted its own layer, the one
    // it later goes back to.
    steps(3);
    EXPECT_FALSE(t->enabled());
    EXPECT_EQ(t->layer, layers::kTeamBody[0]) << "kept 0.04 s after the start";
    GameObject* other = thing(strings::kTagLimb, layers::kTeamBody[1]);
    // Three contacts change nothing; the fourth moves the part to the untouchable layer and
    // enables the script, which then counts the 80 steps.
    for (int i = 0; i < 3; ++i) t->on_collision_enter(contact(other));
    EXPECT_EQ(t->game_object()->layer(), layers::kTeamBody[0]);
    t->on_collision_enter(contact(other));
    EXPECT_EQ(t->game_object()->layer(), layers::kUntouchable);
    EXPECT_TRUE(t->enabled());
    steps(79);
    EXPECT_EQ(t->game_object()->layer(), layers::kUntouchable);
    steps(1);
    EXPECT_FALSE(t->enabled());
    // With `AiPart` set the count still ends and the script still switches off, but the part stays
    // on the untouchable layer.
    EXPECT_EQ(t->game_object()->layer(), ai ? layers::kUntouchable : layers::kTeamBody[0]) << "AiPart " << ai;
    EXPECT_EQ(t->invincib, 0);
  }
}

TEST_F(GuardTest, AWeaponHitLeavesBothTorsoScriptsStunned) {
  PlayerDirection* p = floating();
  TraverseCol* t = pass_guard(p);
  GameObject* blade = thing(strings::kTagWeapon, layers::kTeamWeapon[1]);
  const struct {
    Vec2 v;
    float stun;
  } cases[] = {{{0, 0}, 136}, {{10, 0}, 100.0f / 29 + 136}, {{0, -80}, 340}, {{1000, 0}, 340}};
  for (auto c : cases) {
    // Cleared before each hit, so that a case does not start from the stun of the one before.
    for (auto& e : p->corps) e->stun = 0;
    t->on_collision_enter(contact(blade, c.v));
    for (auto& e : p->corps) EXPECT_NEAR(e->stun, c.stun, 1e-3) << c.v.x << "," << c.v.y;
  }
}

TEST_F(GuardTest, AnOffScreenFighterIsPulledBackOnlyWithoutGravityOrInTwoPlayerSurvival) {
  GameObject* point = eng->create_object("Attract");
  point->transform().set_position(Vec3{-10, 10, 0});
  const struct {
    bool gravity, two_player;
    bool pulled;
  } cases[] = {{false, false, true}, {true, false, false}, {true, true, true}};
  for (auto c : cases) {
    PlayerDirection* p = floating();
    Regroup* r = p->tete->get_component<Regroup>();
    r->dirAttir = point;
    steps(1);
    EXPECT_FALSE(r->enabled());
    // This is the match rule the guard consults. The physics gravity was set to zero by
    // `floating()`, so the unpulled case should show almost no change in momentum.
    gm->Gravity = c.gravity;
    gm->TwoPlayerSurvival = c.two_player;
    r->on_became_invisible();
    EXPECT_EQ(r->enabled(), c.pulled);
    const Vec2 m0 = momentum(p);
    steps(1);
    // 40 newton-seconds a step toward the point, shared through the joints with the whole body.
    const Vec2 toward = (point->transform().position2() - p->tete->position()).normalized();
    const Vec2 dm = momentum(p) - m0;
    EXPECT_NEAR(dot(dm, toward), c.pulled ? 40 : 0, 0.5f) << c.gravity << c.two_player;
    r->on_became_visible();
    EXPECT_FALSE(r->enabled());
  }
}

TEST_F(GuardTest, TheGrowthPickUpGrowsTheFirstFighterThatTouchesItOnce) {
  PlayerDirection* p = floating();
  GameObject* pickup = eng->create_object("Growth");
  auto* g = pickup->add_component<ColideResetJump>();
  Collider2D* head = p->tete->get_component<Collider2D>();
  // Team 0's body layer does not take it; team 0's weapon layer and team 1's body do.
  head->game_object()->set_layer(layers::kTeamBody[0]);
  // A refused touch must leave `mutation` set, since that flag is what keeps the pick-up
  // available.
  g->on_trigger_enter(*head);
  EXPECT_TRUE(g->mutation);
  head->game_object()->set_layer(layers::kTeamBody[1]);
  g->on_trigger_enter(*head);
  EXPECT_FALSE(g->mutation);
  EXPECT_FALSE(pickup->active_self());
  EXPECT_EQ(g->Stickman.get(), head->game_object());
  for (Rigidbody2D* rb : p->game_object()->get_components_in_children<Rigidbody2D>(true))
    EXPECT_NEAR(rb->transform().local_scale().x, 1.3f, 1e-6) << rb->game_object()->name();
  // The handler is called again although the pick-up is inactive; a second growth would give 1.3 *
  // 1.3 = 1.69.
  g->on_trigger_enter(*head);
  EXPECT_NEAR(p->corpsR->transform().local_scale().x, 1.3f, 1e-6) << "once";
}
