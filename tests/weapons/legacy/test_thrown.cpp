/*
 * Drives four throwable weapons (double axe, blades, boomerang and shield) through release, flight
 * and return to the hand, along with the other powers of the axe and the shield. A fixture per
 * weapon mounts it for each test; the test lets it settle, fires along an aim and steps the
 * simulation until a count or flag is reached. Weapon fields serve as both input and result, so a
 * chosen power has to be written before the release that uses it. Most checks sit on both sides of
 * one step, which makes them sensitive to any shift in when a counter is decremented.
 */
#include <gtest/gtest.h>

#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/teleportable.h"
#include "weapons/legacy/blade.h"
#include "weapons/legacy/boomerang.h"
#include "weapons/legacy/bouclier.h"
#include "weapons/legacy/double_axe.h"
#include "weapons/legacy/legacy_fixture.h"

using namespace hf;
using hf::testing::LegacyFixture;

namespace {

// The mark is the component's enabled flag, not its presence. The object must already carry a
// teleportable, since the lookup is dereferenced unchecked.
bool marked(GameObject* o) { return o->get_component<teleportable>()->enabled(); }

// ---- double axe ----

struct DoubleAxeTest : LegacyFixture<DoubleAxe> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("double-axe", 0);
  }
  float head_damage() const { return script->lameChar->DAMAGE; }
  // Looks the component up on each call, so it reads the damage in force at that step, as
  // head_damage does for the blade.
  float handle_damage() const { return script->Manche->get_component<CollisionWeapon>()->DAMAGE; }
  Vec2 body() const { return pd->corpsR->position(); }
};

// Head and handle have separate damage values, so both are checked in flight and again after the
// catch: 0.04 to 0.155 and back for the head, 0.085 down to 0.0075 for the handle.
TEST_F(DoubleAxeTest, TheThrownAxeHitsHarderAndItsReloadWaitsForTheCatch) {
  rest(101);
  EXPECT_FLOAT_EQ(head_damage(), 0.04f);
  script->PowerChoice = DoubleAxe::kThrow;
  fire({1, 0.2f});
  EXPECT_TRUE(script->Throw);
  EXPECT_FALSE(script->jointArme->enabled());
  EXPECT_EQ(script->Cooldown, 50);
  EXPECT_FLOAT_EQ(head_damage(), 0.155f);
  EXPECT_FLOAT_EQ(handle_damage(), 0.085f);
  EXPECT_TRUE(marked(script->game_object()));
  EXPECT_TRUE(marked(script->Manche.get()));
  // The limit of 100 turns an axe that is never called home into a failed count instead of an
  // endless loop.
  int called = 0;
  while (!script->Return && called < 100) {
    rest(1);
    ++called;
  }
  EXPECT_EQ(called, 24);  // called home half a second (25 steps) after the release step
  EXPECT_EQ(script->Cooldown, 50);  // stands still while the axe is away
  for (int i = 0; i < 400 && script->Throw; ++i) rest(1);
  ASSERT_FALSE(script->Throw) << "caught";
  // Two further steps are allowed after Throw clears before the axe must be active and on its
  // joint. The count below 50 then shows that the reload is running again.
  rest(2);
  EXPECT_TRUE(script->game_object()->active_in_hierarchy());
  EXPECT_TRUE(script->jointArme->enabled());
  EXPECT_FLOAT_EQ(head_damage(), 0.04f);
  EXPECT_FLOAT_EQ(handle_damage(), 0.0075f);
  EXPECT_FALSE(marked(script->game_object()));
  EXPECT_LT(script->Cooldown, 50);
}

