/*
 * Checks how an object's transform turns local values into a world pose and back. Each test builds
 * a small tree of objects on a fresh engine, writes to one end and reads the other, so parent
 * links, scale, rotation and the change stamp are tested together. Computed values are compared
 * within kEps; values that must come through untouched are compared exactly.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"

using namespace hf;

namespace {
struct TransformTest : ::testing::Test {
  Engine eng;
};
constexpr float kEps = 1e-4f;
}  // namespace

TEST_F(TransformTest, RotationReadsBackWrappedWithQuaternionZ) {
  GameObject* o = eng.create_object("o");
  struct Case { float set, read, qz; };
  // The angle reads back within one turn, but the quaternion is the sine of half the angle as set.
  // So 450 reads as 90 yet gives sin(225) = -0.70711, where a plain 90 gives +0.70711.
  for (Case c : {Case{0, 0, 0}, Case{90, 90, 0.70711f}, Case{-90, 270, -0.70711f}, Case{450, 90, -0.70711f},
                 Case{180, 180, 1}}) {
    o->transform().set_rotation(c.set);
    EXPECT_NEAR(o->transform().rotation(), c.read, kEps) << c.set;
    EXPECT_NEAR(o->transform().rotation_quat_z(), c.qz, kEps) << c.set;
  }
}

TEST_F(TransformTest, ChildWorldPoseFollowsParentScaleRotationAndPosition) {
  GameObject* p = eng.create_object("p");
  GameObject* c = eng.create_object("c", p);
  p->transform().set_position(Vec3{10, 0, 1});
  p->transform().set_rotation(90);
  p->transform().set_local_scale(Vec3{2, 2, 1});
  c->transform().set_local_position(Vec3{1, 0, 0.5f});
  // Scale comes first, then rotation, then position: (1, 0) doubles to (2, 0), turns by 90 to (0,
  // 2) and moves to (10, 2). Depth just adds, 1 + 0.5.
  Vec3 w = c->transform().position();
  EXPECT_NEAR(w.x, 10, kEps);
  EXPECT_NEAR(w.y, 2, kEps);
  EXPECT_NEAR(w.z, 1.5f, kEps);
  EXPECT_NEAR(c->transform().rotation(), 90, kEps);
  EXPECT_NEAR(c->transform().lossy_scale().x, 2, kEps);
  // Mirrored parent: the child's position mirrors, its rotation adds.
  p->transform().set_rotation(0);
  p->transform().set_local_scale(Vec3{-1, 1, 1});
  // The local x of 1 is mirrored to -1, so the world x is 10 - 1.
  EXPECT_NEAR(c->transform().position().x, 9, kEps);
  // Zero scale is allowed and does not crash the inverse.
  p->transform().set_local_scale(Vec3{0, 0, 1});
  EXPECT_EQ(c->transform().position().x, 10);
  EXPECT_EQ(p->transform().inverse_transform_point({3, 3}), Vec2{});
}

TEST_F(TransformTest, ReparentKeepsWorldPoseOrLocalValues) {
  GameObject* a = eng.create_object("a");
  GameObject* b = eng.create_object("b");
  GameObject* c = eng.create_object("c");
  b->transform().set_position(Vec3{5, 5, 0});
  b->transform().set_rotation(30);
  c->transform().set_position(Vec3{1, 2, 0});
  c->transform().set_parent(&b->transform(), true);
  EXPECT_NEAR(c->transform().position().x, 1, kEps);
  EXPECT_NEAR(c->transform().position().y, 2, kEps);
  EXPECT_NEAR(c->transform().rotation(), 0, kEps);
  // Taken while c hangs under b, because the next call must carry these numbers over unchanged.
  Vec3 local = c->transform().local_position();
  c->transform().set_parent(&a->transform(), false);
  EXPECT_EQ(c->transform().local_position(), local);
  // Under b, turned by 30, a world angle of 0 needs a local one of -30, which reads as 330.
  EXPECT_NEAR(c->transform().local_rotation(), 330, kEps);
  EXPECT_EQ(c->transform().parent(), &a->transform());
  EXPECT_EQ(b->transform().child_count(), 0);
  // A parent cannot become the child of its own child.
  a->transform().set_parent(&c->transform());
  EXPECT_EQ(a->transform().parent(), nullptr);
}

TEST_F(TransformTest, ChildrenByIndexNameAndPath) {
  GameObject* r = eng.create_object("root");
  GameObject* arm = eng.create_object("arm", r);
  GameObject* hand = eng.create_object("hand", arm);
  eng.create_object("leg", r);
  EXPECT_EQ(r->transform().child_count(), 2);
  EXPECT_EQ(r->transform().child(0), &arm->transform());
  EXPECT_EQ(r->transform().child(5), nullptr);
  EXPECT_EQ(r->transform().find("arm/hand"), &hand->transform());
  // Each path step looks only at direct children, so a grandchild needs its full path.
  EXPECT_EQ(r->transform().find("hand"), nullptr);
  EXPECT_EQ(hand->transform().root(), &r->transform());
}

TEST_F(TransformTest, WorldStampRisesWithAncestorsButNotPhysicsWrites) {
  GameObject* p = eng.create_object("p");
  GameObject* c = eng.create_object("c", p);
  uint64_t s0 = c->transform().world_stamp();
  p->transform().set_position(Vec2{1, 1});
  uint64_t s1 = c->transform().world_stamp();
  EXPECT_GT(s1, s0);
  c->transform().set_world_pose_from_physics({4, 4}, 45);
  // The physics write moves the pose read below but leaves the stamp alone, so comparing stamps
  // does not reveal it.
  EXPECT_EQ(c->transform().world_stamp(), s1);
  EXPECT_NEAR(c->transform().position().x, 4, kEps);
  EXPECT_NEAR(c->transform().rotation(), 45, kEps);
}
