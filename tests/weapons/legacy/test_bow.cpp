#include <gtest/gtest.h>

#include "assets/legacy/bow_template.h"
#include "assets/legacy/legacy_table.h"
#include "fighter/balance.h"
#include "fighter/char_hp.h"
#include "weapons/legacy/arc.h"
#include "weapons/legacy/legacy_fixture.h"

using namespace hf;

namespace {

struct BowTest : hf::testing::LegacyFixture<Arc> {
  Arc* arc = nullptr;

  void SetUp() override {
    LegacyFixture::SetUp();
    mount("bow", 1);
    arc = script;
  }
  // Waits out the first 100 steps, then pushes and lets go: the flurry starts on the release.
  void start_flurry(Vec2 aim) {
    rest(101);
    stick(aim, true, 1);
    stick({}, false, 1);
    ASSERT_EQ(arc->CooldownUlt, Arc::kReload);
  }
  bool balance_on() const {
    return pd->corps[0]->enabled() && pd->corps[1]->enabled() && pd->pieds[0]->enabled() && pd->jambes[0]->enabled();
  }
};

TEST_F(BowTest, NothingArmsInTheFirstHundredSteps) {
  rest(90);
  stick({0, 1}, true, 5);  // steps 91-95
  rest(10);                // released at step 96
  EXPECT_FALSE(arc->multishot);
  EXPECT_LT(arc->CooldownUlt, 0);
  // Step 101 is the first that arms.
  stick({0, 1}, true, 1);
  EXPECT_TRUE(arc->sk.PowerhitReady);
  rest(1);
  EXPECT_TRUE(arc->multishot);
  EXPECT_EQ(arc->CooldownUlt, 220);
}

TEST_F(BowTest, AFingerLeftOnTheStickDoesNotRelease) {
  rest(101);
  stick({1, 0}, true);
  stick({}, true, 5);  // at the centre, still touching
  EXPECT_FALSE(arc->multishot);
  EXPECT_TRUE(arc->sk.PowerhitReady);
  stick({}, false);
  EXPECT_TRUE(arc->multishot);
}

TEST_F(BowTest, ABotReleasesOnlyWhenItsDirectionIsExactlyZero) {
  pd->AI = true;
  rest(101);
  for (int i = 0; i < 20; ++i) {
    pd->direction = {0.01f, 0};  // small but not zero: normalised, it arms
    steps(1);
  }
  EXPECT_TRUE(arc->sk.PowerhitReady);
  EXPECT_FALSE(arc->multishot);
  EXPECT_FLOAT_EQ(arc->sk.Power.x, 1);
  pd->direction = {};
  steps(1);
  EXPECT_TRUE(arc->multishot);
}

TEST_F(BowTest, WithTheSideFlagClearTheStoredAimNeverChanges) {
  arc->sk.PlayerOneOrTwo = false;
  rest(101);
  stick({1, 0}, true, 5);
  rest(5);
  EXPECT_FALSE(arc->sk.PowerhitReady);
  EXPECT_FALSE(arc->multishot);
  EXPECT_EQ(arc->sk.direction, Vec2{});
}

TEST_F(BowTest, AHeldStickShootsEveryFiftySteps) {
  rest(100);
  stick({-1, 0}, true, 260);
  ASSERT_GE(shot_steps.size(), 3u);
  for (size_t i = 1; i < shot_steps.size(); ++i) EXPECT_EQ(shot_steps[i] - shot_steps[i - 1], 50);
  // The counter stops while the stick rests.
  rest(1);  // the step after the release still counts the aim it stored
  const int held = arc->CoolDownShoot;
  rest(30);
  EXPECT_EQ(arc->CoolDownShoot, held);
}

TEST_F(BowTest, TheFlurryShootsEveryFifteenStepsForSeventySteps) {
  start_flurry({1, 0});
  EXPECT_FALSE(balance_on());
  EXPECT_EQ(arc->knockback, 5);
  shots = 0;
  shot_steps.clear();
  rest(69);  // counts 219 to 151: the stick rests, arrows fly anyway
  EXPECT_TRUE(arc->multishot);
  EXPECT_FALSE(balance_on());
  ASSERT_GE(shot_steps.size(), 4u);
  for (size_t i = 1; i < shot_steps.size(); ++i) EXPECT_EQ(shot_steps[i] - shot_steps[i - 1], 15);
  rest(1);  // count 150: the flurry ends
  EXPECT_EQ(arc->CooldownUlt, 150);
  EXPECT_FALSE(arc->multishot);
  EXPECT_EQ(arc->reduce, 1);
  EXPECT_EQ(arc->knockback, 1.5f);
  EXPECT_TRUE(balance_on());
  const int after = shots;
  rest(60);
  EXPECT_EQ(shots, after);  // no flurry, no stick: no arrows
}

TEST_F(BowTest, TheFlurryGivesNoBalanceBackToADeadFighter) {
  start_flurry({1, 0});
  rest(30);
  pd->CharData->Hp = 0;
  rest(40);
  EXPECT_EQ(arc->CooldownUlt, 150);
  EXPECT_FALSE(arc->multishot);
  EXPECT_FALSE(balance_on());
}

TEST_F(BowTest, TheReadyTintAndTheReloadTint) {
  rest(101);
  EXPECT_EQ(arc->gunsprite->color, (Color{1, 0.3f, 0, 1}));
  arc->sk.PlayerOneOrTwo = false;
  rest(1);
  EXPECT_EQ(arc->gunsprite->color, (Color{0, 0.5f, 1, 1}));
  arc->sk.PlayerOneOrTwo = true;
  stick({0, 1}, true);
  stick({}, false);
  EXPECT_EQ(arc->gunsprite->color, Color::white());
  rest(220);  // count 0: not yet ready
  EXPECT_EQ(arc->CooldownUlt, 0);
  EXPECT_EQ(arc->gunsprite->color, Color::white());
  rest(1);
  EXPECT_EQ(arc->gunsprite->color, (Color{1, 0.3f, 0, 1}));
}

TEST_F(BowTest, AFullPoolShootsNothingAndRestartsThePeriod) {
  rest(100);
  for (auto& a : arc->SuperBullet) a->set_active(true);
  stick({-1, 0}, true, 51);  // the period ends on the 51st step
  EXPECT_EQ(shots, 0);
  EXPECT_EQ(arc->CoolDownShoot, 0);
}

// The fighter's torso height after the flurry's first ten steps, aiming `aim`.
struct HopCase {
  Vec2 aim;
  bool lifts;
};
class BowHop : public BowTest, public ::testing::WithParamInterface<HopCase> {};

TEST_P(BowHop, ADownwardFlurryLiftsTheFighter) {
  rest(150);  // standing still on the floor
  const float before = pd->corpsR->position().y;
  start_flurry(GetParam().aim);
  rest(10);  // count 210: the hop
  rest(1);
  const float lift = pd->corpsR->position().y - before;
  if (GetParam().lifts)
    EXPECT_GT(lift, 0.3f * assets::legacy::bow::kDash * 0.02f);
  else
    EXPECT_LT(lift, 0.05f);
}
INSTANTIATE_TEST_SUITE_P(Aims, BowHop, ::testing::Values(HopCase{{0, -1}, true}, HopCase{{0, 1}, false}));

TEST_F(BowTest, TheStringIsDrawnToTheArmAfterThirtyFiveCounts) {
  rest(100);
  stick({-1, 0}, true, 51);  // the first arrow: the counter starts again
  ASSERT_EQ(shots, 1);
  auto string_mid = [&] { return arc->ArcFil->get_position(1).xy(); };
  stick({-1, 0}, true, 35);
  EXPECT_EQ(arc->CoolDownShoot, 35);
  EXPECT_EQ(string_mid(), arc->AttachFil1->transform().position2());
  stick({-1, 0}, true, 1);
  EXPECT_EQ(string_mid(), pd->BrasR[1]->game_object()->transform().position2());
}

}  // namespace
