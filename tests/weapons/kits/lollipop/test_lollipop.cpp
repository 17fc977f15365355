/*
 * Checks the three ways a dash can end: it runs out, it meets a fighter and carries him, or it
 * meets a weapon and recoils into a shot. The flags Dash, Attack and recul tell which phase runs,
 * while PowerAb counts dash steps up and RotateTime counts the later phases down. The tests step
 * until a flag changes and then check what each phase sets and puts back.
 */
#include <gtest/gtest.h>

#include "core/names.h"
#include "fighter/char_hp.h"
#include "weapons/kits/lollipop/lollipop_cont.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kLollipop = 14;

struct LollipopTest : hf::testing::KitFixture<kLollipop, LollipopCont, LollipopGrab> {
  WeaponData data{{120}, {30}, {Color{0.3f, 0.6f, 0.9f}}};
  void SetUp() override {
    KitFixture::SetUp();
    kit->weapData = &data;
  }
  // A weapon part of another team standing in the way, `x` metres right of the owner.
  void weapon_wall(float x) {
    Engine::BuildScope scope(*eng);
    GameObject* wall = eng->create_object("Wall", nullptr);
    wall->set_layer(24);
    wall->set_tag(strings::kTagWeapon);
    wall->transform().set_position(Vec3{x, 1.5f, 0});
    wall->add_component<BoxCollider2D>()->set_size({0.3f, 5});
  }
};

}  // namespace

TEST_F(LollipopTest, ADashThatMeetsNothingEndsOnItsFortiethStep) {
  fire({0, 1});  // up, into the open sky
  EXPECT_EQ(kit->TimeAbilityActive, 30);
  EXPECT_EQ(kit->sp[0]->color, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(kit->sp[1]->color, (Color{0.2f, 0.2f, 0.2f, 1}));
  ASSERT_TRUE(ab->Dash);
  EXPECT_TRUE(ab->effectPunch->active_self());
  EXPECT_EQ(ab->PowerAb, 1) << "its first step on the release step";
  // Stops one short of the end, so that the next release is the fortieth step, counting the one
  // made by fire.
  while (ab->PowerAb < 39) {
    release(pd);
    ASSERT_TRUE(ab->Dash) << ab->PowerAb;
  }
  EXPECT_GT(pd->stunBras, 1);
  release(pd);
  EXPECT_EQ(ab->PowerAb, 40);
  EXPECT_FALSE(ab->Dash);
  EXPECT_FALSE(ab->effectPunch->active_self());
  EXPECT_FALSE(ab->Attack);
  EXPECT_FALSE(ab->recul);
  cool_down();
  EXPECT_EQ(kit->sp[0]->color, data.colour(0));
  EXPECT_EQ(kit->sp[1]->color, Color::white());
}

TEST_F(LollipopTest, ADashIntoTheOpponentCarriesItForSixtyStepsWithTheCarrysDamageThenRestores) {
  CollisionWeapon* cw = kit->colWeap[0].get();
  // Both values are read before the dash, because the carry overwrites them and has to put them
  // back.
  const float base = cw->DAMAGE;
  const float redu = pd->CharData->damRedu;
  ASSERT_GT(redu, 0.1f);
  fire({1, 0});
  // A dash lasts forty steps at most, so the bound ends the loop if nothing is hit and the
  // assertion below reports it.
  for (int k = 0; k < 40 && !ab->Attack; ++k) release(pd);
  ASSERT_TRUE(ab->Attack) << "the dash reaches the opponent";
  EXPECT_TRUE(ab->grab);
  EXPECT_EQ(ab->grabStick.get(), foe->CharData.get());
  EXPECT_FALSE(ab->Dash);
  EXPECT_FLOAT_EQ(cw->DAMAGE, 0.022f);
  EXPECT_FLOAT_EQ(pd->CharData->damRedu, 0.85f);
  EXPECT_EQ(ab->RotateTime, 90) << "struck after this step's count";
  int carried = 0;
  while (ab->Attack) {
    release(pd);
    // Adds 1 for each step that leaves RotateTime at 30 or more. Counting down from 90, those are
    // the values 89 to 30, which makes 60.
    carried += ab->RotateTime >= 30;
  }
  EXPECT_EQ(carried, 60) << "the first 60 of the 90 steps";
  EXPECT_FLOAT_EQ(cw->DAMAGE, base);
  EXPECT_FLOAT_EQ(pd->CharData->damRedu, redu);
}

TEST_F(LollipopTest, ADashIntoAWeaponRecoilsAndFortyStepsLaterShootsAlongTheAimOfThatMoment) {
  weapon_wall(1.2f);
  fire({1, 0});
  for (int k = 0; k < 40 && !ab->recul; ++k) release(pd);
  ASSERT_TRUE(ab->recul);
  EXPECT_FALSE(ab->Dash);
  EXPECT_FALSE(ab->effectPunch->active_self());
  EXPECT_TRUE(ab->effectShot->active_self());
  EXPECT_EQ(ab->DashReculBras, 40);
  EXPECT_EQ(ab->RotateTime, 40);
  // The dash went right, so a shot that flies up can only have taken its direction from the aim at
  // the end of the recoil.
  pd->dirPower = {0, 1};  // the aim turns up while the recoil runs
  release(pd);
  EXPECT_TRUE(kit->Rb->constraints() & Constraints::FreezeRotation);
  // With the release above this makes 39 steps, the last moment at which the shot must still be
  // hidden.
  for (int k = 0; k < 38; ++k) release(pd);
  EXPECT_FALSE(ab->blast->game_object()->active_self());
  release(pd);
  EXPECT_FALSE(ab->recul);
  EXPECT_TRUE(ab->blast->game_object()->active_self());
  EXPECT_GT(ab->blast->velocity().y, 5) << "up, the live aim";
  EXPECT_NEAR(ab->blast->velocity().x, 0, 1);
  EXPECT_FALSE(ab->effectShot->active_self());
  EXPECT_FALSE(kit->Rb->constraints() & Constraints::FreezeRotation);
}
