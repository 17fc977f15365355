/*
 * Drives an axe kit through arming, firing and cooling down, then checks how a kit claims body
 * slots and binds to a limb. The fixture arms one fighter and points the axe at timing data of its
 * own. hold() and release() set the stick and also run physics steps, so the numbers passed to
 * them are step counts that the expectations rely on. The ability's enabled flag tells whether it
 * has fired.
 */
#include <gtest/gtest.h>

#include "weapons/kits/axe/axe_cont.h"
#include "weapons/kits/axe/axe_explosion.h"
#include "weapons/kits/axe/axe_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kAxe = 2;

// The kit life cycle, on the axe (the cycle of every kit; the axe adds only its tint and swing).
struct LifeCycleTest : hf::testing::WeaponFixture {
  PlayerDirection* pd = nullptr;
  AxeCont* axe = nullptr;
  AxeExplosion* ability = nullptr;
  // The ability lasts 12 steps, the cooldown 30, and the ready tint is red. The axe keeps a
  // pointer to this, so it must live as long as the fixture.
  WeaponData data{{12}, {30}, {Color{1, 0, 0}}};

  void SetUp() override {
    WeaponFixture::SetUp();
    auto armed = armed_beside_opponent<AxeCont>(kAxe);
    pd = armed.owner;
    axe = armed.kit;
    ASSERT_TRUE(axe);
    axe->weapData = &data;
    ability = axe->game_object()->get_component<AxeExplosion>();
  }
  bool fired() const { return ability->enabled(); }
};

}  // namespace

TEST_F(LifeCycleTest, ArmsAtSquaredLength02AndFiresOnTheFirstStepAtRest) {
  for (float x : {0.0f, 0.3f, 0.4358f, 0.4416f, 0.44721f}) {  // squared lengths 0, 0.09, 0.19, 0.195, 0.19999
    hold(pd, {x, 0}, 5);
    EXPECT_FALSE(axe->AbilityEnabled) << x;
  }
  release(pd);
  EXPECT_FALSE(fired());
  hold(pd, {0.44f, 0.08f}, 1);  // exactly 0.2 in single precision
  EXPECT_TRUE(axe->AbilityEnabled);
  // Once armed, the kit stays armed while the stick moves back in; neither a short push nor a
  // touched centre sets it off.
  hold(pd, {0.01f, 0}, 3);
  EXPECT_FALSE(fired()) << "a stick near the centre is not at rest";
  hold(pd, {}, 2);
  EXPECT_FALSE(fired()) << "a touched stick at the centre does not fire";
  release(pd);
  EXPECT_TRUE(fired());
  EXPECT_FALSE(axe->AbilityEnabled);
  EXPECT_EQ(axe->TimeAbilityActive, 30);
  EXPECT_EQ(axe->TimeAbilityActiveMax, 30);
  EXPECT_EQ(ability->time, 12);
}

TEST_F(LifeCycleTest, TheAbilityRunsItsDurationAndTheCooldownBlocksUntilItEnds) {
  hold(pd, {1, 0}, 2);
  release(pd);
  ASSERT_TRUE(fired());
  int ran = 0;
  // Each pass runs one step, so ran counts the steps on which the ability was still enabled; the
  // limit of 100 ends the loop if it never stops.
  while (fired() && ran < 100) {
    release(pd);
    ++ran;
  }
  EXPECT_EQ(ran, 12) << "ActiveDuration steps after the firing step";
  EXPECT_EQ(axe->sp->color, AxeCont::kUsedTint);
  // A push and release during the cooldown does nothing.
  hold(pd, {1, 0}, 3);
  EXPECT_FALSE(axe->AbilityEnabled);
  release(pd);
  EXPECT_FALSE(fired());
  // Held across the end of the cooldown, the stick arms on the first ready step.
  while (axe->TimeAbilityActive > 1) hold(pd, {0, 1}, 1);
  EXPECT_FALSE(axe->AbilityEnabled);
  // Of the 30 cooldown steps, 12 went on the ability, 4 on the push and release without effect and
  // 13 on the loop above. This is the 30th: the count reaches 0 and the stick arms within the same
  // step.
  hold(pd, {0, 1}, 1);
  EXPECT_EQ(axe->TimeAbilityActive, 0);
  EXPECT_TRUE(axe->AbilityEnabled);
  EXPECT_EQ(axe->sp->color, data.col[0]) << "the ready tint is back";
  release(pd);
  EXPECT_TRUE(fired());
}