TEST_F(DoubleAxeTest, TheWindGrowsFromItsFortyFirstStepAndIsNeverDrawnTwiceInARow) {
  rest(101);
  script->PowerChoice = DoubleAxe::kWind;
  fire({0, 1});
  EXPECT_TRUE(script->Vent->active_self());
  // The release has already drawn the next power by the time fire returns.
  EXPECT_NE(script->PowerChoice, DoubleAxe::kWind);
  // Wrapping the difference lets 180 and -180 degrees count as the same direction.
  EXPECT_NEAR(wrap_degrees_signed(script->Vent->transform().rotation() - 180), 0, 0.01f);
  while (script->Cooldown > 195) rest(1);
  EXPECT_EQ(script->WindParam->force_magnitude(), 0);
  rest(1);
  // One step after a force of 0, at count 194, it is -41/7, about -5.86: the growth starts from
  // the step number over 7, not from a small first increment.
  EXPECT_FLOAT_EQ(script->WindParam->force_magnitude(), -41.0f / 7);
  while (script->Cooldown > 11) rest(1);
  EXPECT_TRUE(script->Wind);
  rest(1);
  EXPECT_FALSE(script->Wind);
  EXPECT_EQ(script->WindParam->force_magnitude(), 0);
  // The draw is random, so a single pass could avoid the wind by chance. Each round clears the
  // reload and puts the wind back, because the previous release replaced it.
  for (int i = 0; i < 30; ++i) {  // the draw after a wind blast
    script->Cooldown = 0;
    script->PowerChoice = DoubleAxe::kWind;
    fire({0, 1});
    EXPECT_NE(script->PowerChoice, DoubleAxe::kWind);
  }
}

TEST_F(DoubleAxeTest, ThePunchStrikesTwentyTwoStepsAfterTheRelease) {
  rest(101);
  script->PowerChoice = DoubleAxe::kPunch;
  fire({1, 0});
  EXPECT_EQ(script->Cooldown, 150);
  EXPECT_TRUE(script->rage);
  while (script->Cooldown > 129) rest(1);
  EXPECT_FALSE(script->axePunch->active_self());
  // This step takes the count from 129 to 128, and 150 - 128 gives the 22 steps.
  rest(1);
  EXPECT_TRUE(script->axePunch->active_self());
  EXPECT_FALSE(script->rage);
}

// ---- blades ----

struct BladesTest : LegacyFixture<blade> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("blades", 0);
  }
};

TEST_F(BladesTest, EachReleaseThrowsTheBladeStillInHandAndTheLineShowsOnItsTimer) {
  // Both in hand: the charge waits, full, and no line shows.
  rest(400);
  EXPECT_GE(script->tempo, 199);
  EXPECT_LE(script->tempo, 200);
  EXPECT_FALSE(script->Line->game_object()->active_self());
  EXPECT_NEAR(script->indic_1->transform().local_scale().x, 0.57f, 0.01f);
  // The first release frees only the first blade; the second release then has to pick the other
  // one.
  fire({1, 0.3f});
  EXPECT_FALSE(script->Grab1->enabled());
  EXPECT_TRUE(script->Grab2->enabled());
  EXPECT_TRUE(marked(script->bl_1->game_object()));
  fire({1, 0.3f});
  EXPECT_FALSE(script->Grab2->enabled());
  // The full charge shows the line at once, for 50 steps.
  EXPECT_TRUE(script->Line->game_object()->active_self());
  EXPECT_TRUE(script->elec->active_self());
  while (script->tempo != 0) rest(1);
  EXPECT_FALSE(script->Line->game_object()->active_self());
  EXPECT_FALSE(script->elec->active_self());
}

TEST_F(BladesTest, AThrownBladeIsCaughtOnlyAfterThirtySteps) {
  rest(101);
  fire({1, 0});
  script->bl_1->set_position(script->bras->position() + Vec2{1, 0});  // close by at once
  // The release step counts too: 1 + 29 gives the 30 in Count1, and the blade is still free.
  rest(29);
  EXPECT_FALSE(script->Grab1->enabled());
  EXPECT_EQ(script->Count1, 30);
  // The blade has moved during those steps, so it is put near the arm again; otherwise distance,
  // not the count, could prevent the catch.
  script->bl_1->set_position(script->bras->position() + Vec2{1, 0});
  rest(1);
  EXPECT_TRUE(script->Grab1->enabled());
  EXPECT_FALSE(marked(script->bl_1->game_object()));
}

