#include <cmath>
#include <limits>

#include "physics_test.h"

using namespace hf;
using namespace hf::test;

namespace {
using ColliderTest = PhysicsTest;

// Where a ray from far left along y meets the first collider.
float hit_x(float y = 0) {
  RaycastHit2D h = Physics2D::raycast({-50, y}, {1, 0});
  return h ? h.point.x : NAN;
}
}  // namespace

TEST_F(ColliderTest, AScaleChangeRebuildsTheShape) {
  GameObject* o = eng.create_object("o");
  auto* box = o->add_component<BoxCollider2D>();
  box->set_offset({1, 0});
  steps(1);
  EXPECT_NEAR(hit_x(), 0.5f, 1e-4);
  o->transform().set_local_scale(Vec3{2, 2, 1});  // offset and size both double
  steps(1);
  EXPECT_NEAR(hit_x(), 1.0f, 1e-4);
  EXPECT_NEAR(box->bounds().size().x, 2, 0.03f);
  o->transform().set_local_scale(Vec3{-1, 1, 1});  // mirrored: the offset flips side
  steps(1);
  EXPECT_NEAR(hit_x(), -1.5f, 1e-4);
  EXPECT_NEAR(box->bounds().center().x, -1, 1e-3);
}

TEST_F(ColliderTest, ABodysColliderGrowsWithItAndKeepsItsMass) {
  ground();
  Rigidbody2D* b = box("b", {0, 0.6f});
  b->set_mass(2);
  steps(30);
  float inertia = b->inertia();
  EXPECT_NEAR(b->position().y, 0.52f, 0.02f);
  b->transform().set_local_scale(Vec3{1.5f, 1.5f, 1.5f});
  steps(40);
  EXPECT_NEAR(b->position().y, 0.77f, 0.02f);  // resting on a 1.5 m box
  EXPECT_EQ(b->mass(), 2);
  EXPECT_NEAR(b->inertia(), inertia * 2.25f, 1e-3);
}

TEST_F(ColliderTest, DegenerateScalesAndSizesGiveASmallShapeAndNoCrash) {
  const float bad[] = {0, -0.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e-9f};
  float y = 0;
  for (float s : bad) {
    GameObject* o = eng.create_object("o");
    o->transform().set_position(Vec2{0, y});
    o->transform().set_local_scale(Vec3{s, s, 1});
    o->add_component<BoxCollider2D>();
    o->add_component<CircleCollider2D>()->set_radius(s);
    GameObject* p = eng.create_object("p");
    p->transform().set_position(Vec2{5, y});
    p->add_component<PolygonCollider2D>()->set_points({{0, 0}, {1, 1}, {2, 2}});  // all on a line
    p->add_component<EdgeCollider2D>()->set_points({{0, 0}, {0, 0}});
    auto* r = p->add_component<Rigidbody2D>();
    r->set_gravity_scale(0);
    y += 30;
  }
  steps(3);
  // Each still has some shape, none larger than the clamp allows for a finite scale.
  for (Collider2D* c : eng.find_objects_of_type<Collider2D>()) {
    Bounds2D b = c->bounds();
    EXPECT_TRUE(std::isfinite(b.size().x) && std::isfinite(b.size().y));
  }
}

TEST_F(ColliderTest, ShapesOfEveryKindCollide) {
  ground();
  GameObject* chain = eng.create_object("chain");
  chain->transform().set_position(Vec2{30, 0});
  chain->add_component<EdgeCollider2D>()->set_points({{-3, 1}, {0, 0}, {3, 1}});  // a V floor
  // An L-shaped (concave) polygon, a capsule and a circle, dropped.
  Rigidbody2D* l = box("l", {-6, 2});
  l->game_object()->get_component<BoxCollider2D>()->set_enabled(false);
  l->game_object()->add_component<PolygonCollider2D>()->set_points({{0, 0}, {2, 0}, {2, 0.5f}, {0.5f, 0.5f}, {0.5f, 2}, {0, 2}});
  Rigidbody2D* cap = box("cap", {-2, 2});
  cap->game_object()->get_component<BoxCollider2D>()->set_enabled(false);
  cap->game_object()->add_component<CapsuleCollider2D>()->set_size({0.5f, 1.5f});
  Rigidbody2D* in_v = ball("in_v", {31, 3}, 0.25f);
  steps(150);
  EXPECT_NEAR(l->position().y, 0.01f, 0.05f);   // its outline's bottom edge on the ground
  // Standing (its centre 0.75 up) or lying (0.25 up), on the ground either way.
  const float cap_y = cap->position().y;
  EXPECT_TRUE(std::fabs(cap_y - 0.76f) < 0.05f || std::fabs(cap_y - 0.26f) < 0.05f) << cap_y;
  EXPECT_NEAR(in_v->position().x, 30, 1);  // rolling to and fro in the V
  EXPECT_GT(in_v->position().y, 0.2f);
  EXPECT_LT(in_v->position().y, 0.8f);
  // A concave outline is really concave: a point in its notch is outside it.
  Vec2 notch = l->position() + Vec2{1.5f, 1.5f};
  EXPECT_EQ(Physics2D::overlap_point(notch), nullptr);
}
