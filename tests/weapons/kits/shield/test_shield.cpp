/*
 * Checks the shield's three abilities: 0 grows the shield and pushes it, 1 throws it and pulls it
 * back, 2 is a charge. fire_ability writes kit->AbilityActive right before the release, because
 * the end of a cooldown may load another ability. Growth and throw change such things as scale,
 * drag, mass, layer and constraints, so their tests run them to the end to see these restored. The
 * release step does not count for these two: after fire their timers still hold the full duration.
 */
#include <gtest/gtest.h>

#include "weapons/framework/aim_dash.h"
#include "weapons/kits/shield/shield_cont.h"
#include "weapons/kits/shield/shield_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kShield = 45;

struct ShieldTest : hf::testing::KitFixture<kShield, ShieldCont, ShieldGrow> {
  ShieldLaunch* launch = nullptr;
  KitDash* charge = nullptr;
  // By ability number the durations are 60, 80 and 10 steps and the cooldowns 40, 50 and 30. No
  // colours are given, as the tints checked here come from shield_palette().
  WeaponData data{{60, 80, 10}, {40, 50, 30}, {}};
  void SetUp() override {
    KitFixture::SetUp();
    // The base SetUp's fatal failure does not end this function by itself, and kit may be unusable
    // after it.
    if (HasFatalFailure()) return;
    launch = kit->game_object()->get_component<ShieldLaunch>();
    charge = kit->game_object()->get_component<KitDash>();
    ASSERT_TRUE(launch && charge);
    kit->weapData = &data;
  }
  void fire_ability(int n, Vec2 aim = {1, 0}) {
    kit->AbilityActive = n;
    fire(aim);
  }
  Rigidbody2D* hand() const { return kit->rbAttached.get(); }
};

}  // namespace

TEST_F(ShieldTest, EachAbilityIsShownByItsTintAndFiredByTheRelease) {
  struct Case {
    int ability;
    Color colour;
    int cooldown;
  };
  const Case cases[] = {{0, {1, 0.8f, 0.2f, 1}, 40}, {1, {0.3f, 0.85f, 1, 1}, 50}, {2, {1, 0.35f, 0.3f, 1}, 30}};
  // The order is that of the ability numbers, so abilities[n] is the one that AbilityActive == n
  // must start.
  KitAbility* abilities[] = {ab, launch, charge};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ability);
    kit->AbilityActive = c.ability;
    kit->TimeAbilityActive = 1;
    // This step ends the cooldown and may load a different ability, so the tint is compared with
    // the current one; fire_ability then sets the wanted one.
    release(pd);
    EXPECT_EQ(kit->sp[0]->color, shield_palette().at(kit->AbilityActive));
    fire_ability(c.ability);
    EXPECT_EQ(kit->TimeAbilityActive, c.cooldown);
    EXPECT_EQ(kit->sp[0]->color, Color::white());
    for (int n = 0; n < 3; ++n) EXPECT_EQ(abilities[n]->enabled(), n == c.ability) << n;
    while (abilities[c.ability]->enabled()) release(pd);
    // The ability is waited out as well as the cooldown: growth runs 60 steps against a cooldown
    // of 40, and one still running would fail the next case's check that a single ability is
    // enabled.
    cool_down();
  }
  // Pins the palette's colours themselves, since the loop compares the shield only with the
  // palette.
  for (const Case& c : cases) EXPECT_EQ(shield_palette().at(c.ability), c.colour);
}

