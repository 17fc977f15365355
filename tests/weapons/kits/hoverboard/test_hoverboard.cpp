/*
 * Follows the hoverboard between its two stances, held in the hand and ridden under the feet. A
 * release flips the stance, and the switch then takes a number of steps during which switching()
 * is true, so the tests run switch_over() before they look at joints, masses or limits. Energy
 * ties the rest together: it rises while the board is held, falls while it is ridden, and governs
 * the bar, the jet's look and the riding beat.
 */
#include <gtest/gtest.h>

#include "fighter/balance.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/kits/hoverboard/hoverboard_cont.h"
#include "weapons/kits/hoverboard/hoverboard_stance.h"
#include "weapons/kits/hoverboard/hoverboard_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kHoverboard = 48;

struct HoverboardTest : hf::testing::KitFixture<kHoverboard, overBoardCont, obTurbo> {
  overBoardStance* sw() const { return kit->StanceSwitch.get(); }
  // Releases until the stance switch is over; the steps it took.
  int switch_over(int limit = 300) {
    int n = 0;
    // The limit keeps a switch that never ends from hanging the test; callers see it as a return
    // value of 300.
    while (kit->switching() && n < limit) {
      release(pd);
      ++n;
    }
    return n;
  }
  // Expects a board held in the hand, since a release from the ridden stance would send it back
  // instead. A failed ASSERT in here leaves this helper but not the test that called it.
  void mount() {
    fire({1, 0});
    ASSERT_TRUE(kit->stance);
    ASSERT_LT(switch_over(), 300) << "the mount completes";
  }
  Transform& bar() const { return kit->sp[0]->game_object()->transform(); }
};

}  // namespace

TEST_F(HoverboardTest, AReleaseMountsTheBoardUnderTheFeetWithHarderHitsAndTheNextSendsItBackToTheHand) {
  // A copy, not a reference: mounting overwrites these values in the same component, and the end
  // of the test compares them with what was there before.
  const CollisionWeapon held = *kit->colWeap[0];
  const int layer = kit->game_object()->layer();
  ASSERT_TRUE(pd->jambes[0]->enabled());
  mount();
  EXPECT_EQ(kit->hj[0]->connected_body(), pd->PiedsR[0].get());
  EXPECT_EQ(kit->hj[1]->connected_body(), pd->PiedsR[1].get());
  EXPECT_TRUE(kit->hj[0]->enabled() && kit->hj[1]->enabled());
  // The two joints sit at opposite ends of the board, one for each foot.
  EXPECT_EQ(kit->hj[0]->anchor(), (Vec2{0, -1.26f}));
  EXPECT_EQ(kit->hj[1]->anchor(), (Vec2{0, 1.26f}));
  EXPECT_EQ(kit->game_object()->layer(), layer == 12 ? 19 : 18);
  EXPECT_FLOAT_EQ(kit->rbBoard->mass(), 0.5f);
  // Riding switches off the owner's leg and body components; the catch must switch them on again.
  EXPECT_FALSE(pd->jambes[0]->enabled() || pd->jambes[1]->enabled());
  EXPECT_FALSE(pd->corps[0]->enabled() || pd->corps[1]->enabled());
  const CollisionWeapon& ride = *kit->colWeap[0];
  EXPECT_FLOAT_EQ(ride.DAMAGE, 0.08f);
  EXPECT_EQ(ride.chocpowerWeapon, 11);
  EXPECT_EQ(ride.chocpowerTete, 60);
  EXPECT_EQ(ride.chocpowerMember, 60);
  EXPECT_EQ(ride.chocpowerSmallMember, 60);
  ASSERT_TRUE(kit->jet);
  EXPECT_TRUE(kit->jet->active_self());

  cool_down();
  fire({-1, 0});
  EXPECT_FALSE(kit->stance);
  EXPECT_EQ(kit->game_object()->layer(), layer);
  ASSERT_LT(switch_over(), 300) << "caught";
  EXPECT_EQ(kit->hj[0]->connected_body(), pd->mainsR[0].get());
  EXPECT_TRUE(kit->hj[0]->enabled());
  EXPECT_FALSE(kit->hj[1]->enabled()) << "after the first ride it hangs from the first hand alone";
  EXPECT_FLOAT_EQ(kit->rbBoard->mass(), 0.1f);
  EXPECT_TRUE(pd->jambes[0]->enabled() && pd->corps[0]->enabled());
  EXPECT_EQ(kit->colWeap[0]->DAMAGE, held.DAMAGE);
  EXPECT_EQ(kit->colWeap[0]->chocpowerTete, held.chocpowerTete);
  EXPECT_EQ(kit->colWeap[0]->chocpowerWeapon, held.chocpowerWeapon);
  EXPECT_TRUE(kit->droite);
}

TEST_F(HoverboardTest, TheFeetGetTheirHingeLimitsBackWhenTheBoardIsCaught) {
  auto* foot = pd->PiedsR[0]->get_component<HingeJoint2D>();
  ASSERT_TRUE(foot);
  const JointLimits before = foot->limits();
  mount();
  // Both limits at 0 leave the foot's hinge no room to turn during the ride.
  EXPECT_EQ(foot->limits().min, 0);
  EXPECT_EQ(foot->limits().max, 0);
  cool_down();
  fire({-1, 0});
  switch_over();
  EXPECT_EQ(foot->limits().min, before.min);
  EXPECT_EQ(foot->limits().max, before.max);
}

