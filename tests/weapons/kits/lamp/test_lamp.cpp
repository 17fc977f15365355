/*
 * Checks a weapon with three powers: what each one shows and launches, how the next is drawn when
 * a cooldown ends, and how a shot is reused. AbilityActive holds the loaded power, a use starts
 * TimeAbilityActive, and the step on which that reaches zero draws a different power. Tests that
 * depend on draws set the random seed first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/engine/random.h"
#include "weapons/kits/lamp/lamp_cont.h"
#include "weapons/kits/lamp/lamp_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kLamp = 34;

struct LampTest : hf::testing::KitFixture<kLamp, LampCont, LampAbilities> {
  // Entry n of each list belongs to power n: power 1 runs for 30 steps and cools down for 80.
  WeaponData data{{40, 30, 20}, {70, 80, 90}, {}};
  void SetUp() override {
    KitFixture::SetUp();
    kit->weapData = &data;
  }
  // The power that follows `last` when a cooldown ends.
  int next_after(int last) {
    kit->AbilityActive = last;
    kit->TimeAbilityActive = 1;
    release(pd);
    return kit->AbilityActive;
  }
};

}  // namespace

TEST_F(LampTest, EachPowerCoolsDownAndRunsByItsOwnEntry) {
  struct Case {
    int power;
    int cooldown, time_after_release;
    int shown;    // 0 the fire shot, 1 the glow, 2 the laser shot
    bool turned;  // a quarter turn off the lamp
    bool flies;   // leaves along the aim
  };
  const Case cases[] = {{0, 70, 39, 0, true, true}, {1, 80, 29, 1, true, false}, {2, 90, 19, 2, false, true}};
  const Vec2 aim{0.6f, 0.8f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.power);
    fire_ability(c.power, aim);
    EXPECT_EQ(ab->numAb, c.power);
    EXPECT_EQ(kit->TimeAbilityActive, c.cooldown);
    EXPECT_EQ(ab->time, c.time_after_release);
    EXPECT_EQ(kit->sp[0]->color, Color::black());
    GameObject* shown[] = {ab->bullets[0]->game_object(), ab->obj[0].get(), ab->bullets[1]->game_object()};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(shown[k]->active_self(), k == c.shown) << k;
    GameObject* o = shown[c.shown];
    // The remainder brings the difference into -180 to 180, so a turn of 270 degrees reads as -90
    // and the comparison holds at any lamp angle.
    const float turn = std::remainder(o->transform().rotation() - kit->transform().rotation(), 360.0f);
    // A shot has flown and the lamp swung for a step since they were placed.
    EXPECT_NEAR(turn, c.turned ? -90 : 0, c.flies ? 15 : 0.5f);
    if (c.flies) {
      const Vec2 v = o->get_component<Rigidbody2D>()->velocity();
      EXPECT_GT(dot(v, aim), 10);
      // The aim has length 1, so this cross product is the speed sideways to it; near zero means
      // the shot flies straight along the aim.
      EXPECT_NEAR(v.x * aim.y - v.y * aim.x, 0, 0.5f);
    } else {
      EXPECT_EQ(o->transform().parent(), &kit->game_object()->transform());
    }
    cool_down();
    // All three are hidden again because the next case expects exactly one of them to be active.
    for (GameObject* s : shown) s->set_active(false);
  }
}

TEST_F(LampTest, AfterAUseTheNextPowerIsOneOfTheTwoOthers) {
  rng().set_seed(11);
  struct Case {
    int last;
    std::set<int> next;
  };
  const Case cases[] = {{0, {1, 2}}, {1, {0, 2}}, {2, {0, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    std::set<int> seen;
    // Forty draws under a fixed seed are enough to see both other powers. Comparing whole sets
    // catches a missing power as well as a repeated one.
    for (int k = 0; k < 40; ++k) {
      const int n = next_after(c.last);
      seen.insert(n);
      EXPECT_EQ(kit->sp[0]->color, lamp_power_colours().at(n));
    }
    EXPECT_EQ(seen, c.next);
  }
  // Nothing is drawn after a number outside the three, and the indicator stays as it is.
  kit->sp[0]->color = Color::black();
  EXPECT_EQ(next_after(4), 4);
  EXPECT_EQ(kit->sp[0]->color, Color::black());
}

TEST_F(LampTest, ARunOfReleasesNeverShowsTheSamePowerTwice) {
  rng().set_seed(2);
  // No power is -1, so the first use has nothing to clash with.
  int last = -1;
  for (int use = 0; use < 60; ++use) {
    // Read before the use, because the cooldown that follows replaces it with the next draw.
    const int loaded = kit->AbilityActive;
    EXPECT_NE(loaded, last) << use;
    fire({1, 0});
    EXPECT_EQ(ab->numAb, loaded);
    cool_down();
    last = loaded;
  }
}

TEST_F(LampTest, ANewShotOfAKindStillFlyingRecallsIt) {
  fire_ability(0, {1, 0});
  Rigidbody2D* shot = ab->bullets[0].get();
  release(pd, 10);
  ASSERT_TRUE(shot->game_object()->active_self());
  ASSERT_GT((shot->position() - kit->Rb->position()).length(), 1);
  cool_down();
  // Switched on by hand so that the shot counts as still flying when the second use comes,
  // whatever the cooldown did to it.
  shot->game_object()->set_active(true);
  fire_ability(0, {-1, 0});
  EXPECT_EQ(ab->bullets[0].get(), shot) << "one pooled body per kind";
  // It was over 1 m away after the first use, so being this close one step after the second means
  // it was brought back to the lamp before flying left.
  EXPECT_LT((shot->position() - kit->Rb->position()).length(), 0.6f);
  EXPECT_LT(shot->velocity().x, -10);
}