// ---- boomerang ----

struct BoomerangTest : LegacyFixture<Boomerang> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("boomerang", 0);
  }
};

TEST_F(BoomerangTest, ThrownItHitsHarderAndIsCaughtNearTheArmAfterTwentySteps) {
  rest(101);
  EXPECT_FLOAT_EQ(script->BoomStat->DAMAGE, 0.07f);
  fire({1, 0.3f});
  EXPECT_FALSE(script->held());
  EXPECT_FLOAT_EQ(script->BoomStat->DAMAGE, 0.13f);
  EXPECT_FLOAT_EQ(script->BoomStat->chocpowerWeapon, 13);
  EXPECT_TRUE(marked(script->game_object()));
  // The factor holds at 1 for 34 steps after the release and first rises, by 0.055, on the 35th.
  rest(34);
  EXPECT_FLOAT_EQ(script->SpeedReturnFactor, 1);
  rest(1);
  EXPECT_FLOAT_EQ(script->SpeedReturnFactor, 1.055f);
  for (int i = 0; i < 400 && !script->held(); ++i) rest(1);
  ASSERT_TRUE(script->held());
  EXPECT_FLOAT_EQ(script->BoomStat->DAMAGE, 0.07f);
  EXPECT_FLOAT_EQ(script->BoomStat->chocpowerWeapon, 11.5f);
  EXPECT_FALSE(marked(script->game_object()));
}

TEST_F(BoomerangTest, AHitOnAFighterSendsBothWingsToLayerTwentyForEighteenSteps) {
  rest(101);
  const int layer = script->game_object()->layer();
  fire({1, 0.3f});
  // The contact is handed straight to the handler with only the struck object filled in, so the
  // result doesn't depend on the flight path.
  Collision2D hit;
  hit.game_object = opponent->corpsR->game_object();
  script->on_collision_enter(hit);
  EXPECT_EQ(script->game_object()->layer(), 20);
  EXPECT_EQ(script->AutreBoomerang->layer(), 20);
  EXPECT_EQ(script->timeToRetakeBoomerang, 18);
  EXPECT_EQ(script->timeRecoverBoomerang, 80);
  EXPECT_TRUE(script->explosion->active_self());
  // Of the 18 steps, 17 leave the wings on layer 20 and the last restores the layer read before
  // the throw.
  rest(17);
  EXPECT_EQ(script->game_object()->layer(), 20);
  rest(1);
  EXPECT_EQ(script->game_object()->layer(), layer);
  EXPECT_EQ(script->AutreBoomerang->layer(), layer);
}

// ---- shield ----

struct ShieldTest : LegacyFixture<Bouclier> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("shield", 0);
  }
};

struct ShieldDraw {
  int power;
  Color tint;
};
class ShieldTints : public ShieldTest, public ::testing::WithParamInterface<ShieldDraw> {};

TEST_P(ShieldTints, TheReloadEndsWithADrawnPowerHitAndItsTint) {
  rest(101);
  fire({1, 0});
  EXPECT_EQ(script->Cooldown, 200);
  EXPECT_EQ(script->ImageIsReady->color, (Color{0, 0, 0, 1}));
  // A count of 1 makes the next step finish the reload and draw, so 60 draws cost 60 steps. The
  // loop stops on the wanted power while its tint is still showing.
  for (int i = 0; i < 60; ++i) {
    script->Cooldown = 1;
    rest(1);
    if (script->Power == GetParam().power) break;
  }
  ASSERT_EQ(script->Power, GetParam().power);
  EXPECT_EQ(script->ImageIsReady->color, GetParam().tint);
}
// Each power runs as its own test with a newly mounted shield.
INSTANTIATE_TEST_SUITE_P(Powers, ShieldTints,
                         ::testing::Values(ShieldDraw{0, {0, 1, 1, 1}}, ShieldDraw{1, {1, 0, 0, 1}},
                                           ShieldDraw{2, {0, 1, 0, 1}}));

