#include "physics_test.h"

using namespace hf;
using namespace hf::test;

namespace {

struct QueryTest : PhysicsTest {
  // A static 1 x 1 box centred at (x, y) on a layer.
  Collider2D* wall(const std::string& name, Vec2 at, int layer = 0, Vec2 size = {1, 1}) {
    GameObject* o = eng.create_object(name);
    o->set_layer(layer);
    o->transform().set_position(at);
    auto* c = o->add_component<BoxCollider2D>();
    c->set_size(size);
    return c;
  }
};

}  // namespace

TEST_F(QueryTest, RaycastFindsTheNearestHitOnTheMaskedLayers) {
  Collider2D* near = wall("near", {3, 0}, 8);
  Collider2D* far = wall("far", {6, 0}, 9);
  RaycastHit2D h = Physics2D::raycast({0, 0.2f}, {2, 0});  // any direction length
  ASSERT_TRUE(h);
  EXPECT_EQ(h.collider, near);
  EXPECT_EQ(h.game_object(), near->game_object());
  EXPECT_EQ(h.rigidbody, nullptr);
  EXPECT_NEAR(h.distance, 2.5f, 1e-4);
  EXPECT_NEAR(h.point.x, 2.5f, 1e-4);
  EXPECT_NEAR(h.point.y, 0.2f, 1e-4);
  EXPECT_NEAR(h.normal.x, -1, 1e-4);

  h = Physics2D::raycast({0, 0.2f}, {1, 0}, kInfinity, Layers::mask(9));
  EXPECT_EQ(h.collider, far);
  EXPECT_NEAR(h.distance, 5.5f, 1e-4);
  h = Physics2D::raycast({0, 0.2f}, {1, 0}, 10, Layers::mask(9));
  EXPECT_NEAR(h.fraction, 0.55f, 1e-4);
  EXPECT_FALSE(Physics2D::raycast({0, 0.2f}, {1, 0}, 2.4f));  // too short
  EXPECT_FALSE(Physics2D::raycast({0, 0.2f}, {-1, 0}));
  EXPECT_EQ(Physics2D::linecast({0, 0}, {10, 0}, Layers::mask(9)).collider, far);
  EXPECT_FALSE(Physics2D::linecast({0, 0}, {2, 0}));
}

TEST_F(QueryTest, ARayFromInsideAColliderHitsItAtDistanceZero) {
  Collider2D* w = wall("w", {0, 0}, 3);
  wall("beyond", {4, 0}, 3);
  RaycastHit2D h = Physics2D::raycast({0.2f, 0.1f}, {1, 0});
  ASSERT_TRUE(h);
  EXPECT_EQ(h.collider, w);
  EXPECT_EQ(h.distance, 0);
  EXPECT_EQ(h.fraction, 0);
  EXPECT_NEAR(h.point.x, 0.2f, 1e-6);
  EXPECT_NEAR(h.normal.x, -1, 1e-6);
  // Masked out, the ray passes on to the next collider.
  EXPECT_FALSE(Physics2D::raycast({0.2f, 0.1f}, {1, 0}, kInfinity, Layers::mask(4)));
  // The same holds for a circle cast that starts overlapping.
  RaycastHit2D c = Physics2D::circle_cast({-0.8f, 0}, 0.5f, {1, 0});
  EXPECT_EQ(c.collider, w);
  EXPECT_EQ(c.distance, 0);
}

TEST_F(QueryTest, CircleCastStopsWhereTheCircleTouches) {
  Collider2D* w = wall("w", {5, 0}, 0, {1, 4});
  RaycastHit2D h = Physics2D::circle_cast({0, 1.2f}, 0.5f, {1, 0}, 10);
  ASSERT_TRUE(h);
  EXPECT_EQ(h.collider, w);
  EXPECT_NEAR(h.distance, 4.0f, 0.02f);  // surface at 4.5 less the radius (and Box2D's skin)
  EXPECT_NEAR(h.point.x, 4.5f, 0.02f);
  EXPECT_NEAR(h.normal.x, -1, 1e-3);
  EXPECT_FALSE(Physics2D::circle_cast({0, 3}, 0.5f, {1, 0}, 10));  // passes above
  EXPECT_FALSE(Physics2D::circle_cast({0, 1.2f}, 0.5f, {1, 0}, 3));
}

