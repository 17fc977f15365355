#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "weapons/kits/spear/spear_cont.h"
#include "weapons/kits/spear/spear_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kSpear = 33;
const Color kUsed{0.6f, 0.6f, 0.6f, 1};

struct SpearTest : hf::testing::KitFixture<kSpear, SpearCont, SpearAttack> {
  Vec2 anchor() const { return kit->hj->anchor(); }
  // The anchor after each of the thrust's steps, from the step after the release.
  std::vector<Vec2> thrust(int steps) {
    std::vector<Vec2> out;
    for (int k = 0; k < steps; ++k) {
      release(pd);
      out.push_back(anchor());
    }
    return out;
  }
};

}  // namespace

TEST_F(SpearTest, TheWeakThrustComesRightAfterTheCooldownAndTheStrongOneHundredFiftyStepsLater) {
  const Color weak{0.1f, 0.2f, 0.3f}, strong{0.7f, 0.6f, 0.5f};
  WeaponData data{{80}, {40}, {weak, strong}};
  kit->weapData = &data;
  fire({1, 0});
  EXPECT_EQ(kit->sp[0]->color, kUsed);
  struct Case {
    int steps;  // further steps after the one before
    int left;   // TimeAbilityActive then
    bool weak;
    Color tint;
  };
  for (Case c : {Case{39, 1, true, kUsed}, Case{1, 0, true, weak}, Case{149, -149, true, weak},
                 Case{1, -150, false, strong}, Case{60, -210, false, strong}}) {
    release(pd, c.steps);
    SCOPED_TRACE(c.left);
    EXPECT_EQ(kit->TimeAbilityActive, c.left);
    EXPECT_EQ(kit->weakAttack, c.weak);
    EXPECT_EQ(kit->sp[0]->color, c.tint);
  }
  fire({1, 0});
  EXPECT_TRUE(ab->AbilityMelee) << "the strong thrust fired";
  EXPECT_EQ(ab->NewAnchorSpeed, 0.8f);
  // A push held across the cooldown's end arms on that step; the release on the next fires
  // the weak one.
  release(pd, 38);
  hold(pd, {1, 0}, 2);
  EXPECT_EQ(kit->TimeAbilityActive, 0);
  release(pd);
  EXPECT_EQ(kit->TimeAbilityActive, 40);
  EXPECT_FALSE(ab->AbilityMelee);
  EXPECT_EQ(ab->NewAnchorSpeed, 0.4f);
}

TEST_F(SpearTest, TheAnchorSwingsOutAndBackAlongTheShaftAndIsResetAtSeventySteps) {
  struct Case {
    int wait;        // steps after the cooldown before the release: weak at 0, strong from 150
    float first;     // the anchor's shift on the release step
    float out;       // per step going out
    float farthest;  // where it turns back
    int turn;        // steps after the release at the turn
  };
  // The first thrust shifts by the 0.08 set at creation; later ones by what the previous left.
  const Case cases[] = {{0, 0.08f, 0.4f, 4.08f, 10}, {150, 0.4f, 0.8f, 10.0f, 12}, {0, 0.8f, 0.4f, 4.0f, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.out);
    cool_down();
    release(pd, c.wait);
    fire({1, 0});
    EXPECT_NEAR(anchor().y, c.first, 1e-5f);
    const std::vector<Vec2> a = thrust(80);
    for (const Vec2& p : a) EXPECT_EQ(p.x, 0) << "every anchor write keeps x at 0";
    EXPECT_NEAR(a[0].y - c.first, c.out, 1e-4f);
    // The first turn: the first step that comes back.
    auto top = a.begin();
    while (top + 1 != a.end() && top[1].y > top[0].y) ++top;
    EXPECT_NEAR(top->y, c.farthest, 1e-3f);
    EXPECT_EQ(top - a.begin() + 1, c.turn);
    // Back at two thirds of the out speed, to below -0.32, then out again.
    EXPECT_NEAR(top[0].y - top[1].y, c.out / 1.5f, 1e-4f);
    auto low = top;
    while (low + 1 != a.end() && low[1].y < low[0].y) ++low;
    EXPECT_LT(low->y, -0.32f);
    EXPECT_GT(low->y, -0.32f - c.out / 1.5f - 1e-4f);
    EXPECT_GT(low[1].y, low[0].y);
    EXPECT_NE(a[68], Vec2{}) << "still swinging on step 69";
    for (int k = 69; k < 80; ++k) EXPECT_EQ(a[static_cast<size_t>(k)], Vec2{}) << "reset on step 70, step " << k + 1;
    EXPECT_FALSE(ab->enabled());
  }
}

TEST_F(SpearTest, TheSpearAndTheArmLockTheirTurningFromTheFifthStepToTheSeventieth) {
  fire({1, 0});
  ASSERT_TRUE(ab->bras);
  EXPECT_EQ(ab->bras.get(), pd->BrasR[0].get()) << "the arm of the hand that holds it";
  struct Case {
    int step;
    unsigned constraints;
  };
  int at = 0;
  for (Case c : {Case{4, Constraints::None}, Case{5, Constraints::FreezeRotation}, Case{69, Constraints::FreezeRotation},
                 Case{70, Constraints::None}}) {
    release(pd, c.step - at);
    at = c.step;
    SCOPED_TRACE(c.step);
    EXPECT_EQ(kit->Rb->constraints(), c.constraints);
    EXPECT_EQ(ab->bras->constraints(), c.constraints);
  }
}

TEST_F(SpearTest, OnlyTheWeakThrustHalvesItsOwnersSpeedOnItsSeventhStep) {
  for (bool weak : {true, false}) {
    SCOPED_TRACE(weak);
    cool_down();
    release(pd, weak ? 0 : 150);
    fire({1, 0});
    release(pd, 6);
    const Vec2 v{4, 1};
    pd->rb2->set_velocity(v);
    // The velocities are read before the step's physics moves them. The forward body is the
    // upper torso, the same body as rb2: halved, then half of that again.
    ASSERT_EQ(pd->rb2.get(), pd->AvanceCorps.get());
    ab->fixed_update();
    if (weak) {
      EXPECT_EQ(pd->rb2->velocity(), v * 0.25f);
    } else {
      EXPECT_EQ(pd->rb2->velocity(), v);
    }
    while (ab->enabled()) release(pd);
  }
}