TEST_F(ShieldTest, TheBlockGrowsTheShieldAndDashesItAlongTheAimForFiftySteps) {
  rest(101);
  script->Power = Bouclier::kBlock;
  const float scale = script->transform().local_scale().x;
  fire({1, 0});
  EXPECT_NEAR(script->transform().local_scale().x, scale * 1.7f, 1e-4f);
  EXPECT_EQ(script->sk.rb->linear_drag(), 10000);
  EXPECT_TRUE(script->sk.rb->constraints() & Constraints::FreezeRotation);
  EXPECT_TRUE(script->Corps->constraints() & Constraints::FreezeRotation);
  const Vec2 start = script->sk.rb->position();
  while (script->Cooldown > 150) stick({0, 1}, true);  // not remembered: the dash keeps its aim
  EXPECT_EQ(script->sk.Power, (Vec2{1, 0}));
  // Held on the hand, the shield drags the fighter along rather than making its full 0.8 m a step.
  EXPECT_GT(script->sk.rb->position().x - start.x, 1.5f);
  while (script->Cooldown > 121) rest(1);
  // The step that reaches 120 undoes the whole block at once: size, drag and both rotation locks.
  rest(1);
  EXPECT_NEAR(script->transform().local_scale().x, scale, 1e-4f);
  EXPECT_EQ(script->sk.rb->linear_drag(), 0);
  EXPECT_EQ(script->Corps->constraints(), Constraints::None);
}

TEST_F(ShieldTest, AThrownShieldIsBackInHandAtSixtyAtTheLatest) {
  rest(101);
  script->Power = Bouclier::kThrow;
  const int layer = script->game_object()->layer();
  fire({1, 0});
  EXPECT_TRUE(script->Throw);
  EXPECT_FALSE(script->hinge->enabled());
  // The flight layer follows the side: 9 becomes 18, anything else 19.
  EXPECT_EQ(script->game_object()->layer(), layer == 9 ? 18 : 19);
  EXPECT_FLOAT_EQ(script->sk.rb->mass(), 4.5f);
  EXPECT_TRUE(marked(script->game_object()));
  script->sk.rb->set_position(script->sk.rb->position() + Vec2{30, 0});  // far off: only the count brings it back
  while (script->Cooldown > 61) rest(1);
  EXPECT_TRUE(script->Throw);
  rest(1);
  // The return has two stages. At 60 the throw ends and layer and mass are restored while the
  // shield is inactive; it is active and hinged again within three more steps. Throw being false
  // therefore doesn't mean the shield is usable yet.
  EXPECT_FALSE(script->Throw);
  EXPECT_FALSE(script->game_object()->active_self());
  EXPECT_EQ(script->game_object()->layer(), layer);
  EXPECT_FLOAT_EQ(script->sk.rb->mass(), 0.1f);
  rest(3);
  EXPECT_TRUE(script->game_object()->active_self());
  EXPECT_TRUE(script->hinge->enabled());
}

TEST_F(ShieldTest, TheShockWaveLeavesAlongTheAim) {
  rest(101);
  script->Power = Bouclier::kShockWave;
  fire({0, 1});
  EXPECT_TRUE(script->Shockwave->active_self());
  // Straight up is rotation 0 for this effect, while the axe's wind has 180 for the same aim.
  EXPECT_NEAR(wrap_degrees_signed(script->Shockwave->transform().rotation()), 0, 0.01f);
  EXPECT_GT(script->Shockwave->get_component<Rigidbody2D>()->velocity().y, 10);
}

}  // namespace