TEST_F(HoverboardTest, HoldingRefillsTheEnergyAndRidingSpendsItAsTheBarShows) {
  struct Case {
    bool ridden;
    float from;
    int steps;
    float to;  // the refill comes after the bounds: held at full, it reads 1.0035 between steps
  };
  // Held, a step adds 0.0035, so 10 steps lead from 0.5 to 0.535. From 0.999 the energy passes 1,
  // is cut to 1 and then gains 0.0035 again. Ridden, it loses 0.003 a step: 0.9 - 20 x 0.003 =
  // 0.84. The ridden case comes last because nothing here dismounts.
  for (Case c : {Case{false, 0.5f, 10, 0.535f}, Case{false, 0.999f, 5, 1.0035f}, Case{true, 0.9f, 20, 0.84f}}) {
    SCOPED_TRACE(c.ridden);
    if (c.ridden && !kit->stance) mount();
    kit->energy = c.from;
    release(pd, c.steps);
    EXPECT_NEAR(kit->energy, c.to, 1e-4f);
    // The bar is drawn before the bounds, from the energy the step begins with.
    release(pd);
    EXPECT_NEAR(bar().local_scale().y, c.to * 1.612903f, 2e-4f);
    EXPECT_EQ(bar().local_scale().x, 0.19f);
    // The bar shifts as it shrinks: at 0.535 by 0.465 x 1.445 = 0.672. The sign follows droite,
    // the side the board is turned to.
    const float y = (1 - c.to) * 1.445f;
    EXPECT_NEAR(bar().local_position().y, kit->droite ? y : -y, 2e-4f);
  }
}

TEST_F(HoverboardTest, TheJetPushesOnlyAboveFivePercentAndFullEnergyLastsAbout317RiddenSteps) {
  mount();
  kit->energy = 1;
  int pushed = 0;
  for (int k = 0; k < 400; ++k) {
    release(pd);
    if (kit->energy > 0.05f) ++pushed;
  }
  // From 1 down to 0.05 at 0.003 a step takes 0.95 / 0.003 = 316.7 steps. The loop runs on to 400
  // so that the jet is spent when its colour is checked.
  EXPECT_NEAR(pushed, 317, 1);
  ASSERT_TRUE(kit->ps);
  EXPECT_EQ(kit->ps->config.start_color, (Color{0.5f, 0.5f, 0.5f, 1})) << "spent: grey";
  EXPECT_FLOAT_EQ(kit->ps->config.start_lifetime_max, 0.2f);
  kit->energy = 0.5f;
  release(pd);
  EXPECT_EQ(kit->ps->config.start_color, (Color{0, 1, 1, 1}));
  EXPECT_FLOAT_EQ(kit->ps->config.start_lifetime_max, 1.3f);
}

// The riding beat counts ridden steps and starts again at every 20th; it stands still while the
// energy is at most 0.01.
TEST_F(HoverboardTest, TheRidingBeatComesEveryTwentyStepsWhileThereIsEnergy) {
  mount();
  kit->energy = 1;
  // Mounting may already have advanced the beat, so the count starts from a known 0.
  kit->time = 0;
  release(pd, 19);
  EXPECT_EQ(kit->time, 19);
  release(pd);
  EXPECT_EQ(kit->time, 0);
  kit->energy = 0.0101f;
  release(pd);
  EXPECT_EQ(kit->time, 1) << "just above 0.01";
  kit->energy = 0.01f;
  release(pd, 5);
  EXPECT_EQ(kit->time, 1);
}

TEST_F(HoverboardTest, AReleaseDuringTheSwitchKeepsTheStanceButRestartsTheTurbo) {
  // The durations 200 and 30 differ so that the time read at the end shows which entry the turbo
  // ran from.
  WeaponData data{{200, 30}, {1}, {Color::white()}};
  kit->weapData = &data;
  fire({1, 0});
  ASSERT_TRUE(kit->switching());
  release(pd);
  // Put far below 30, so that the 30 expected below can only come from a restart.
  ab->time = 3;
  fire({1, 0});
  EXPECT_TRUE(kit->stance) << "still mounting";
  EXPECT_EQ(ab->time, 30) << "the turbo started again";
}

TEST(HoverboardUnit, UnitTowardsIsTheDirectionFromTheSecondPointToTheFirst) {
  struct Case {
    Vec2 a, b, out;
  };
  // (3, 4) has length 5 and gives (0.6, 0.8). Two equal points have no direction, and the answer
  // is then (1, 0), still a unit vector.
  for (Case c : {Case{{3, 4}, {0, 0}, {0.6f, 0.8f}}, Case{{0, 0}, {0, 2}, {0, -1}}, Case{{1, 1}, {1, 1}, {1, 0}}}) {
    const Vec2 u = overBoardStance::unitTowards(c.a, c.b);
    EXPECT_NEAR(u.x, c.out.x, 1e-6f);
    EXPECT_NEAR(u.y, c.out.y, 1e-6f);
  }
}
