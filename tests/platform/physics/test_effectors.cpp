/*
 * Checks the forces that effectors apply to bodies inside a trigger circle. Each test builds a
 * zone, places balls in it and compares velocity after single steps with force / mass * dt.
 * Gravity is zero, so any change in velocity comes from the effector.
 */
#include "physics_test.h"

using namespace hf;
using namespace hf::test;

namespace {

struct EffectorTest : PhysicsTest {
  void SetUp() override {
    PhysicsTest::SetUp();
    // Must follow the base SetUp, whose settings reset would otherwise come after it.
    Physics2D::set_gravity({0, 0});
  }
  template <class E>
  E* zone(Vec2 at, float radius) {
    GameObject* o = eng.create_object("zone");
    o->transform().set_position(at);
    auto* c = o->add_component<CircleCollider2D>();
    c->set_radius(radius);
    // As a trigger it lets balls overlap it without contact forces disturbing the measured
    // velocity.
    c->set_trigger(true);
    return o->add_component<E>();
  }
};

}  // namespace

TEST_F(EffectorTest, PointEffectorPushesOnlyTheMaskedLayers) {
  auto* e = zone<PointEffector2D>({0, 0}, 2);
  e->set_force_magnitude(50);
  e->set_collider_mask(Layers::mask(8));
  Rigidbody2D* mine = ball("mine", {1, 0}, 0.25f, 8);
  Rigidbody2D* other = ball("other", {-1, 0}, 0.25f, 9);
  steps(1);
  EXPECT_NEAR(mine->velocity().x, 50 * dt, 1e-4);  // 50 N on 1 kg for one step
  EXPECT_EQ(other->velocity(), Vec2{});
  // Magnitude, mode and mask set at run time.
  mine->set_position({1, 0});
  // Clears the 1 m/s gained above; the other ball was never pushed, so it needs no reset.
  mine->set_velocity({});
  e->set_force_magnitude(-50);
  e->set_force_mode(EffectorForceMode::InverseLinear);
  e->set_distance_scale(2);
  e->set_collider_mask(Layers::mask(8) | Layers::mask(9));
  steps(1);
  EXPECT_NEAR(mine->velocity().x, -25 * dt, 1e-3);  // pulled, 50 / (1 m x 2)
  EXPECT_NEAR(other->velocity().x, 25 * dt, 1e-3);
  // Its reach is its circle: shrunk, it lets both go.
  e->game_object()->get_component<CircleCollider2D>()->set_radius(0.3f);
  // The ball is near x = 0.99, so its closest edge, at 0.74, lies outside the 0.3 circle.
  Vec2 v = mine->velocity();
  steps(1);
  EXPECT_EQ(mine->velocity(), v);
}

TEST_F(EffectorTest, AreaEffectorPushesAlongItsAngleAndDrags) {
  auto* e = zone<AreaEffector2D>({0, 0}, 3);
  e->game_object()->transform().set_rotation(90);
  e->set_force_angle(90);  // in the rotated object: pointing along -x
  e->set_force_magnitude(10);
  Rigidbody2D* b = ball("b", {0, 0}, 0.25f);
  b->set_mass(2);
  steps(1);
  EXPECT_NEAR(b->velocity().x, -10 / 2.0f * dt, 1e-4);
  EXPECT_NEAR(b->velocity().y, 0, 1e-4);
  e->set_use_global_angle(true);  // straight up
  e->set_force_magnitude(0);
  e->set_drag(5);
  b->set_velocity({0, 4});
  steps(1);
  // Gives 3.6; the 2 kg mass does not enter the drag term.
  EXPECT_NEAR(b->velocity().y, 4 - 5 * 4 * dt, 1e-3);
  // The ball is on layer 0, so the mask now excludes it from drag too.
  e->set_collider_mask(Layers::mask(3));
  b->set_velocity({0, 4});
  steps(1);
  EXPECT_NEAR(b->velocity().y, 4, 1e-4);
}