TEST_F(QueryTest, OverlapsListCollidersInCreationOrderAndHonourTheTriggerSetting) {
  Collider2D* a = wall("a", {0, 0}, 1);
  Collider2D* b = wall("b", {0.6f, 0}, 2);
  Collider2D* t = wall("t", {0.3f, 0.3f}, 1);
  t->set_trigger(true);
  std::vector<Collider2D*> all = Physics2D::overlap_point_all({0.3f, 0.2f});
  EXPECT_EQ(all, (std::vector<Collider2D*>{a, b, t}));
  EXPECT_EQ(Physics2D::overlap_point({0.3f, 0.2f}, Layers::mask(2)), b);
  EXPECT_EQ(Physics2D::overlap_point({5, 5}), nullptr);
  Physics2D::set_queries_hit_triggers(false);
  EXPECT_EQ(Physics2D::overlap_point_all({0.3f, 0.2f}), (std::vector<Collider2D*>{a, b}));
  Physics2D::set_queries_hit_triggers(true);

  EXPECT_EQ(Physics2D::overlap_circle_all({-1, 0}, 0.45f), (std::vector<Collider2D*>{}));
  EXPECT_EQ(Physics2D::overlap_circle_all({-1, 0}, 0.6f), (std::vector<Collider2D*>{a}));
  EXPECT_EQ(Physics2D::overlap_circle({2, 0}, 1, Layers::mask(1) | Layers::mask(2)), b);
  // A box turned 45 degrees reaches farther along its diagonal.
  EXPECT_TRUE(Physics2D::overlap_box_all({1.7f, 0}, {1, 1}, 0).empty());
  EXPECT_EQ(Physics2D::overlap_box_all({1.7f, 0}, {1, 1}, 45), (std::vector<Collider2D*>{b}));
}

TEST_F(QueryTest, QueriesSeeCollidersMadeThisFrameAndFollowMovedOnes) {
  Collider2D* w = wall("w", {3, 0});
  EXPECT_EQ(Physics2D::raycast({0, 0}, {1, 0}).collider, w);  // before any step
  w->transform().set_position(Vec2{6, 0});
  steps(1);
  EXPECT_NEAR(Physics2D::raycast({0, 0}, {1, 0}).distance, 5.5f, 1e-4);
  w->set_enabled(false);
  EXPECT_FALSE(Physics2D::raycast({0, 0}, {1, 0}));
}

TEST_F(QueryTest, ACapsuleIsQueriedAndWeighedByItsRoundedOutline) {
  // 0.5 wide and 1.5 tall: a straight part from y = -0.5 to 0.5 and round ends of radius 0.25.
  GameObject* o = eng.create_object("capsule");
  o->transform().set_position(Vec2{0, 0});
  o->add_component<CapsuleCollider2D>()->set_size({0.5f, 1.5f});
  auto* rb = o->add_component<Rigidbody2D>();
  rb->set_gravity_scale(0);
  rb->set_mass(2);
  steps(1);
  // Across the round end, where its straight part does not reach.
  RaycastHit2D h = Physics2D::raycast({-2, 0.6f}, {1, 0});
  ASSERT_TRUE(h);
  EXPECT_NEAR(h.point.x, -std::sqrt(0.25f * 0.25f - 0.1f * 0.1f), 0.01f);
  EXPECT_NEAR(h.normal.y, 0.4f, 0.02f);
  h = Physics2D::raycast({0, 3}, {0, -1});
  EXPECT_NEAR(h.distance, 2.25f, 1e-3);
  EXPECT_NEAR(h.normal.y, 1, 1e-4);
  EXPECT_FALSE(Physics2D::raycast({-2, 0.76f}, {1, 0}));
  EXPECT_EQ(Physics2D::overlap_point({0.1f, 0.68f}), o->get_component<CapsuleCollider2D>());
  EXPECT_EQ(Physics2D::overlap_point({0.2f, 0.7f}), nullptr);  // outside the round corner
  // The inertia of a solid stadium of 2 kg: a 0.5 x 1 rectangle and two half discs.
  const float r = 0.25f, half = 0.5f, pi = 3.14159265f;
  const float a_rect = 4 * r * half, a_caps = pi * r * r, k = 2 / (a_rect + a_caps);
  const float caps = a_caps * k * (r * r / 2 + half * half + 2 * half * 4 * r / (3 * pi));
  EXPECT_NEAR(rb->inertia(), a_rect * k * (4 * r * r + 4 * half * half) / 12 + caps, 0.01f);
}