TEST_F(LifeCycleTest, NothingArmsOrFiresDuringTheStartDelay) {
  // A fresh fighter is needed because the kit from SetUp is already past its start delay.
  PlayerDirection* late = still_fighter(6, 1);
  auto* kit = arm<AxeCont>(late, kAxe);
  // Pushes and releases through the first 96 steps fire nothing.
  for (int i = 0; i < 96; i += 4) {
    hold(late, {1, 0}, 2);
    release(late, 2);
  }
  EXPECT_FALSE(kit->AbilityEnabled);
  EXPECT_FALSE(kit->game_object()->get_component<AxeExplosion>()->enabled());
  // Held from then on, the stick arms on the 100th step of the kit's life (2 s), not before.
  hold(late, {1, 0}, 3);
  EXPECT_FALSE(kit->AbilityEnabled) << "99 steps";
  hold(late, {1, 0}, 1);
  EXPECT_TRUE(kit->AbilityEnabled) << "100 steps";
}

TEST_F(LifeCycleTest, BodySlotsAreClaimedOnceAndATakenSlotRemovesTheKit) {
  PlayerDirection* f = still_fighter(6, 0);
  auto* first = arm<AxeCont>(f, kAxe, 0);
  EXPECT_TRUE(f->main1eq);
  // A refused kit's object is gone after the next step; a Ref then tests false, where a raw
  // pointer would dangle.
  Ref<GameObject> second = arm<AxeCont>(f, kAxe, 0)->game_object();
  Ref<GameObject> on_foot = arm<AxeCont>(f, kAxe, 2)->game_object();
  Ref<GameObject> second_foot = arm<AxeCont>(f, kAxe, 2)->game_object();
  EXPECT_TRUE(f->pied1eq);
  steps(1);
  EXPECT_FALSE(second) << "a second kit on the first hand";
  EXPECT_TRUE(on_foot) << "a kit on the first foot beside the hand's";
  EXPECT_FALSE(second_foot);
  EXPECT_TRUE(first->game_object());
  // The refused kits must not spill over to the other hand or foot.
  EXPECT_FALSE(f->main2eq || f->pied2eq);

  PlayerDirection* g = still_fighter(12, 0);
  arm<AxeCont>(g, kAxe, 4);
  EXPECT_TRUE(g->main1eq && g->main2eq) << "code 4 claims both hands";
  arm<AxeCont>(g, kAxe, 5);
  EXPECT_TRUE(g->pied1eq && g->pied2eq) << "code 5 claims both feet";
  Ref<GameObject> odd = arm<AxeCont>(g, kAxe, 7)->game_object();
  Ref<GameObject> hand2 = arm<AxeCont>(g, kAxe, 1)->game_object();
  steps(1);
  EXPECT_FALSE(odd);
  EXPECT_FALSE(hand2);
}

TEST_F(LifeCycleTest, BindingPutsTheKitOnItsTeamsLayerAtTheLimbAndHangsItOnTheLimb) {
  for (int t = 0; t < 4; ++t) {
    PlayerDirection* f = still_fighter(6 + 4 * t, t);
    auto* kit = arm<AxeCont>(f, kAxe);
    EXPECT_EQ(kit->game_object()->layer(), layers::kTeamWeapon[t]);
    EXPECT_EQ(kit->numTeam, t);
    EXPECT_EQ(kit->hj->connected_body(), f->mainsR[0].get());
    EXPECT_EQ(kit->rbAttached.get(), f->mainsR[0].get());
    EXPECT_EQ(kit->colWeap[0]->PlayerBout2.get(), f);
    EXPECT_EQ(kit->colWeap[0]->teamEffect, t);
    EXPECT_EQ(kit->transform().position2(), f->mainsR[0]->position());
  }
}
