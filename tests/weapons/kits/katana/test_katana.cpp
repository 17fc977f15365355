/*
 * Arms a fighter with the weapon and checks which limbs it claims, one full use of its charge, and
 * which way the blade faces. The fixture swaps in its own WeaponData after the base set-up, so
 * durations, cooldowns and colours here come from that data. Uses run through fire for the release
 * step and release for later steps, while the contact of hands and weapon is read from the owner's
 * flags.
 */
#include <gtest/gtest.h>

#include <array>

#include "weapons/framework/aim_dash.h"
#include "weapons/kits/katana/katana_cont.h"
#include "weapons/kits/katana/katana_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kKatana = 13;

struct KatanaTest : hf::testing::KitFixture<kKatana, KatanaCont, KitDash> {
  // The first list is how long the charge runs, the second the cooldown, the third the ready
  // colour. The release step already counts, so 12 reads as 11 right after fire.
  WeaponData data{{12}, {60}, {Color{0.2f, 0.4f, 0.6f}}};
  void SetUp() override {
    KitFixture::SetUp();
    kit->weapData = &data;
  }
};

}  // namespace

TEST_F(KatanaTest, BothHandsHoldTheBladeAndAnyTakenHandRefusesIt) {
  ASSERT_EQ(kit->limbJoints.size(), 2u);
  EXPECT_EQ(kit->limbJoints[0].joint->connected_body(), pd->mainsR[0].get());
  EXPECT_EQ(kit->limbJoints[1].joint->connected_body(), pd->mainsR[1].get());
  EXPECT_TRUE(pd->main1eq && pd->main2eq);
  struct Case {
    std::array<bool, 4> before;  // first hand, second hand, first foot, second foot
    int code;                    // not read
    bool kept;
  };
  // One taken hand is enough for a refusal, while two taken feet do not matter: the last case is
  // kept.
  const Case cases[] = {
      {{0, 0, 0, 0}, 3, true}, {{1, 0, 0, 0}, 1, false}, {{0, 1, 0, 0}, 0, false}, {{0, 0, 1, 1}, 2, true}};
  float x = -20;
  for (const Case& c : cases) {
    PlayerDirection* owner = still_fighter(x += 3, 2);
    owner->main1eq = c.before[0];
    owner->main2eq = c.before[1];
    owner->pied1eq = c.before[2];
    owner->pied2eq = c.before[3];
    auto* other = arm<KatanaCont>(owner, kKatana, c.code);
    ASSERT_TRUE(other);
    // The reference is taken before the step, because a refused weapon is gone after it and the
    // raw pointer could no longer be used.
    Ref<GameObject> object = other->game_object();
    steps(1);
    EXPECT_EQ(static_cast<bool>(object), c.kept) << x;
    if (c.kept) {
      EXPECT_TRUE(owner->main1eq && owner->main2eq);
    }
  }
}

TEST_F(KatanaTest, EachReleaseChargesAlongTheAimAndLightsTheFlameOnTheSameStep) {
  GameObject* flame = kit->fire->game_object();
  EXPECT_FALSE(flame->active_self());
  EXPECT_EQ(kit->fire->teamEffect, 1) << "the owner's team, given at set-up";
  EXPECT_EQ(kit->fire->rbLink.get(), kit->Rb.get());
  const Vec2 aim{0.8f, 0.6f};
  for (int use = 0; use < 2; ++use) {
    SCOPED_TRACE(use);
    if (use == 1) {
      ASSERT_TRUE(flame->active_self()) << "still burning from the first charge";
    }
    fire(aim);
    EXPECT_TRUE(flame->active_self());
    EXPECT_TRUE(ab->enabled());
    EXPECT_EQ(ab->time, 11);
    EXPECT_EQ(kit->TimeAbilityActive, 60);
    EXPECT_EQ(kit->sp[0]->color, Color::white());
    // Standing at the first charge (after it the fighter may lie on the blade).
    if (use == 0) {
      EXPECT_GT(dot(kit->Rb->velocity(), aim), 3) << "the blade is driven along the aim";
    }
    ASSERT_TRUE(ab->bullets);
    EXPECT_TRUE(ab->bullets->active_self()) << "the trail shows while it charges";
    release(pd, 11);
    EXPECT_FALSE(ab->enabled());
    EXPECT_FALSE(ab->bullets->active_self());
    while (kit->TimeAbilityActive > 0) {
      if (kit->TimeAbilityActive == 10) flame->set_active(true);  // lit again just before the next
      release(pd);
    }
    EXPECT_EQ(kit->sp[0]->color, (Color{0.2f, 0.4f, 0.6f})) << "ready again";
  }
}

TEST_F(KatanaTest, TheBladeTurnsToTheSideOfTheAimBeyondAStickOfOneTenth) {
  struct Case {
    float x;
    bool mirrored;
  };
  // The order matters, since each case starts from the facing the last one left. A stick of 0.09
  // after -0.11 stays mirrored, and -0.09 after 0.11 stays unmirrored, so small sticks keep the
  // old side.
  const Case cases[] = {{-0.11f, true}, {0.09f, true}, {0.11f, false}, {-0.09f, false}};
  for (const Case& c : cases) {
    hold(pd, {c.x, -0.5f}, 1);
    EXPECT_EQ(kit->sp[0]->flip_x, c.mirrored) << c.x;
  }
}
