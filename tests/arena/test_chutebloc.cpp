/*
 * Drops a ball on a resting block and counts frames while the block shrinks and switches its
 * object off. The fixture builds only the block; a test calls drop_ball when it wants the contact,
 * then until_touched, and measures from there. The block's `time` is what gets read: 0 until the
 * contact, then the start size, falling by a fixed amount per step.
 */
#include <gtest/gtest.h>

#include "arena/chutebloc.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"

using namespace hf;

namespace {

// A block on the ground of a small world, and a ball dropped on it.
struct FallingBlockTest : ::testing::Test {
  Engine eng;
  chutebloc* block = nullptr;
  Rigidbody2D* ball = nullptr;

  void SetUp() override {
    Physics2D::reset_settings();
    GameObject* b = eng.create_object("block");
    b->transform().set_local_scale(Vec3{2, 2, 1});
    b->add_component<BoxCollider2D>()->set_size({1, 0.5f});
    block = b->add_component<chutebloc>();
  }
  void TearDown() override { Physics2D::reset_settings(); }
  void drop_ball(float height) {
    GameObject* o = eng.create_object("ball");
    o->transform().set_position(Vec3{0, height, 0});
    o->add_component<CircleCollider2D>()->set_radius(0.2f);
    ball = o->add_component<Rigidbody2D>();
  }
  // Steps until the block has been touched.
  void until_touched() {
    // The cap of 200 frames keeps a ball that misses from looping forever; the assertion below
    // then reports it.
    for (int i = 0; i < 200 && block->time == 0; ++i) eng.run_step_frame();
    ASSERT_GT(block->time, 0);
  }
  int steps_until_gone(int limit = 400) {
    for (int i = 1; i <= limit; ++i) {
      eng.run_step_frame();
      if (!block->game_object()->active_self()) return i;
    }
    return 0;
  }
};

}  // namespace

TEST_F(FallingBlockTest, WaitsUntouchedThenShrinksFromItsStartSizeAndVanishes272StepsLater) {
  for (int i = 0; i < 50; ++i) eng.run_step_frame();
  EXPECT_EQ(block->time, 0);
  EXPECT_FLOAT_EQ(block->transform().local_scale().x, 2);
  drop_ball(1.5f);
  until_touched();
  EXPECT_FLOAT_EQ(block->time, chutebloc::kStartSize);
  eng.run_step_frame();
  // The first shrinking step shows the start size, whatever the block's scale was.
  EXPECT_NEAR(block->transform().local_scale().x, chutebloc::kStartSize, 1e-4f);
  // The frame already run above is the first shrinking step, so it is added to the count.
  EXPECT_EQ(steps_until_gone() + 1, 272);
}

TEST_F(FallingBlockTest, ContactsDuringTheShrinkDoNotRestartIt) {
  drop_ball(1.5f);
  until_touched();
  for (int i = 0; i < 100; ++i) eng.run_step_frame();
  const float before = block->time;
  // The ball bounces and lands again while the block shrinks.
  ball->transform().set_position(Vec3{0, 2, 0});
  // At 3 m/s the ball covers 1.8 m in 30 frames of 0.02 s, even without gravity, so it lands
  // within the measured stretch.
  ball->set_velocity({0, -3});
  for (int i = 0; i < 30; ++i) eng.run_step_frame();
  EXPECT_NEAR(block->time, before - 30 * chutebloc::kShrinkPerStep, 1e-3f);
}

TEST_F(FallingBlockTest, SwitchedOnAgainAfterVanishingItVanishesInItsFirstStep) {
  drop_ball(1.5f);
  until_touched();
  ASSERT_GT(steps_until_gone(), 0);
  // The size left over is kept, not cleared, which is why one more step is enough after switching
  // on.
  EXPECT_GT(block->time, 0);
  EXPECT_LT(block->time, chutebloc::kGoneBelow);
  block->game_object()->set_active(true);
  EXPECT_EQ(steps_until_gone(), 1);
}
