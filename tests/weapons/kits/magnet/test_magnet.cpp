/*
 * Drives the magnet kit step by step through its three abilities and checks the magnet's joint,
 * layer, field and colours along the way. The fixture replaces the kit's weapon data with its own,
 * using 20, 30 and 40 steps of use and cooldowns of 101 to 103, so an expected count can be traced
 * to its entry. A test loads an ability, fires it, then advances with release or hold. The firing
 * release is already the first step of the use, so a 20-step throw ends 19 steps later.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "weapons/kits/magnet/magnet_abilities.h"
#include "weapons/kits/magnet/magnet_cont.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kMagnet = 41;

struct MagnetTest : hf::testing::KitFixture<kMagnet, magnetCont, LaunchMagnet> {
  WeaponData data{{20, 30, 40}, {101, 102, 103}, {Color{0.9f, 0, 0}, Color{0, 0.9f, 0}, Color{0, 0, 0.9f}}};
  void SetUp() override {
    KitFixture::SetUp();
    kit->weapData = &data;
  }
  // The cast is unchecked, so the type must match the slot: magnetGrab sits in 1 and
  // polariseMagnet in 2.
  template <class A>
  A* ability(int n) {
    return static_cast<A*>(kit->Abilities[static_cast<size_t>(n)].get());
  }
  void fire_ability(int n, Vec2 aim) {
    kit->AbilityActive = n;
    fire(aim);
  }
};

}  // namespace

TEST_F(MagnetTest, TheBodyShowsTheLoadedAbilityThePolesTheTeamAndBothTurnOverToTheLeft) {
  EXPECT_EQ(kit->spWeap->color, kit->colTeam[1]) << "team 1";
  // One step of cooldown is left, so the next release brings the ready look without waiting out a
  // full cooldown.
  kit->TimeAbilityActive = 1;
  release(pd);
  EXPECT_EQ(kit->sp[0]->color, data.colour(kit->AbilityActive));
  fire_ability(kit->AbilityActive, {-1, 0});
  EXPECT_EQ(kit->sp[0]->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(kit->TimeAbilityActive, 101 + kit->AbilityActive);
  // A tilt of 0.01 to either side is enough to turn the look over, so the sign of x decides and
  // there is no dead zone.
  hold(pd, {-0.01f, 0.5f}, 1);
  EXPECT_TRUE(kit->sp[0]->flip_y);
  EXPECT_TRUE(kit->spWeap->flip_y);
  release(pd);
  EXPECT_TRUE(kit->sp[0]->flip_y) << "a centred stick keeps the look";
  hold(pd, {0.01f, 0.5f}, 1);
  EXPECT_FALSE(kit->sp[0]->flip_y);
}

TEST_F(MagnetTest, AThrowThatMeetsNothingFliesWithItsFieldOffAndReturnsWhenItsTimeIsOver) {
  const int layer = kit->game_object()->layer();
  ASSERT_EQ(layer, 12);
  fire_ability(0, {0, 1});
  EXPECT_FALSE(kit->hj->enabled());
  EXPECT_EQ(kit->game_object()->layer(), 19);
  EXPECT_TRUE(ab->telep->enabled()) << "crosses portals while thrown";
  EXPECT_GT(kit->Rb->velocity().y, 5);
  release(pd, 18);
  EXPECT_FALSE(ab->Contact);
  EXPECT_FALSE(ab->Flow->active_self());
  EXPECT_FALSE(kit->hj->enabled());
  release(pd);
  EXPECT_TRUE(kit->hj->enabled()) << "20 steps";
  EXPECT_FALSE(ab->enabled());
  EXPECT_EQ(kit->game_object()->layer(), 12);
  EXPECT_FALSE(ab->telep->enabled());
  EXPECT_LT((kit->Rb->position() - kit->rbAttached->position()).length(), 0.5f);
}

TEST_F(MagnetTest, AThrownMagnetSticksWhereItStrikesAndStaysWhileItsFieldIsOn) {
  fire_ability(0, {1, 0});
  // With the firing step this makes 19 at most, so the strike has to come before the 20-step throw
  // would end by itself.
  for (int k = 0; k < 18 && !ab->Contact; ++k) release(pd);
  ASSERT_TRUE(ab->Contact) << "the magnet strikes the opponent";
  EXPECT_TRUE(kit->Rb->constraints() & Constraints::FreezeRotation);
  EXPECT_FLOAT_EQ(kit->Rb->linear_drag(), 50);
  EXPECT_TRUE(ab->Flow->active_self());
  // These 30 steps outlast the 20-step use, which shows that a magnet that has struck is held out
  // by its field and not by the throw's time.
  release(pd, 30);
  EXPECT_FALSE(kit->hj->enabled()) << "the field is still on";
  for (int k = 0; k < 400 && !kit->hj->enabled(); ++k) release(pd);
  EXPECT_TRUE(kit->hj->enabled());
  EXPECT_FALSE(ab->Flow->active_self());
  EXPECT_FLOAT_EQ(kit->Rb->linear_drag(), 0);
  EXPECT_FALSE(kit->Rb->constraints() & Constraints::FreezeRotation);
}

TEST_F(MagnetTest, TheGuidedFieldGlidesItsRatioOfTheWayEachStepWhileTheArmPointsAlongTheThrow) {
  auto* glide = ability<magnetGrab>(1);
  glide->ratio = 4;
  fire_ability(1, {1, 0});
  ASSERT_TRUE(glide->Grab);
  EXPECT_EQ(glide->Grab->transform().parent(), nullptr);
  for (int k = 0; k < 5; ++k) {
    // Both points are read before the step because the glide is measured from where the field was:
    // 4 m short of its target, it moves 1 m.
    const Vec3 target = glide->PosGrab->transform().position();
    const Vec3 from = glide->Grab->transform().position();
    release(pd);
    const Vec3 moved = glide->Grab->transform().position() - from;
    EXPECT_NEAR(moved.x, (target.x - from.x) / 4, 1e-3f) << k;
    EXPECT_NEAR(moved.y, (target.y - from.y) / 4, 1e-3f) << k;
  }
  release(pd, 10);
  // The remainder drops whole turns, so a body wound up to 450 degrees still counts as 90.
  EXPECT_NEAR(std::remainder(kit->Rb->rotation() - 90, 360.0f), 0, 5) << "aim angle 0 + 90";
  release(pd, 14);
  EXPECT_FALSE(glide->enabled()) << "30 steps";
}

TEST_F(MagnetTest, ThePolarisedFieldPullsThenPushesAFifthOfASecondAfterItsFirstContact) {
  auto* polar = ability<polariseMagnet>(2);
  fire_ability(2, {1, 0});
  ASSERT_TRUE(polar->Flow);
  EXPECT_TRUE(polar->Flow->active_self());
  EXPECT_TRUE(polar->attract->active_self());
  EXPECT_FALSE(polar->reject->active_self());
  EXPECT_FLOAT_EQ(polar->aef->force_magnitude(), -polar->powerMagn);
  EXPECT_EQ(polar->spChamp->color, polar->colCh[0]);
  EXPECT_EQ(polar->Flow->transform().local_position().y, -0.22f);
  polar->on_collision_enter(Collision2D{});
  polar->on_collision_enter(Collision2D{});  // only the first of a use counts
  // Nine steps after the contact the force still pulls (negative); the tenth, at 0.02 s a step,
  // turns it to a push.
  release(pd, 9);
  EXPECT_FLOAT_EQ(polar->aef->force_magnitude(), -polar->powerMagn);
  release(pd);
  EXPECT_FLOAT_EQ(polar->aef->force_magnitude(), polar->powerMagn) << "0.2 s";
  EXPECT_EQ(polar->spChamp->color, polar->colCh[1]);
  EXPECT_FALSE(polar->attract->active_self());
  EXPECT_TRUE(polar->reject->active_self());
  for (int k = 0; k < 40 && polar->enabled(); ++k) release(pd);
  EXPECT_FALSE(polar->Flow->active_self()) << "off at the end of the use";
}