TEST_F(ShieldTest, AGrownShieldLocksTheArmAndIsPushedFortyNineStepsThenRestoresAll) {
  Rigidbody2D* arm = pd->BrasR[0].get();
  ASSERT_EQ(hand(), pd->mainsR[0].get());
  const Vec3 scale = kit->transform().local_scale();
  const float drag = kit->Rb->linear_drag();
  // A flag set beforehand shows that growth adds FreezeRotation to what is there and later brings
  // back the old value instead of clearing everything.
  arm->set_constraints(Constraints::FreezePositionX);  // kept through the growth
  fire_ability(0);
  EXPECT_EQ(kit->transform().local_scale().x, scale.x * shield_tuning::kExpandRatio);
  EXPECT_EQ(kit->Rb->linear_drag(), 10000);
  for (Rigidbody2D* b : {kit->Rb.get(), hand(), arm, pd->AvanceCorps.get()})
    EXPECT_TRUE(b->constraints() & Constraints::FreezeRotation) << b->game_object()->name();
  // Pushed while TotalTime - 50 < time: 49 steps from the step after the release.
  EXPECT_EQ(ab->TotalTime, 60);
  int pushed = 0;
  for (int k = 0; k < 60 && ab->enabled(); ++k) {
    // The count is worked out from the timer. It starts at 60, so before - 1 runs from 59 down and
    // is last above 10 when before is 12, which makes 49 steps. The growth ends on the 60th step,
    // just within the loop's bound.
    const int before = ab->time;
    release(pd);
    pushed += before - 1 > 60 - 50;
  }
  EXPECT_EQ(pushed, 49);
  EXPECT_FALSE(ab->enabled());
  EXPECT_EQ(kit->transform().local_scale(), scale);
  EXPECT_EQ(kit->Rb->linear_drag(), drag);
  EXPECT_EQ(arm->constraints(), Constraints::FreezePositionX);
  for (Rigidbody2D* b : {kit->Rb.get(), hand(), pd->AvanceCorps.get()}) EXPECT_EQ(b->constraints(), Constraints::None);
}

TEST_F(ShieldTest, AGrownShieldCarriesTheFighterAlongTheAimWhileItIsPushed) {
  // Both positions are kept, as the shield could move without taking the body along.
  const Vec2 at = kit->Rb->position(), body = pd->AvanceCorps->position();
  fire_ability(0, {1, 0});
  release(pd, 20);
  EXPECT_GT(kit->Rb->position().x - at.x, 0.5f);
  EXPECT_GT(pd->AvanceCorps->position().x - body.x, 0.5f);
}

TEST_F(ShieldTest, AThrownShieldFliesFreeThenIsPulledBackAndCaught) {
  fire_ability(1, {1, 0});
  EXPECT_FALSE(kit->hj->enabled());
  EXPECT_EQ(kit->Rb->mass(), shield_tuning::kFlightMass);
  EXPECT_EQ(kit->game_object()->layer(), 19) << "team 1's wall-colliding layer";
  EXPECT_TRUE(launch->telep->enabled());
  EXPECT_GT(kit->Rb->velocity().x, 5) << "thrown along the aim";
  // No pull before the 50th step after the release: the distance is first taken then.
  launch->distance = -1;
  release(pd, 49);
  // A real distance is not negative, so finding -1 still there proves that none has been taken
  // yet.
  EXPECT_EQ(launch->distance, -1);
  EXPECT_TRUE(launch->enabled());
  release(pd);
  EXPECT_GE(launch->distance, 0);
  while (launch->enabled()) release(pd);
  EXPECT_TRUE(kit->hj->enabled());
  EXPECT_FALSE(launch->telep->enabled());
  EXPECT_EQ(kit->game_object()->layer(), 12);
  EXPECT_EQ(kit->Rb->mass(), 0.1f);
  // The throw may end in two ways: its 80 steps run out, or the returning shield comes closer than
  // 15.
  EXPECT_TRUE(launch->time <= 0 || launch->distance < 15);
}

TEST_F(ShieldTest, AThrowShorterThanFiftyStepsIsNeverPulledAndJumpsBackToTheHand) {
  // The kit reads data through a pointer, so this shortens the throw even after SetUp. With 30
  // steps it ends before the 50th, on which the pull would begin.
  data.ActiveDuration[1] = 30;
  fire_ability(1, {0.6f, 0.8f});
  launch->distance = -1;
  release(pd, 29);
  EXPECT_TRUE(launch->enabled());
  release(pd);
  EXPECT_FALSE(launch->enabled());
  EXPECT_EQ(launch->distance, -1) << "never pulled";
  // No pull brought the shield here, so the end of the throw must itself put it back at the hand.
  EXPECT_LT((kit->Rb->position() - hand()->position()).length(), 0.05f);
}
