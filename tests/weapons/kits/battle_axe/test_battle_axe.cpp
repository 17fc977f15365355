/*
 * Checks the battle axe kit by driving real fights one physics step at a time and reading the
 * kit's state between steps. The fixture arms one fighter beside an opponent, and `fire` loads a
 * chosen ability, holds the stick for a step and releases it, which is what sets the ability off.
 * Abilities count their `time` down, so elapsed steps are read as `maxTime - time`. A step lasts
 * 0.02 s, so step counts in the checks convert directly to seconds.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/random.h"
#include "weapons/effects/electric.h"
#include "weapons/kits/battle_axe/battle_axe_abilities.h"
#include "weapons/kits/battle_axe/battle_axe_cont.h"
#include "weapons/kits/battle_axe/battle_axe_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kBattleAxe = 10;

struct BattleAxeTest : hf::testing::WeaponFixture {
  PlayerDirection* pd = nullptr;
  PlayerDirection* foe = nullptr;
  BattleAxedCont* axe = nullptr;

  void SetUp() override {
    WeaponFixture::SetUp();
    auto armed = armed_beside_opponent<BattleAxedCont>(kBattleAxe);
    pd = armed.owner;
    foe = armed.opponent;
    axe = armed.kit;
    ASSERT_TRUE(axe);
  }
  template <class A>
  A* ability(int n) const {
    // The cast gives null when slot n holds an ability of another type, so the slot numbers used
    // in the tests must match the order in `Abilities`.
    return dynamic_cast<A*>(axe->Abilities[static_cast<size_t>(n)].get());
  }
  void fire(int n, Vec2 aim = {1, 0.2f}) {
    while (axe->TimeAbilityActive > 0) release(pd);
    // Set after the cooldown has run out, so that nothing during the wait can replace the chosen
    // ability before the shot.
    axe->AbilityActive = n;
    hold(pd, aim, 1);
    release(pd);
  }
  float blade_damage() const { return axe->colWeap[0]->DAMAGE; }
  float handle_damage() const { return axe->colWeap[1]->DAMAGE; }
};

}  // namespace

TEST_F(BattleAxeTest, ThePunchPullsBackThenDrivesAndBurstsOnStepTwentyTwo) {
  auto* hit = ability<BatteAxeHit>(0);
  fire(0);
  ASSERT_TRUE(hit->enabled());
  // Leaves the loop with exactly 21 steps elapsed, so the single release after it is step 22.
  // `Flow` may be null or merely inactive until then; both count as no burst.
  while (hit->maxTime - hit->time < 21) {
    ASSERT_FALSE(hit->Flow && hit->Flow->active_self()) << "step " << hit->maxTime - hit->time;
    release(pd);
  }
  release(pd);  // step 22
  ASSERT_TRUE(hit->Flow);
  EXPECT_TRUE(hit->Flow->active_self());
  EXPECT_NEAR(distance(hit->Flow->transform().position2(), axe->transform().position2()), 0, 0.3f);
  while (hit->enabled()) release(pd);
  EXPECT_FALSE(hit->Flow->active_self()) << "switched off at the ability's end";
}

TEST_F(BattleAxeTest, TheThrownAxeHitsHarderComesBackAndIsCaught) {
  auto* launch = ability<BattleAxeLaunch>(1);
  const float before = foe->CharData->Hp;
  fire(1);
  EXPECT_FALSE(axe->hj->enabled()) << "the axe has left the hand";
  EXPECT_TRUE(launch->Throw);
  EXPECT_FALSE(launch->Return);
  EXPECT_FLOAT_EQ(blade_damage(), 0.155f);
  EXPECT_FLOAT_EQ(handle_damage(), 0.085f);
  EXPECT_TRUE(axe->tele[0]->enabled() && axe->tele[1]->enabled());
  // The recall comes after 25 steps (0.5 s). With the firing step these 23 stay short of it, and
  // the 3 after them go past it.
  release(pd, 23);
  EXPECT_FALSE(launch->Return) << "called back only after 0.5 s";
  release(pd, 3);
  // Near the hand the axe may already be caught by now, which also proves that it was called back.
  EXPECT_TRUE(launch->Return || axe->hj->enabled());
  int steps = 0;
  // The cap of 500 steps (10 s) turns an axe that is never caught into a failed check instead of
  // an endless loop.
  while (launch->enabled() && steps < 500) {
    release(pd);
    ++steps;
  }
  ASSERT_FALSE(launch->enabled()) << "caught";
  EXPECT_TRUE(axe->hj->enabled());
  EXPECT_FALSE(axe->tele[0]->enabled());
  release(pd);  // the held damage is set 0.02 s after the catch
  EXPECT_FLOAT_EQ(blade_damage(), 0.04f);
  EXPECT_FLOAT_EQ(handle_damage(), 0.0075f);
  EXPECT_LE(foe->CharData->Hp, before);
}

TEST_F(BattleAxeTest, ALateCatchLeavesFiftyStepsOfCooldown) {
  auto* launch = ability<BattleAxeLaunch>(1);
  fire(1);
  // Kept away past the ability's end, then let back.
  while (launch->time > -10) {
    // Put back 12 above the hand before each step, so no catch can happen and `time` runs below
    // zero while the ability stays on.
    axe->Rb->set_position(axe->rbAttached->position() + Vec2{0, 12});
    release(pd);
    // Once the time is used up, the cooldown is held at 50 steps (1 s) instead of running out
    // while the axe is still away.
    EXPECT_TRUE(launch->time > 0 || axe->TimeAbilityActive == 50);
  }
  while (launch->enabled()) release(pd);
  EXPECT_EQ(axe->TimeAbilityActive, 50);
}

TEST_F(BattleAxeTest, TheShockWaveStartsAtTheFirstContactOfTheOutwardFlightOnly) {
  auto* launch = ability<BattleAxeLaunch>(1);
  auto* relay = axe->game_object()->get_component<macheElec>();
  ASSERT_TRUE(relay);
  fire(1);
  ASSERT_TRUE(launch->Flow);
  EXPECT_FALSE(launch->Flow->active_self()) << "no wave without a contact";
  relay->on_collision_enter(Collision2D{});
  EXPECT_TRUE(launch->Flow->active_self());
  EXPECT_NEAR(distance(launch->Flow->transform().position2(), axe->transform().position2()), 0, 1e-4f);
  // Thirty steps outlast the wave and also the 0.5 s recall, so the second contact falls after
  // both.
  release(pd, 30);
  EXPECT_FALSE(launch->Flow->active_self()) << "the wave is over";
  relay->on_collision_enter(Collision2D{});
  EXPECT_FALSE(launch->Flow->active_self()) << "once per throw, and never on the way back";
}

TEST_F(BattleAxeTest, TheWindPushesHarderEveryStep) {
  auto* wind = ability<BattleAxeWind>(2);
  fire(2, {-1, 0});
  ASSERT_TRUE(wind->Flow && wind->Flow->active_self());
  auto* w = wind->Flow->get_component<windEffect>();
  ASSERT_TRUE(w && w->ae);
  // Adding 360 before the remainder makes -180 and 180 the same: -180 gives 180, and 180 gives
  // 540, which leaves 180.
  EXPECT_NEAR(std::fmod(wind->Flow->transform().rotation() + 360, 360.0f), 180, 1) << "along the aim";
  std::vector<float> magnitude;
  for (int k = 1; k <= 10; ++k) {
    release(pd);
    magnitude.push_back(w->ae->force_magnitude());
  }
  // The step the ability fires on may already count as the wind's first.
  const float first = magnitude[0];
  EXPECT_TRUE(std::abs(first + 1 / 7.0f) < 1e-5f || std::abs(first + 2 / 7.0f) < 1e-5f) << first;
  // The force grows by 1/7 a step in the negative direction, so the tenth reading is -10/7 or
  // -11/7, depending on where the first one started.
  for (size_t i = 1; i < magnitude.size(); ++i) EXPECT_NEAR(magnitude[i] - magnitude[i - 1], -1 / 7.0f, 1e-5f);
  EXPECT_FALSE(wind->enabled() && wind->time <= 0);
}

TEST_F(BattleAxeTest, AfterTheWindComesAPunchOrAThrowAfterAThrowAnything) {
  const struct {
    int before;
    std::set<int> next;
  } cases[] = {{0, {0, 1, 2}}, {1, {0, 1, 2}}, {2, {0, 1}}};
  for (const auto& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
      axe->AbilityActive = c.before;
      axe->redraw();
      seen.insert(axe->AbilityActive);
    }
    // Comparing whole sets works both ways: one forbidden draw fails it, and so does a permitted
    // ability that never turns up in 200 draws.
    EXPECT_EQ(seen, c.next) << "after " << c.before;
  }
}

TEST_F(BattleAxeTest, TheBladeColourShowsTheLoadedAbilityAndTheSkinTheFacing) {
  const ColorSheme& palette = battle_axe_palette();
  EXPECT_EQ(axe->sp->color, palette.at(axe->AbilityActive));
  fire(0);
  EXPECT_EQ(axe->sp->color, BattleAxedCont::kUsedTint);
  while (axe->TimeAbilityActive > 0) release(pd);
  EXPECT_EQ(axe->sp->color, palette.at(axe->AbilityActive));
  // The order matters: x = 0 keeps the last facing, so it is tried once after a push to the right
  // and once after a push to the left.
  const struct {
    float x;
    bool left;
  } cases[] = {{1, false}, {0, false}, {-0.4f, true}, {0, true}, {0.2f, false}};
  for (const auto& c : cases) {
    pd->direction = {c.x, 0};
    pd->JoystickTouch = true;
    steps(1);
    EXPECT_EQ(axe->sp->flip_y, c.left) << c.x;
    EXPECT_EQ(axe->spSkin->flip_y, !c.left);
    EXPECT_EQ(axe->spManche->flip_x, c.left);
  }
}
