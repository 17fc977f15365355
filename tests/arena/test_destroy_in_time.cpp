/*
 * Counts the steps until a component switches its own object off, for ordinary, zero and negative
 * lifetimes, after a restart and after a lifetime changed midway. The count starts at 0 at each
 * switch-on, of the object or of the component alone.
 */
#include <gtest/gtest.h>

#include "arena/destroy_in_time.h"
#include "platform/engine/engine.h"

using namespace hf;

namespace {

struct DestroyInTimeTest : ::testing::Test {
  Engine eng;
  DestroyInTime* make(int lifetime) {
    auto* d = eng.create_object("spawned")->add_component<DestroyInTime>();
    d->timeToDesactive = lifetime;
    return d;
  }
  // Physics steps until the object switches itself off (0 when it never does within `limit`).
  int steps_until_off(DestroyInTime* d, int limit = 500) {
    for (int i = 1; i <= limit; ++i) {
      eng.run_step_frame();
      if (!d->game_object()->active_self()) return i;
    }
    return 0;
  }
};

}  // namespace

TEST_F(DestroyInTimeTest, SwitchesOffOnTheNthStepAfterSwitchOn) {
  struct Case { int lifetime, off_on_step; };
  // Lifetimes of 0 and -4 still last one step, the same as 1.
  for (Case c : {Case{50, 50}, Case{3, 3}, Case{1, 1}, Case{0, 1}, Case{-4, 1}}) {
    DestroyInTime* d = make(c.lifetime);
    EXPECT_EQ(steps_until_off(d), c.off_on_step) << "lifetime " << c.lifetime;
    EXPECT_EQ(d->time, 0);
  }
}

TEST_F(DestroyInTimeTest, SwitchingOnAgainStartsAFullLifetime) {
  DestroyInTime* d = make(20);
  for (int i = 0; i < 15; ++i) eng.run_step_frame();
  d->game_object()->set_active(false);
  d->game_object()->set_active(true);
  EXPECT_EQ(steps_until_off(d), 20);
  // A pooled object lives again after it has gone.
  d->game_object()->set_active(true);
  EXPECT_EQ(steps_until_off(d), 20);
}

TEST_F(DestroyInTimeTest, ALongerLifetimeSetWhileCountingCountsFromTheNextStep) {
  DestroyInTime* d = make(10);
  for (int i = 0; i < 8; ++i) eng.run_step_frame();
  d->timeToDesactive = 30;
  // The 8 steps already counted are kept: 30 - 8 = 22.
  EXPECT_EQ(steps_until_off(d), 22);
}

TEST_F(DestroyInTimeTest, SwitchingTheComponentOnAgainAlsoRestarts) {
  DestroyInTime* d = make(10);
  for (int i = 0; i < 9; ++i) eng.run_step_frame();
  d->set_enabled(false);
  d->set_enabled(true);
  // Nine of the ten steps were used up; a kept count would switch it off after 1 step instead of
  // 10.
  EXPECT_EQ(steps_until_off(d), 10);
}
