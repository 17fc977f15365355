#include <cmath>
#include <gtest/gtest.h>

#include "fighter/ability_charge.h"

using namespace hf;

namespace {

// A fighter standing on the ground past the first 150 steps of a match, stick centred.
struct Charge : ::testing::Test {
  AbilityCharge a;
  ShieldStrength shield;
  int col = 100;
  bool shield_rule = true;
  bool shield_on = false;
  void SetUp() override {
    for (int i = 0; i < 150; ++i) run(0);
  }
  // One step with the stick at y; the feet keep the contact timer at `ground` when given.
  ChargeStep run(float y, int ground = 100) {
    if (ground >= 0) col = ground;
    ChargeStep s = a.step(y, col, shield_rule, shield_on, shield);
    if (s.raise_shield) shield_on = true;
    if (col > 0) --col;  // the hub's own count-down
    return s;
  }
  // Steps up to and including the one that fires, or -1.
  int steps_to_jump(int limit, int ground = 100) {
    for (int i = 1; i <= limit; ++i)
      if (run(1, ground).jump) return i;
    return -1;
  }
};

}  // namespace

TEST_F(Charge, JumpNeedsThirtyConsecutiveStepsUp) {
  for (int i = 1; i < 30; ++i) {
    ChargeStep s = run(1);
    ASSERT_FALSE(s.jump);
    ASSERT_FLOAT_EQ(*s.progress, i / 30.0f);
  }
  ChargeStep s = run(1);
  EXPECT_TRUE(s.jump);
  EXPECT_EQ(col, 0);  // the jump clears the contact timer (before the hub counts)
  EXPECT_FLOAT_EQ(*s.progress, 0);
}

TEST_F(Charge, AStepBelowTheThresholdRestartsTheCount) {
  for (int i = 0; i < 20; ++i) run(1);
  run(0.69f);
  EXPECT_EQ(a.jumpTime, 0);
  EXPECT_EQ(steps_to_jump(40), 30);
}

TEST_F(Charge, AirborneTooLongCannotStartButFinishesACharge) {
  // Contact timer at 30 or less: the default jump time of 30 is not below it.
  for (int i = 0; i < 80; ++i) run(0, -1);
  EXPECT_EQ(steps_to_jump(100, 30), -1);
  // A charge started on the ground goes on after the feet leave it.
  run(0);
  for (int i = 0; i < 10; ++i) run(1);
  EXPECT_EQ(steps_to_jump(40, 10), 20);
}

TEST_F(Charge, AfterAJumpTheChargeWaitsForTheNextLanding) {
  ASSERT_EQ(steps_to_jump(30), 30);
  // Airborne, stick still up: no charge without a landing.
  for (int i = 0; i < 60; ++i) ASSERT_FALSE(run(1, -1).jump);
  EXPECT_EQ(a.jumpTime, 0);
  a.JumpStop();  // the 0.1 s delay has long ended
  // A foot touches ground: the timer reads 100, then 99, then 98, which re-arms.
  run(1, 100);
  run(1, -1);
  EXPECT_FALSE(a.stop);
  run(1, -1);
  EXPECT_TRUE(a.stop);
}

TEST_F(Charge, AFractionalJumpTimeFiresOnPassingIt) {
  a.JUMP_TIME = 5 + 50 * 0.51f;  // 30.5 from the rules slider
  EXPECT_EQ(steps_to_jump(40), 31);
}

TEST_F(Charge, ShieldAfterAFullRestLivesOneHundredSteps) {
  // The first 150 steps rested the shield: full strength.
  ASSERT_EQ(shield.timeToDesactive, 140);
  for (int i = 1; i < 45; ++i) ASSERT_FALSE(run(-1).raise_shield);
  ChargeStep s = run(-1);
  ASSERT_TRUE(s.raise_shield);
  EXPECT_EQ(shield.timeToDesactive, 100);
  EXPECT_NEAR(shield.sizeMax, 6 / 1.4f, 1e-5);
}

TEST_F(Charge, EachShieldWithoutRestWeakensTheNext) {
  const int lives[] = {100, 71, 50, 35};
  const float sizes[] = {4.2857f, 3.0612f, 2.1866f, 1.5618f};
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i < 45; ++i) run(-1);
    EXPECT_EQ(shield.timeToDesactive, lives[k]);
    EXPECT_NEAR(shield.sizeMax, sizes[k], 1e-3);
  }
}

TEST_F(Charge, HundredStepsOffRestoreTheShield) {
  for (int i = 0; i < 45; ++i) run(-1);
  for (int i = 0; i < 45; ++i) run(-1);
  ASSERT_EQ(shield.timeToDesactive, 71);
  shield_on = false;
  for (int i = 1; i < 100; ++i) ASSERT_FALSE(run(0).restore_shield);
  EXPECT_TRUE(run(0).restore_shield);
  EXPECT_EQ(shield.timeToDesactive, 140);
  EXPECT_EQ(shield.sizeMax, 6);
}

TEST_F(Charge, ShieldChargesOnlyNearTheGround) {
  for (int i = 0; i < 60; ++i) ASSERT_FALSE(run(-1, 45).raise_shield);
  EXPECT_EQ(a.shieldTime, 0);
}

TEST_F(Charge, WithTheShieldRuleOffStickDownDoesNothingHere) {
  shield_rule = false;
  for (int i = 0; i < 100; ++i) {
    ChargeStep s = run(-1);
    ASSERT_FALSE(s.raise_shield);
    ASSERT_FALSE(s.progress.has_value());
  }
}

TEST(ChargeStart, TheFirstStepsOfAMatchAllowAJumpFromTheAir) {
  AbilityCharge a;
  ShieldStrength sh;
  int col = 0;
  int fired = -1;
  for (int i = 1; i <= 40 && fired < 0; ++i)
    if (a.step(1, col, true, false, sh).jump) fired = i;
  EXPECT_EQ(fired, 30);
}
