/*
 * Drives an armed crossbow fighter step by step and checks its two ways of shooting: the constant
 * shot, started by a counter that rises while the stick is held, and the drawn power, fired when
 * the stick is let go. The fixture arms the fighter, and step() feeds it one stick position and
 * one aim per simulation step. The counter also drives the marker and the string, so those tests
 * compare both with its share of the shot time. That counter lags the stick by one step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "weapons/kits/crossbow/crossbow_cont.h"
#include "weapons/kits/crossbow/crossbow_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kCrossbow = 23;

// Distinct values per ability number, so a test sees which one the kit reads.
const WeaponData& spread_data() {
  // Durations come first, then cooldowns, then colours, with index 0 for power 0. The object is
  // static because the kit keeps a pointer to it.
  static const WeaponData data{{70, 40}, {30, 44}, {Color{1, 0, 0}, Color{0, 0, 1}}};
  return data;
}

struct CrossbowTest : hf::testing::WeaponFixture {
  PlayerDirection* pd = nullptr;
  CrossBowCont* cb = nullptr;

  void SetUp() override {
    WeaponFixture::SetUp();
    auto armed = armed_beside_opponent<CrossBowCont>(kCrossbow);
    pd = armed.owner;
    cb = armed.kit;
    // A fatal failure in SetUp keeps the test body from running, so the tests can use cb without a
    // null check.
    ASSERT_TRUE(cb);
  }
  // Gives null when the ability is not a DrawnShot.
  DrawnShot* shot(const Ref<ABILITY_CLASS>& a) const { return dynamic_cast<DrawnShot*>(a.get()); }
  void step(Vec2 stick, Vec2 aim) {
    pd->direction = stick;
    pd->dirPower = aim;
    pd->JoystickTouch = stick != Vec2{};
    steps(1);
  }
};

}  // namespace

TEST_F(CrossbowTest, ItsCounterRisesOnlyWhileAimingAndTheConstantShotStartsAtShotTime) {
  EXPECT_EQ(cb->CoolDownShoot, 0) << "the start delay passed with the stick at rest";
  cb->SHOT_TIME = 40;
  const Vec2 aim{-1, 0.2f};
  step(aim, aim);  // the counter reads the direction of the step before
  EXPECT_EQ(cb->CoolDownShoot, 0);
  // With the lagging first step this makes 40 steps but a count of 39, one short of SHOT_TIME; the
  // next step reaches 40 and starts the shot.
  for (int k = 1; k < 40; ++k) step(aim, aim);
  EXPECT_EQ(cb->CoolDownShoot, 39);
  EXPECT_FALSE(cb->RepeatShots->enabled());
  step(aim, aim);
  EXPECT_TRUE(cb->RepeatShots->enabled());
  EXPECT_EQ(shot(cb->RepeatShots)->time, crossbow_tuning::kDurations[0]);
}

TEST_F(CrossbowTest, ThePowerIsDrawnBetweenTwoAtEveryCooldownEndAndRunsWithItsOwnNumbers) {
  cb->weapData = &spread_data();
  int seen[2] = {0, 0};
  const Vec2 pull{-1, 0.2f};
  for (int use = 0; use < 24; ++use) {
    const int power = cb->AbilityActive;
    ASSERT_GE(power, 0);
    ASSERT_LE(power, 1);
    // Counted before firing, so the duration check below sees 1 on a power's first use and expects
    // 70 or 40, then 69 or 39 on later uses.
    ++seen[power];
    // Skipped on the first pass, when no cooldown has yet ended with spread_data in place.
    if (use > 0) EXPECT_EQ(cb->spIndic->color, spread_data().colour(power)) << use;
    step(pull, pull);
    step({}, pull);
    ASSERT_TRUE(cb->abilities[static_cast<size_t>(power)]->enabled()) << use;
    EXPECT_FALSE(cb->abilities[static_cast<size_t>(1 - power)]->enabled()) << use;
    // Once an ability has run before, its first step runs in the frame of the release.
    EXPECT_EQ(shot(cb->abilities[static_cast<size_t>(power)])->time, (power == 0 ? 70 : 40) - (seen[power] > 1));
    // Power 0 runs 70 steps but cools down in 30, while power 1 runs 40 and cools down in 44. The
    // loop below therefore waits for both to end before the next use.
    EXPECT_EQ(cb->TimeAbilityActive, power == 0 ? 30 : 44);
    EXPECT_TRUE(cb->multishot);
    EXPECT_EQ(cb->spIndic->color, DrawnShotCont::kUsedTint);
    while (cb->TimeAbilityActive > 0 || cb->abilities[static_cast<size_t>(power)]->enabled()) step({}, pull);
  }
  EXPECT_GE(seen[0], 6);
  EXPECT_GE(seen[1], 6);
}

TEST_F(CrossbowTest, TheMarkerTurnsWithTheAimAndShowsTheDraw) {
  const struct {
    Vec2 aim;
    float degrees;  // of the pivot: the aim's angle less 90
  } cases[] = {{{1, 0}, -90}, {{0, 1}, 0}, {{-1, 0}, 90}, {{0.6f, -0.8f}, -143.13f}};
  for (const auto& c : cases) {
    step(c.aim, c.aim);
    step(c.aim, c.aim);  // the marker follows the direction of the step before
    // Folds the difference into -180 to 180, so a rotation of 270 matches an expected -90.
    const float turn = std::remainder(cb->viseurPoint->transform().rotation() - c.degrees, 360.0f);
    EXPECT_NEAR(turn, 0, 0.05f) << c.aim.x << ", " << c.aim.y;
    const float share = static_cast<float>(cb->CoolDownShoot) / crossbow_tuning::kShotTime;
    EXPECT_NEAR(cb->viseur->color.a, 0.5f * share, 0.011f);
    EXPECT_NEAR(cb->ArcFil->start_color.g, share, 0.021f);
    EXPECT_EQ(cb->ArcFil->start_color.r, 0);
  }
  const Color before = cb->viseur->color;
  step({}, {1, 0});
  step({}, {1, 0});
  EXPECT_EQ(cb->viseur->color, before.with_alpha(0)) << "at rest the marker keeps its colour, unseen";
}

TEST_F(CrossbowTest, TheStringsMiddleSlidesBackWithTheCounter) {
  const Vec2 aim{-1, 0.2f};
  for (int k = 0; k < 20; ++k) step(aim, aim);
  const Vec2 rest = cb->AttachFil[2]->transform().position2();
  // Both ends are read after the steps, in the pose the string was last drawn in. A count of 0
  // would put the middle on point 2, a full count on point 3.
  const Vec2 full = cb->AttachFil[3]->transform().position2();
  const float share = static_cast<float>(cb->CoolDownShoot) / crossbow_tuning::kShotTime;
  const Vec3 middle = cb->ArcFil->get_position(1);
  EXPECT_NEAR(middle.x, rest.x + (full.x - rest.x) * share, 1e-3f);
  EXPECT_NEAR(middle.y, rest.y + (full.y - rest.y) * share, 1e-3f);
  EXPECT_EQ(middle.z, -2);
}

TEST_F(CrossbowTest, WithEveryBoltInFlightItStillStartsItsCounterOver) {
  const Vec2 aim{-1, 0.2f};
  for (int k = 0; k < 52; ++k) step(aim, aim);
  DrawnShot* s = shot(cb->RepeatShots);
  ASSERT_TRUE(s->enabled());
  for (auto& b : s->bullets) {
    b->game_object()->set_active(true);
    b->set_position({0, 40});
  }
  // One step below the point where the counter starts over, with each bullet already active and
  // none idle to shoot.
  cb->CoolDownShoot = 49;
  step(aim, aim);
  EXPECT_EQ(cb->CoolDownShoot, 0);
}
