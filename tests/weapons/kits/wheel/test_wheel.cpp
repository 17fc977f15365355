/*
 * Checks a pair of wheels that a release turns into a ride and the next release turns back.
 * Mounting moves the second wheel from foot to hand, switches off the boots and several body
 * colliders, and welds the rider a few steps later; dismounting undoes this. Further tests cover
 * the turbo, which spends a charge that returns after five seconds, the motor speed on sloping
 * ground, and the ray that reads the slope.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fighter/balance.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/kits/wheel/wheel_cont.h"
#include "weapons/kits/wheel/wheel_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kWheel = 47;

struct WheelTest : hf::testing::KitFixture<kWheel, wheelCont, wheelAbility> {
  // Counts the joints that still exist; entries whose joint is gone stay in the list as null, so
  // its size says nothing about this.
  int welds() const {
    int n = 0;
    for (auto& j : ab->fj) n += j ? 1 : 0;
    return n;
  }
};

}  // namespace

TEST_F(WheelTest, EachReleaseTogglesRidingTheSecondWheelGoesToTheHandAndTheRiderIsWelded) {
  ASSERT_EQ(kit->hj[1]->connected_body(), pd->PiedsR[1].get());
  // A second round proves that dismounting restored everything the mount relies on.
  for (int ride = 1; ride <= 2; ++ride) {
    SCOPED_TRACE(ride);
    fire({1, 0});
    EXPECT_TRUE(kit->mode);
    EXPECT_EQ(kit->hj[1]->connected_body(), pd->mainsR[0].get());
    EXPECT_FALSE(kit->bootPied[0]->enabled() || kit->bootPied[1]->enabled());
    EXPECT_FALSE(pd->pieds[0]->enabled() || pd->corps[0]->enabled() || pd->jambes[0]->enabled());
    EXPECT_EQ(pd->tete->constraints() & Constraints::FreezeRotation, Constraints::FreezeRotation);
    // The welds come 0.06 s after the mount: on the third step counting the release step.
    release(pd);
    EXPECT_EQ(welds(), 0);
    release(pd);
    EXPECT_EQ(welds(), 4);
    // The head's rotation is frozen only to bridge the gap until the welds hold the rider.
    EXPECT_EQ(pd->tete->constraints() & Constraints::FreezeRotation, 0u);
    EXPECT_EQ(pd->stunBras, 50);
    cool_down();
    release(pd, 40);
    EXPECT_TRUE(kit->mode) << "the ride outlasts the ability";
    fire({1, 0});
    EXPECT_FALSE(kit->mode);
    EXPECT_EQ(kit->hj[1]->connected_body(), pd->PiedsR[1].get());
    release(pd);
    EXPECT_EQ(welds(), 0);
    // 4 entries after the first ride and 8 after the second, with no live weld among them.
    EXPECT_EQ(ab->fj.size(), static_cast<size_t>(4 * ride)) << "the entries of every ride stay";
    EXPECT_TRUE(kit->bootPied[0]->enabled() && pd->pieds[0]->enabled() && pd->corps[0]->enabled());
    cool_down();
  }
}

TEST_F(WheelTest, TheTurboComesWithTheChargeAndTheChargeComesBackFiveSecondsLater) {
  WeaponData data{{30}, {10}, {Color::white()}};
  kit->weapData = &data;
  ASSERT_TRUE(kit->shield);
  fire({1, 0});
  EXPECT_EQ(ab->turboMoto, 40);
  EXPECT_FALSE(kit->shield);
  EXPECT_FALSE(kit->spShield[0]->game_object()->active_self());
  ASSERT_TRUE(ab->champ1 && ab->champ2);
  EXPECT_TRUE(ab->champ1->active_self());
  cool_down();
  fire({1, 0});  // without the charge: the mode still toggles, with no turbo
  EXPECT_FALSE(kit->mode);
  EXPECT_EQ(ab->turboRollers, 0);
  release(pd, 30);
  EXPECT_EQ(ab->turboMoto, 0) << "the turbo stops with the ability";
  // 5 s after the first release, counting the release step as the first of its 250.
  int waited = 10 + 2 + 30;
  while (!kit->shield && waited < 400) {
    release(pd);
    ++waited;
  }
  // 249 further steps plus the release step make 250, which at 0.02 s each is 5 s.
  EXPECT_EQ(waited, 249);
  EXPECT_TRUE(kit->spShield[1]->game_object()->active_self());
  // The second release dismounted, so this one mounts again and the returned charge shows in
  // turboMoto.
  fire({1, 0});
  EXPECT_EQ(ab->turboMoto, 40);
}

TEST_F(WheelTest, TheMotorsTurnWithTheAimCorrectedForTheGroundsSlope) {
  struct Case {
    Vec2 ground;  // solDir
    Vec2 aim;
    float speed;  // degrees per second: the aim's x turned by the slope, x 1500
  };
  const float c30 = std::cos(0.5235988f), s30 = std::sin(0.5235988f);
  // The expected speed is 1500 x (aim.x x ground.x - aim.y x ground.y): on the 30 degree slope,
  // aiming straight up gives -1500 x 0.5 = -750. The zero ground of the first case counts as no
  // slope, so 0.5 x 1500 = 750 and not 0.
  for (Case c : {Case{{0, 0}, {0.5f, 0.5f}, 750}, Case{{1, 0}, {-1, 0}, -1500},
                 Case{{c30, s30}, {1, 0}, 1500 * c30}, Case{{c30, s30}, {0, 1}, -1500 * s30}}) {
    kit->solDir = c.ground;
    hold(pd, c.aim, 1);
    for (auto& h : kit->hj) EXPECT_NEAR(h->motor_speed(), c.speed, 0.1f) << c.aim.x << "," << c.aim.y;
    EXPECT_EQ(kit->hj[0]->max_motor_torque(), wheel_tuning::kTorque);
  }
}

TEST_F(WheelTest, TheGroundCheckReadsTheSlopeUnderTheRiderOrFlatGroundWhenItMisses) {
  EXPECT_EQ(wheelAbility::traceRay({0, 100}, {5, 0}), (Vec2{1, 0})) << "nothing there";
  // Straight down onto the flat map: the normal (0, 1) turned by -90 degrees.
  const Vec2 flat = wheelAbility::traceRay({0, 1.5f}, {0, -5});
  EXPECT_NEAR(flat.x, 1, 1e-4f);
  EXPECT_NEAR(flat.y, 0, 1e-4f);
  for (auto& c : kit->colWeap) {
    ASSERT_TRUE(c->impact);
    EXPECT_EQ(c->impact->force_magnitude(), 1050);
    EXPECT_FLOAT_EQ(c->impact->game_object()->get_component<CircleCollider2D>()->radius(), 1.5f);
  }
}
