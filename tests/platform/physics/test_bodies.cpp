#include "physics_test.h"
#include <cmath>

using namespace hf;
using namespace hf::test;

namespace {
using BodyTest = PhysicsTest;
}

TEST_F(BodyTest, MovePositionReachesItsTargetInOneStepThenTheBodyGoesOnWithItsOwnMotion) {
  struct Case {
    BodyType type;
    Vec2 target;
    float drag;
    Vec2 force;
  };
  const Case cases[] = {
      {BodyType::Dynamic, {1.5f, 2.5f}, 0, {}},
      {BodyType::Dynamic, {-0.7f, 1.2f}, 3, {40, 5}},  // gravity, drag and a push in the same step
      {BodyType::Dynamic, {12, -4}, 0, {}},            // farther than Box2D moves a body in a step
      {BodyType::Kinematic, {2, 0.5f}, 0, {}},
  };
  float x = 0;
  for (const Case& c : cases) {
    Rigidbody2D* b = box("b", {x, 2});
    b->set_body_type(c.type);
    b->set_linear_drag(c.drag);
    b->set_velocity({1, 3});
    steps(1);
    Vec2 own = b->velocity();
    Vec2 target{x + c.target.x, c.target.y};
    b->move_position({x + 100, 100});  // the later call in a step wins
    b->move_position(target);
    b->add_force(c.force);
    steps(1);
    EXPECT_NEAR(b->position().x, target.x, 1e-4) << static_cast<int>(c.type);
    EXPECT_NEAR(b->position().y, target.y, 1e-4) << static_cast<int>(c.type);
    // Its own velocity resumes, advanced by the step's gravity, push and drag.
    Vec2 want = own;
    if (c.type == BodyType::Dynamic) want = (own + (Physics2D::gravity() + c.force) * dt) / (1 + dt * c.drag);
    EXPECT_NEAR(b->velocity().x, want.x, 1e-3);
    EXPECT_NEAR(b->velocity().y, want.y, 1e-3);
    x += 40;
  }
}

TEST_F(BodyTest, MoveRotationTurnsTheBodyToTheAngleInOneStep) {
  Rigidbody2D* b = box("b", {0, 3});
  b->set_angular_velocity(20);
  steps(1);
  float own = b->angular_velocity();
  b->move_rotation(b->rotation() + 4);
  b->add_torque(0.3f);
  float target = b->rotation() + 4;
  b->move_rotation(target);
  steps(1);
  EXPECT_NEAR(b->rotation(), target, 1e-3);
  EXPECT_NEAR(b->transform().rotation(), wrap_degrees(target), 1e-3);
  float inertia = b->inertia();
  float want = (own * kDeg2Rad + dt * 0.3f / inertia) / (1 + dt * b->angular_drag()) * kRad2Deg;
  EXPECT_NEAR(b->angular_velocity(), want, 1e-2);
  // A turn larger than Box2D allows in one step still lands on the angle.
  b->move_rotation(b->rotation() - 170);
  float far = b->rotation() - 170;
  steps(1);
  EXPECT_NEAR(b->rotation(), far, 1e-3);
}

TEST_F(BodyTest, FrozenRotationHoldsAgainstTorqueAndOffCentrePushesAndIsRestored) {
  ground();
  Rigidbody2D* b = box("b", {0, 0.52f});
  b->set_constraints(Constraints::FreezeRotation);
  unsigned saved = b->constraints();
  for (int i = 0; i < 20; ++i) {
    b->add_torque(50);
    b->add_force_at_position({0, 30}, b->position() + Vec2{0.5f, 0});
    b->set_angular_velocity(90);  // ignored while frozen
    b->move_rotation(45);         // likewise
    steps(1);
  }
  EXPECT_NEAR(b->rotation(), 0, 1e-4);
  EXPECT_EQ(b->angular_velocity(), 0);
  b->set_constraints(Constraints::None);
  b->add_torque(50);
  steps(5);
  EXPECT_GT(std::fabs(b->rotation()), 1);
  b->set_constraints(saved);
  float held = b->rotation();
  b->add_torque(50);
  steps(5);
  EXPECT_NEAR(b->rotation(), held, 1e-4);
}

TEST_F(BodyTest, FullyFrozenBodyStaysDynamicStaysPutAndStillTouches) {
  Rigidbody2D* block = box("block", {0, 0}, {2, 1});
  block->set_constraints(Constraints::FreezeAll);
  auto* log = log_on(block);
  Rigidbody2D* falling = ball("falling", {0.4f, 3}, 0.3f);
  falling->set_mass(5);
  steps(120);
  EXPECT_EQ(block->body_type(), BodyType::Dynamic);
  EXPECT_NEAR(block->position().x, 0, 1e-5);
  EXPECT_NEAR(block->position().y, 0, 1e-5);
  EXPECT_NEAR(block->rotation(), 0, 1e-5);
  EXPECT_EQ(log->enter, 1);
  EXPECT_NEAR(falling->position().y, 0.5f + 0.3f, 0.05f);  // resting on the block

  // One frozen axis: it slides along the free one only.
  Rigidbody2D* slider = box("slider", {10, 5});
  slider->set_constraints(Constraints::FreezePositionX);
  slider->add_force({500, 0}, ForceMode::Impulse);
  steps(10);
  EXPECT_NEAR(slider->position().x, 10, 1e-5);
  EXPECT_LT(slider->position().y, 4.85f);  // 10 steps of free fall
}

