/*
 * Checks the portal gun's two shots and the passage between the portals they open. A release sends
 * a shot against the aim and switches portalNum, which starts so that the order is 1, 0, 1; the
 * third release therefore takes back the first portal. The second test opens one portal overhead
 * and sends the other through the opponent.
 */
#include <gtest/gtest.h>

#include "fighter/char_hp.h"
#include "weapons/kits/portal_gun/portal_gun_cont.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kPortalGun = 12;

struct PortalGunTest : hf::testing::KitFixture<kPortalGun, PortalGunCont, PortalGunShot> {
  WeaponData data{{7}, {40}, {Color{0.1f, 0.9f, 0.2f}}};
  void SetUp() override {
    KitFixture::SetUp();
    kit->weapData = &data;
  }
  GameObject* shot(int i) { return ab->bullets[static_cast<size_t>(i)]->game_object(); }
};

}  // namespace

TEST_F(PortalGunTest, ReleasesSendTheTwoPortalsInTurnAgainstTheAimAndTheThirdRecallsTheFirst) {
  ASSERT_EQ(ab->bullets.size(), 2u);
  EXPECT_FALSE(shot(0)->active_in_hierarchy());
  EXPECT_FALSE(shot(1)->active_in_hierarchy());
  fire({-1, 0});
  EXPECT_EQ(kit->TimeAbilityActive, 40);
  EXPECT_EQ(kit->sp[0]->color, (Color{0.8f, 0.8f, 0.8f, 1}));
  EXPECT_EQ(ab->time, 7);
  EXPECT_EQ(ab->portalNum, 1) << "the first release sends shot 1";
  EXPECT_TRUE(shot(1)->active_self());
  EXPECT_FALSE(shot(0)->active_self());
  EXPECT_GT(ab->bullets[1]->velocity().x, 5) << "against the aim";
  EXPECT_NEAR(ab->bullets[1]->velocity().y, 0, 0.5f);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(shot(i)->transform().parent(), nullptr) << "let go of the gun";
  EXPECT_EQ(ab->Portals[0]->transform().parent(), nullptr);
  EXPECT_EQ(ab->Portals[0]->playDir.get(), pd);
  // The release step does not shorten this use: time still reads 7 after it, six more steps leave
  // the ability on and the seventh ends it.
  release(pd, 6);
  EXPECT_TRUE(ab->enabled());
  release(pd);
  EXPECT_FALSE(ab->enabled()) << "7 steps";

  cool_down();
  EXPECT_EQ(kit->sp[0]->color, data.colour(0));
  fire({1, 0});
  EXPECT_EQ(ab->portalNum, 0);
  EXPECT_LT(ab->bullets[0]->velocity().x, -5);
  EXPECT_TRUE(shot(1)->active_self()) << "the first portal stays open";
  const float away = ab->bullets[1]->position().x;
  cool_down();
  fire({-1, 0});
  EXPECT_EQ(ab->portalNum, 1);
  // Shot 1 had flown to the right, so a smaller x right after firing means it restarted from the
  // gun.
  EXPECT_LT(ab->bullets[1]->position().x, away - 2) << "recalled to the gun";
}

TEST_F(PortalGunTest, AFighterEnteringOneOpenPortalComesOutOfTheOther) {
  fire({0, -1});  // portal 1 rises above the owner
  release(pd, 60);
  // The exit is noted once, so the 1 m check below relies on the portal staying put from here on.
  const Vec2 exit = ab->bullets[1]->position();
  ASSERT_GT(exit.y, pd->rb->position().y + 3);
  const float hp = foe->CharData->Hp;
  cool_down();
  fire({-1, 0});  // portal 0 crosses the opponent
  bool moved = false;
  // Stops at the first step that finds the opponent by the exit, before it can fall away from it.
  for (int k = 0; k < 30 && !moved; ++k) {
    release(pd);
    moved = (foe->rb->position() - exit).length() < 1;
  }
  EXPECT_TRUE(moved) << "the opponent comes out at " << exit.x << ", " << exit.y;
  EXPECT_LT(foe->CharData->Hp, hp) << "the portal's sting";
}
