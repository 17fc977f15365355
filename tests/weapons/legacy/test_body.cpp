/*
 * Drives the staff, the boot and the rocket gloves step by step and reads their public counters,
 * colours and enabled flags. Each weapon has a fixture struct that mounts it in SetUp; before
 * firing, a test rests 101 steps so that the weapon can arm. The counters fall by one a step, so
 * checks often come in pairs: the last count at which a state still holds, then one step later,
 * when it has changed. Contacts are not waited for: the tests call the collision handlers
 * themselves, which fixes the step at which a hit happens.
 */
#include <gtest/gtest.h>

#include "core/names.h"
#include "fighter/balance.h"
#include "fighter/char_hp.h"
#include "platform/physics/effector.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/legacy/baton.h"
#include "weapons/legacy/boot.h"
#include "weapons/legacy/gauntlet.h"
#include "weapons/legacy/legacy_fixture.h"

using namespace hf;
using hf::testing::LegacyFixture;

namespace {

// Tests one bit of the constraint mask, so other constraints set on the same body do not affect
// the answer.
bool frozen(const Rigidbody2D* rb) { return (rb->constraints() & Constraints::FreezeRotation) != 0; }

// ---- staff ----

struct StaffTest : LegacyFixture<baton> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("staff", 0);
  }
  float length() const { return script->transform().local_scale().x; }
};

// The release sets the count to 200 and already grows the staff once, so count 131 is the end of
// the 70th growth step. Count 130 is the first that shrinks. The flag abilityElarg is still set at
// 121 and clears at 120, where length, damage, head push, rotation and layer must all be back at
// their starting values.
TEST_F(StaffTest, TheStretchGrowsSeventyStepsHittingHarderThenShrinksBackTo501) {
  rest(101);
  const float damage = script->dataWeapon->DAMAGE, head = script->dataWeapon->chocpowerTete;
  const int layer = script->game_object()->layer();
  fire({1, 0});
  EXPECT_EQ(script->Cooldown, 200);
  EXPECT_EQ(script->ImageIsReady->color, (Color{0.7f, 0.7f, 0.7f, 1}));
  EXPECT_TRUE(frozen(script->sk.rb.get()));
  EXPECT_EQ(script->game_object()->layer(), layer == 9 ? 18 : 19);
  while (script->Cooldown > 131) rest(1);
  // Each growth step adds 0.1 to the length, 0.0005 to the damage and 0.5 to the head push;
  // the steps the ground stops it (at most a few of the 70) add nothing.
  const float grown = (length() - 5.01f) / 0.1f;
  EXPECT_GE(grown, 60);
  EXPECT_LE(grown, 70.001f);
  EXPECT_NEAR((script->dataWeapon->DAMAGE - damage) / 0.0005f, grown, 0.05f);
  EXPECT_NEAR((script->dataWeapon->chocpowerTete - head) / 0.5f, grown, 0.05f);
  const float longest = length();
  rest(1);
  EXPECT_LT(length(), longest);  // shrinking
  while (script->Cooldown > 121) rest(1);
  EXPECT_TRUE(script->abilityElarg);
  rest(1);
  EXPECT_FALSE(script->abilityElarg);
  EXPECT_FLOAT_EQ(length(), 5.01f);
  EXPECT_FLOAT_EQ(script->dataWeapon->DAMAGE, damage);
  EXPECT_FLOAT_EQ(script->dataWeapon->chocpowerTete, head);
  EXPECT_FALSE(frozen(script->sk.rb.get()));
  EXPECT_EQ(script->game_object()->layer(), layer);
}

// The joint's anchor slides along the staff while it grows; the hand end stays where it was, so
// the staff is back in the hand once the stretch is over.
TEST_F(StaffTest, TheStaffIsBackInTheHandAfterAStretch) {
  rest(101);
  for (Vec2 aim : {Vec2{1, 0}, Vec2{0.6f, -0.8f}}) {
    fire(aim);
    rest(150);
    EXPECT_LT((script->sk.rb->position() - pd->mainsR[0]->position()).length(), 0.2f) << aim.x;
  }
}

// The handler is called by hand with the opponent's head as the object hit. The length must then
// stay the same until impact clears.
TEST_F(StaffTest, AHitStopsTheGrowthForAFifthOfASecond) {
  rest(101);
  fire({1, 0});
  Collision2D hit;
  hit.game_object = opponent->tete->game_object();
  ASSERT_TRUE(hit.game_object->compare_tag(strings::kTagHead));
  script->on_collision_stay(hit);
  const float held = length();
  rest(5);
  EXPECT_FLOAT_EQ(length(), held);
  int waited = 5;
  // The limit of 50 keeps a flag that never clears from hanging the test; the count check below
  // then fails instead.
  while (script->impact && waited < 50) {
    rest(1);
    ++waited;
  }
  EXPECT_EQ(waited, 10);  // 0.2 s
  rest(1);
  EXPECT_GT(length(), held);
}

// ---- boot ----

struct BootTest : LegacyFixture<Boot> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("boot", 0);
  }
  // True only when foot, torso and leg are all enabled, so one disabled part is enough to make it
  // false.
  bool balance() const { return pd->pieds[0]->enabled() && pd->corps[0]->enabled() && pd->jambes[0]->enabled(); }
};

