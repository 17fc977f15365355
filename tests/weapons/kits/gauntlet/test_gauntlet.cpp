/*
 * Checks the gauntlet's five powers: each is announced by a colour, fired by the next release and
 * replaced by a new draw when the cooldown ends. Powers 1 and 4 launch projectiles held in
 * `bullets`, while 0, 2 and 3 place effects held in `Champ`, and both arrays are indexed by the
 * power's number. The tests load a power by writing AbilityActive, but must do so after the
 * cooldown's end, since that step overwrites it. The last test leaves the draw alone and measures
 * how often each power comes up.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/engine/random.h"
#include "weapons/kits/gauntlet/gauntlet_cont.h"
#include "weapons/kits/gauntlet/gauntlet_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kGauntlet = 38;

struct GauntletTest : hf::testing::KitFixture<kGauntlet, GauntletCont, GauntletPower> {
  // There is a single entry for five powers, so each of them has to read index 0: 20 steps of
  // effect and 30 of cooldown.
  WeaponData data{{20}, {30}, {Color::white()}};
  void SetUp() override {
    KitFixture::SetUp();
    kit->weapData = &data;
  }
};

}  // namespace

TEST_F(GauntletTest, EachPowerIsShownByItsColourAndFiredByTheNextRelease) {
  struct Case {
    int power;
    Color colour;
    int shot;        // the projectile's entry of `bullets`, or -1 for a placed effect
    float speed;     // m/s of a projectile: its impulse over its 0.2 kg, against the aim
    bool over_fist;  // a placed effect 1.3 m over the fist, else at the knuckles
  };
  const Case cases[] = {
      {0, {1, 0, 0, 1}, -1, 0, true},    {1, {0, 1, 1, 1}, 1, 20, false}, {2, {1, 0, 1, 1}, -1, 0, false},
      {3, {0, 1, 0, 1}, -1, 0, false},   {4, {1, 0.5f, 0, 1}, 4, 30, false},
  };
  const Vec2 aim = Vec2{-0.6f, 0.8f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.power);
    kit->AbilityActive = c.power;
    // One step from its end, so the release below finishes the cooldown without waiting for all of
    // it.
    kit->TimeAbilityActive = 1;
    release(pd);  // the cooldown ends: the colour shows what was drawn
    EXPECT_EQ(kit->sp[0]->color, gauntlet_power_colours().at(kit->AbilityActive));
    // Loaded again because the cooldown's end has just drawn a power of its own.
    kit->AbilityActive = c.power;
    fire(aim);
    EXPECT_EQ(ab->numAb, c.power);
    EXPECT_EQ(kit->AbilityActive, c.power) << "the power stays loaded until the cooldown ends";
    EXPECT_EQ(kit->TimeAbilityActive, 30) << "every power cools down as entry 0";
    EXPECT_EQ(ab->time, 19) << "for 20 steps from the release step";
    EXPECT_EQ(kit->sp[0]->color, Color::white());
    if (c.shot >= 0) {
      Rigidbody2D* shot = ab->bullets[static_cast<size_t>(c.shot)].get();
      ASSERT_TRUE(shot);
      EXPECT_TRUE(shot->game_object()->active_self());
      // The aim has length 1, so this product is the speed in m/s along the opposite direction.
      // The 20 m/s of power 1 mean an impulse of 4 newton-seconds on 0.2 kg.
      EXPECT_NEAR(dot(shot->velocity(), -aim), c.speed, 0.3f);
      // The cross product is the sideways speed, which must be about zero.
      EXPECT_NEAR(shot->velocity().x * aim.y - shot->velocity().y * aim.x, 0, 0.3f);
    } else {
      GameObject* placed = ab->Champ[static_cast<size_t>(c.power)].get();
      ASSERT_TRUE(placed);
      EXPECT_TRUE(placed->active_self());
      if (c.over_fist) {
        EXPECT_EQ(placed->transform().parent(), &kit->game_object()->transform());
        EXPECT_NEAR(placed->transform().local_position().y, 1.3f, 1e-4f);
        EXPECT_NEAR(placed->transform().local_position().x, 0, 1e-4f);
      } else {
        EXPECT_LT((placed->transform().position2() - ab->SpawnPoint->transform().position2()).length(), 0.3f);
      }
    }
    cool_down();
  }
  // The colours the table pins are the ones the kit shows.
  for (const Case& c : cases) EXPECT_EQ(gauntlet_power_colours().at(c.power), c.colour);
}

TEST_F(GauntletTest, TheFiveEffectsAreMadeOnTheFirstUseAndReused) {
  fire({1, 0});
  std::array<GameObject*, 5> made{};
  for (int i = 0; i < 5; ++i) {
    const auto k = static_cast<size_t>(i);
    // One use, whichever power it fires, has to fill all five slots. A projectile is tested for
    // null first, so that a missing one fails the assertion instead of crashing.
    made[k] = i == 1 || i == 4 ? (ab->bullets[k] ? ab->bullets[k]->game_object() : nullptr) : ab->Champ[k].get();
    ASSERT_TRUE(made[k]) << i;
  }
  for (int use = 0; use < 4; ++use) {
    cool_down();
    fire({1, 0});
  }
  for (int i = 0; i < 5; ++i) {
    const auto k = static_cast<size_t>(i);
    GameObject* now = i == 1 || i == 4 ? ab->bullets[k]->game_object() : ab->Champ[k].get();
    EXPECT_EQ(now, made[k]) << i;
  }
}

TEST_F(GauntletTest, ANewPowerIsDrawnOnlyWhenTheCooldownEndsAndMayRepeat) {
  // A fixed seed gives the same draws on each run, so the frequency checks cannot fail by chance
  // now and then.
  rng().set_seed(3);
  std::array<int, 5> seen{};
  int repeats = 0;
  const int uses = 500;
  for (int use = 0; use < uses; ++use) {
    const int loaded = kit->AbilityActive;
    ASSERT_GE(loaded, 0);
    ASSERT_LT(loaded, 5);
    ++seen[static_cast<size_t>(loaded)];
    fire({1, 0});
    while (kit->TimeAbilityActive > 1) {
      release(pd);
      // Checked on each step of the cooldown but the last, which is the one that draws.
      ASSERT_EQ(kit->AbilityActive, loaded);
    }
    release(pd);
    EXPECT_EQ(kit->sp[0]->color, gauntlet_power_colours().at(kit->AbilityActive));
    repeats += kit->AbilityActive == loaded;
    // Projectiles are put away so that none is still flying in the next use.
    for (auto& b : ab->bullets)
      if (b) b->game_object()->set_active(false);
  }
  // One in five of 500 uses is 100, with 30 either way allowed. A draw that ignores the previous
  // power repeats it equally often, hence the same bounds below.
  for (int n : seen) EXPECT_NEAR(n / double(uses), 0.2, 0.06);
  EXPECT_NEAR(repeats / double(uses), 0.2, 0.06);
}