TEST_F(BodyTest, TransformMovedByCodeTeleportsTheBodyAndPhysicsWritesTheTransform) {
  Rigidbody2D* b = box("b", {0, 10});
  steps(5);
  EXPECT_NEAR(b->transform().position().y, b->position().y, 1e-5);  // written after each step
  EXPECT_LT(b->position().y, 10);
  b->transform().set_position(Vec2{4, 20});
  b->transform().set_rotation(15);
  steps(1);
  EXPECT_NEAR(b->position().x, 4, 1e-4);
  EXPECT_NEAR(b->rotation(), 15, 1e-3);
  EXPECT_LT(b->position().y, 20);
  EXPECT_GT(b->position().y, 19.9f);
  // Moving a parent moves a body below it.
  GameObject* parent = eng.create_object("parent");
  Rigidbody2D* child = box("child", {30, 0});
  child->set_body_type(BodyType::Kinematic);
  child->transform().set_parent(&parent->transform());
  steps(1);
  parent->transform().set_position(Vec2{0, 5});
  steps(1);
  EXPECT_NEAR(child->position().y, 5, 1e-4);
}

TEST_F(BodyTest, MassScalesInertiaAndSettingsMadeBeforeCreationApply) {
  GameObject* o = eng.create_object("o");
  Rigidbody2D* b;
  {
    Engine::BuildScope scope(eng);  // a template builder sets fields before the body wakes
    o->transform().set_position(Vec2{0, 5});
    b = o->add_component<Rigidbody2D>();
    o->add_component<BoxCollider2D>()->set_size({2, 1});
    b->set_mass(3);
    b->set_gravity_scale(0);
    b->set_velocity({2, 0});
    b->set_angular_velocity(45);
    b->add_force({0, 30}, ForceMode::Impulse);
  }
  steps(1);
  EXPECT_NEAR(b->velocity().x, 2, 1e-4);
  EXPECT_NEAR(b->velocity().y, 10, 1e-4);  // 30 N s on 3 kg
  EXPECT_NEAR(b->inertia(), 3 * (4 + 1) / 12.0f, 0.02f);  // m (w^2 + h^2) / 12, plus the skin
  float before = b->inertia();
  b->set_mass(6);
  EXPECT_NEAR(b->inertia(), 2 * before, 1e-4);
  EXPECT_GT(b->angular_velocity(), 40);
}

TEST_F(BodyTest, BodyTypeAndSimulatedSwitchAtRunTime) {
  ground();
  Rigidbody2D* b = box("b", {0, 3});
  b->set_body_type(BodyType::Static);
  steps(10);
  EXPECT_NEAR(b->position().y, 3, 1e-5);
  b->set_body_type(BodyType::Dynamic);
  steps(60);
  EXPECT_NEAR(b->position().y, 0.52f, 0.02f);
  b->set_simulated(false);
  b->set_position({0, 10});
  steps(10);
  EXPECT_NEAR(b->position().y, 10, 1e-5);
  EXPECT_FALSE(b->is_awake());
  b->set_simulated(true);
  steps(10);
  EXPECT_LT(b->position().y, 10);
}

TEST_F(BodyTest, CloningCopiesTheSettingsButNotTheSimulation) {
  Rigidbody2D* b = box("b", {0, 5});
  b->set_mass(4);
  b->set_gravity_scale(0);
  b->set_constraints(Constraints::FreezeRotation);
  b->set_velocity({3, 0});
  steps(3);
  GameObject* copy = eng.clone(b->game_object(), Vec3{10, 5}, 0);
  auto* cb = copy->get_component<Rigidbody2D>();
  ASSERT_NE(cb, nullptr);
  ASSERT_NE(cb, b);
  EXPECT_EQ(cb->mass(), 4);
  EXPECT_EQ(cb->constraints(), Constraints::FreezeRotation);
  EXPECT_EQ(cb->velocity(), Vec2{});
  steps(2);
  EXPECT_NEAR(cb->position().x, 10, 1e-5);
  EXPECT_NEAR(b->position().x, 0.3f, 1e-3);  // the original goes on at 3 m/s
}

// Bodies the solver blows up (here a speed at the edge of what a float holds, pulling on a
// hinge) get no non-finite pose: they go back to where they were, at rest, and later steps run
// as usual.
TEST_F(BodyTest, BodiesTheSolverBlowsUpGoBackToTheirLastPoseAtRest) {
  Rigidbody2D* a = box("a", {0, 5});
  Rigidbody2D* b = box("b", {1, 5});
  auto* h = b->game_object()->add_component<HingeJoint2D>();
  h->set_anchor({-0.5f, 0});
  h->set_connected_body(a);
  for (Rigidbody2D* r : {a, b}) r->set_mass(50);
  steps(2);
  const Vec2 before[] = {a->position(), b->position()};
  b->set_velocity({3e38f, 3e38f});
  steps(1);
  for (Rigidbody2D* r : {a, b}) {
    const Vec2 was = before[r == b];
    EXPECT_FLOAT_EQ(r->position().x, was.x);
    EXPECT_FLOAT_EQ(r->position().y, was.y);
    EXPECT_EQ(r->velocity().x, 0);
    EXPECT_EQ(r->velocity().y, 0);
    EXPECT_EQ(r->angular_velocity(), 0);
  }
  steps(10);
  EXPECT_LT(b->position().y, before[1].y) << "falling again";
  EXPECT_NEAR(b->position().x - a->position().x, 1, 0.05f) << "still hinged";
}