TEST_F(BootTest, IsWornOnTheFootAndSetsItsLegsAndBlast) {
  EXPECT_EQ(script->get_component<HingeJoint2D>()->connected_body(), pd->PiedsR[0].get());
  rest(1);
  EXPECT_FLOAT_EQ(pd->jambes[0]->revSpeed, 2000);
  EXPECT_FLOAT_EQ(script->KnockBack->force_magnitude(), 1045);
  EXPECT_FLOAT_EQ(script->KnockBackTaille->radius(), 1.61f);
}

// With GoOn cleared by hand and no contact reported, only the reload can restore the balance. It
// is still off at count 1 and returns on the step that brings the count to 0.
TEST_F(BootTest, AKickThatTouchesNothingKeepsTheBalanceOffUntilTheReloadEnds) {
  rest(101);
  fire({1, 0});
  EXPECT_EQ(script->Cooldown, 180);
  EXPECT_TRUE(script->GoOn);
  EXPECT_FALSE(balance());
  script->GoOn = false;  // as if it touched nothing: no contact ends it
  while (script->Cooldown > 1) rest(1);
  EXPECT_FALSE(balance());
  rest(1);
  EXPECT_TRUE(balance());
}

TEST_F(BootTest, TheFirstContactOfAKickExplodesAndGivesTheBalanceBack) {
  rest(101);
  fire({1, 0});
  // An empty collision is enough: the kick ends whatever it touched, so the handler must cope with
  // a contact that names no object.
  script->on_collision_enter(Collision2D{});
  EXPECT_FALSE(script->GoOn);
  EXPECT_TRUE(script->ExplosionYoyo->active_self());
  EXPECT_TRUE(balance());
}

// Covers both ways the balance can return: the contact, and the end of the reload. The loop runs
// on to count -1 so that it passes count 0, where a living fighter would get it back.
TEST_F(BootTest, ADeadFighterGetsNoBalanceBack) {
  rest(101);
  fire({1, 0});
  pd->CharData->Hp = -1;
  script->on_collision_enter(Collision2D{});
  EXPECT_FALSE(balance());
  while (script->Cooldown > -1) rest(1);
  EXPECT_FALSE(balance());
}

// ---- rocket gloves ----

struct GlovesTest : LegacyFixture<Gauntlet> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("rocket-gloves", 0);
  }
};

TEST_F(GlovesTest, TheGlovesFlyThenLaunchTheirJetsAndComeBack) {
  rest(101);
  EXPECT_FLOAT_EQ(script->KnockBack->force_magnitude(), 1060);
  EXPECT_FLOAT_EQ(script->KnockBackTaille->radius(), 1.1f);
  fire({1, 0});
  EXPECT_EQ(script->Cooldown, 239);
  EXPECT_EQ(script->UltTime, 149);  // counted once in the release step
  EXPECT_EQ(script->imageGant->color, Color::white());
  EXPECT_TRUE(script->Propulse1->active_self());
  // Pushes upwards while the gloves fly: the stored aim must stay (1, 0), because the jets
  // launched later depend on it.
  stick({0, 1}, true, 10);  // a push during the flight is not remembered
  EXPECT_EQ(script->sk.Power, (Vec2{1, 0}));
  EXPECT_TRUE(script->Propulse2->active_self());
  while (script->UltTime > 120) rest(1);
  EXPECT_FALSE(script->PunchJet1->active_self());
  rest(1);  // 119
  EXPECT_TRUE(script->PunchJet1->active_self());
  EXPECT_TRUE(script->PunchJet2->active_self());
  EXPECT_FALSE(script->imageGant->enabled());
  EXPECT_FALSE(script->autreImageGant->enabled());
  EXPECT_FALSE(script->Propulse1->active_self());
  // The difference is wrapped before comparing, so that 90 and -270 degrees count as the same
  // heading.
  EXPECT_NEAR(wrap_degrees_signed(script->PunchJet1->transform().rotation() - 90), 0, 0.01f);
  EXPECT_GT(script->PunchJet1->get_component<Rigidbody2D>()->velocity().x, 10);
  while (script->UltTime > 110) rest(1);
  EXPECT_EQ(script->imageGant->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  while (script->UltTime > 80) rest(1);
  EXPECT_TRUE(script->imageGant->enabled());
  EXPECT_TRUE(script->autreImageGant->enabled());
}

// The stick is held during the whole reload, so arming early would show. The release leaves the
// count at 239, and 238 steps bring it to 1; the next step is the first that may arm.
TEST_F(GlovesTest, ArmableAgain238StepsAfterARelease) {
  rest(101);
  fire({1, 0});
  int steps_after = 0;
  while (script->Cooldown > 1) {
    stick({1, 0}, true);
    ++steps_after;
  }
  EXPECT_EQ(steps_after, 238);
  EXPECT_FALSE(script->sk.PowerhitReady);
  EXPECT_FALSE(script->sk.directionChosen);
  stick({1, 0}, true);
  EXPECT_TRUE(script->sk.PowerhitReady);
}

}  // namespace
