#include <gtest/gtest.h>

#include "assets/legacy/legacy_table.h"
#include "weapons/legacy/arbalet.h"
#include "weapons/legacy/legacy_fixture.h"

using namespace hf;

namespace {

struct CrossbowTest : hf::testing::LegacyFixture<arbalet> {
  arbalet* arb = nullptr;

  void SetUp() override {
    LegacyFixture::SetUp();
    mount("crossbow", 0);
    arb = script;
  }
  GameObject* special(int power) const {
    return (power == arbalet::kBombBolt ? arb->BulletUlt : arb->BulletUlt2)->game_object();
  }
};

TEST_F(CrossbowTest, AHeldStickShootsEveryShotTimeAndARestingOneStopsTheCounter) {
  rest(100);
  stick({-1, 0}, true, 200);
  ASSERT_GE(shot_steps.size(), 3u);
  EXPECT_EQ(shot_steps[0], 141);  // the counter starts a step after the push
  for (size_t i = 1; i < shot_steps.size(); ++i) EXPECT_EQ(shot_steps[i] - shot_steps[i - 1], 40);
  rest(1);  // the step after the release still counts the aim it stored
  const int held = arb->CoolDownShoot;
  rest(20);
  EXPECT_EQ(arb->CoolDownShoot, held);
  EXPECT_EQ(arb->viseur->color.a, 0);
}

TEST_F(CrossbowTest, TheSightBrightensWithTheCounter) {
  rest(100);
  stick({0, -1}, true, 21);  // counts 1 to 20 of 40
  EXPECT_EQ(arb->CoolDownShoot, 20);
  EXPECT_EQ(arb->viseur->color, (Color{0.5f, 0.5f, 0, 0.25f}));  // the warm side
  // The sight turns to the aim, less its offset: (0, -1) is -90 degrees.
  EXPECT_NEAR(wrap_degrees_signed(arb->viseurPoint->transform().rotation() - (-90 - 180)), 0, 0.01f);
  // The nock halfway between rest and fully drawn.
  const Vec2 rest_at = arb->AttachFil[2]->transform().position2(), drawn = arb->AttachFil[3]->transform().position2();
  const Vec2 nock = arb->ArcFil->get_position(1).xy();
  EXPECT_NEAR((nock - (rest_at + (drawn - rest_at) * 0.5f)).length(), 0, 1e-4f);
  EXPECT_EQ(arb->ArcFil->start_color, (Color{0.5f, 0.5f, 0, 1}));
}

struct BoltCase {
  int loaded;
};
class CrossbowRelease : public CrossbowTest, public ::testing::WithParamInterface<BoltCase> {};

TEST_P(CrossbowRelease, FiresTheLoadedSpecialBoltAndDrawsANewOne) {
  rest(101);
  arb->power = GetParam().loaded;
  stick({1, 0}, true);
  stick({}, false);
  EXPECT_EQ(arb->CooldownUlt, 220);
  EXPECT_EQ(arb->gunsprite->color, (Color{0, 0, 0, 1}));
  EXPECT_TRUE(special(GetParam().loaded)->active_self());
  EXPECT_FALSE(special(1 - GetParam().loaded)->active_self());
  // Against the aim, at half the shot impulse.
  EXPECT_LT(arb->BulletUlt.get() && GetParam().loaded == 0 ? arb->BulletUlt->velocity().x : arb->BulletUlt2->velocity().x, 0);
}
INSTANTIATE_TEST_SUITE_P(Bolts, CrossbowRelease, ::testing::Values(BoltCase{0}, BoltCase{1}));

TEST_F(CrossbowTest, TheReloadEndsWithTheMultiBoltWhileTheBombBoltFlies) {
  rest(101);
  arb->power = arbalet::kBombBolt;
  stick({1, 0}, true);
  stick({}, false);
  arb->power = arbalet::kBombBolt;
  rest(219);
  special(0)->set_active(true);  // still in flight when the reload ends
  rest(1);                       // count 0: the next step ends the reload
  EXPECT_EQ(arb->power, 0);
  rest(1);
  EXPECT_EQ(arb->power, arbalet::kMultiBolt);
  EXPECT_EQ(arb->gunsprite->color, (Color{1, 0, 0, 1}));
}

TEST_F(CrossbowTest, TheReloadEndsWithTheDrawnBoltOtherwise) {
  rest(101);
  stick({1, 0}, true);
  stick({}, false);
  special(0)->set_active(false);
  special(1)->set_active(false);
  arb->power = arbalet::kBombBolt;
  rest(221);
  EXPECT_EQ(arb->power, arbalet::kBombBolt);
  EXPECT_EQ(arb->gunsprite->color, (Color{1, 0, 1, 1}));
}

}  // namespace
