#include "physics_test.h"

using namespace hf;
using namespace hf::test;

namespace {

struct JointTest : PhysicsTest {
  void SetUp() override {
    PhysicsTest::SetUp();
    Physics2D::set_gravity({0, 0});
  }
  // A 2 x 0.2 bar whose left end is at `at`, hinged there.
  HingeJoint2D* bar(Vec2 at, Rigidbody2D* to = nullptr) {
    Rigidbody2D* b = box("bar", at + Vec2{1, 0}, {2, 0.2f});
    auto* h = b->game_object()->add_component<HingeJoint2D>();
    h->set_anchor({-1, 0});
    h->set_connected_body(to);
    return h;
  }
  static Vec2 anchor_world(HingeJoint2D* h) { return h->transform().transform_point(h->anchor()); }
};

}  // namespace

TEST_F(JointTest, HingeLimitsAndMotorChangeAtRunTime) {
  HingeJoint2D* h = bar({0, 0});
  h->set_use_motor(true);
  h->set_motor_speed(90);
  h->set_max_motor_torque(1000);
  h->set_use_limits(true);
  h->set_limits(-30, 30);
  steps(60);
  EXPECT_NEAR(h->joint_angle(), 30, 1);
  // The angle is the connected body's (the world's) relative to this one: the bar turned clockwise.
  EXPECT_NEAR(h->attached_rigidbody()->rotation(), -30, 1);
  EXPECT_NEAR(h->joint_speed(), 0, 1);
  // The bar is pushed back inside; held there by the motor it rests within Box2D's angular
  // slop (2 degrees) of the limit.
  h->set_limits(-10, 10);
  steps(30);
  EXPECT_NEAR(h->joint_angle(), 10, 2.5f);
  h->set_motor_speed(-90);
  steps(30);
  EXPECT_NEAR(h->joint_angle(), -10, 2.5f);
  h->set_use_limits(false);
  steps(30);
  EXPECT_LT(h->joint_angle(), -20);
  EXPECT_NEAR(h->joint_speed(), -90, 2);
  EXPECT_NEAR(distance(anchor_world(h), Vec2{0, 0}), 0, 0.01f);  // still pinned at its end
}

TEST_F(JointTest, HingeAngleIsTheConnectedBodyRelativeToThisOne) {
  HingeJoint2D* first = bar({0, 0});
  first->set_use_limits(true);
  first->set_limits(0, 0);
  Rigidbody2D* base = first->attached_rigidbody();
  HingeJoint2D* second = bar({2, 0}, base);
  second->set_use_motor(true);
  second->set_motor_speed(45);
  second->set_max_motor_torque(1000);
  steps(25);  // half a second at 45 degrees per second
  float turned = second->attached_rigidbody()->rotation() - base->rotation();
  EXPECT_NEAR(second->joint_angle(), -turned, 0.1f);
  EXPECT_NEAR(second->joint_angle(), 22.5f, 1.5f);
  EXPECT_EQ(second->reference_angle(), 0);
  EXPECT_NEAR(distance(anchor_world(second), base->transform().transform_point(Vec2{1, 0})), 0, 0.01f);
}

TEST_F(JointTest, ConnectedBodyAnchorsAndEnabledFlagChangeDuringPlay) {
  Physics2D::set_gravity({0, -9.81f});
  Rigidbody2D* post = box("post", {0, 0});
  post->set_body_type(BodyType::Static);
  HingeJoint2D* h = bar({0.5f, 0}, post);
  Rigidbody2D* b = h->attached_rigidbody();
  steps(50);
  EXPECT_NEAR(distance(anchor_world(h), Vec2{0.5f, 0}), 0, 0.01f);  // hangs from the post
  EXPECT_NEAR(h->connected_anchor().x, 0.5f, 1e-4);
  h->set_enabled(false);
  steps(25);
  EXPECT_GT(distance(anchor_world(h), Vec2{0.5f, 0}), 0.5f);  // fallen off the post
  b->set_position({5, 5});
  b->set_rotation(0);
  b->set_velocity({});
  h->set_connected_body(nullptr);  // now pinned to the world where its anchor is
  h->set_enabled(true);
  steps(50);
  EXPECT_NEAR(distance(anchor_world(h), Vec2{4, 5}), 0, 0.01f);
  // The pin moves to the other end, which stays where it is now.
  h->set_anchor({1, 0});
  Vec2 pin = anchor_world(h);
  steps(50);
  EXPECT_NEAR(distance(anchor_world(h), pin), 0, 0.01f);
}

TEST_F(JointTest, DistanceJointHoldsOrOnlyLimitsTheDistance) {
  Rigidbody2D* a = ball("a", {0, 0}, 0.2f);
  a->set_body_type(BodyType::Static);
  Rigidbody2D* b = ball("b", {3, 0}, 0.2f);
  auto* d = b->game_object()->add_component<DistanceJoint2D>();
  d->set_connected_body(a);
  steps(1);
  EXPECT_NEAR(d->distance(), 3, 1e-4);
  b->set_velocity({-2, 0});  // pushed inward: a rod pushes back
  steps(10);
  EXPECT_NEAR(distance(a->position(), b->position()), 3, 0.02f);
  d->set_max_distance_only(true);  // a rope: slack inward, taut outward
  b->set_velocity({-2, 0});
  steps(10);
  EXPECT_NEAR(distance(a->position(), b->position()), 2.6f, 0.05f);
  b->set_velocity({5, 0});
  steps(20);
  EXPECT_NEAR(distance(a->position(), b->position()), 3, 0.02f);
  d->set_distance(1.5f);
  steps(20);
  EXPECT_LT(distance(a->position(), b->position()), 1.55f);
}

TEST_F(JointTest, FixedJointWeldsAndAJointMadeInACallbackHolds) {
  struct Grab : Behaviour<Grab> {
    void on_collision_enter(const Collision2D& c) override {
      auto* j = game_object()->add_component<FixedJoint2D>();
      j->set_connected_body(c.rigidbody);
    }
  };
  Rigidbody2D* anchor = box("anchor", {0, 0});
  anchor->set_body_type(BodyType::Kinematic);
  anchor->set_velocity({0, 1});
  Rigidbody2D* b = ball("b", {1.0f, 0}, 0.3f);
  b->game_object()->add_component<Grab>();
  b->set_velocity({-3, 0});
  steps(30);
  ASSERT_NE(b->game_object()->get_component<FixedJoint2D>(), nullptr);
  // Welded to the rising anchor: it rises with it and keeps its place beside it.
  Vec2 offset = b->position() - anchor->position();
  steps(20);
  EXPECT_NEAR(b->position().x - anchor->position().x, offset.x, 0.01f);
  EXPECT_NEAR(b->position().y - anchor->position().y, offset.y, 0.01f);
  EXPECT_NEAR(b->velocity().y, 1, 0.05f);
}
