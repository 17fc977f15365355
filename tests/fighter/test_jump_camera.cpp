/*
 * Checks the moves charged by holding the stick, a jump upwards and an energy shield downwards,
 * and the camera's size for two fighters. MovesTest switches the fighter's humCont off and writes
 * the stick itself through hold, which can also keep ColTime topped up so that the fighter counts
 * as grounded. Charges and the shield's lifetime are counted in steps, so the exact counts passed
 * to hold matter.
 */
#include <gtest/gtest.h>

#include "assets/fighter_moves.h"
#include "fighter/char_hp.h"
#include "fighter/energy_shield.h"
#include "fighter/human_input.h"
#include "fighter/jump_shield.h"
#include "fighter/match_camera.h"
#include "platform/render/camera.h"
#include "support/match_fixture.h"

using namespace hf;
using hf::testing::MatchFixture;

namespace {
struct MovesTest : MatchFixture {
  PlayerDirection* a = nullptr;
  PlayerAbility* moves = nullptr;
  void SetUp() override {
    MatchFixture::SetUp();
    a = fighter(0, 0, 0);
    a->get_component<humCont>()->set_enabled(false);  // the test holds the stick
    assets::add_jump_and_shield(a);
    moves = a->get_component<PlayerAbility>();
    seconds(4);  // standing, past the first 150 steps
  }
  // Holds the stick at (0, y) for n steps; with on_ground the feet keep touching the ground.
  void hold(float y, int n, bool on_ground = true) {
    for (int i = 0; i < n; ++i) {
      a->direction = Vec2{0, y};
      // Refreshed before every step because a step can change it: a jump, for one, clears it.
      if (on_ground) a->ColTime = 100;
      steps(1);
    }
  }
};
}  // namespace

TEST_F(MovesTest, ThirtyStepsUpThrowTheFighterUp) {
  const float y0 = a->corpsR->position().y;
  hold(1, 29);
  EXPECT_EQ(moves->jumpTime, 29);
  const float before = a->RelativeCorpsPoint->velocity().y;
  // The 30th step releases the jump. It clears ColTime even though hold set it to 100 just before.
  hold(1, 1);
  EXPECT_EQ(moves->jumpTime, 0);
  EXPECT_TRUE(moves->delay);
  EXPECT_EQ(a->ColTime, 0);
  // The rules' impulse of 175 along the stick.
  EXPECT_GT(a->RelativeCorpsPoint->velocity().y, before + 10);
  // ColTime is not refreshed here, as that would make the rising fighter count as grounded.
  hold(0, 15, false);
  EXPECT_GT(a->corpsR->position().y, y0 + 1);
  EXPECT_FALSE(moves->delay);  // 0.1 s later
}

TEST_F(MovesTest, FortyFiveStepsDownRaiseTheShieldAtTheBody) {
  gm->EnergyShield = true;
  GameObject* shield = moves->Shield.get();
  ASSERT_FALSE(shield->active_self());
  hold(-1, 45);
  ASSERT_TRUE(shield->active_self());
  EXPECT_EQ(shield->get_component<DestroyInTime>()->timeToDesactive, 100);
  EXPECT_NEAR(shield->get_component<BouclierAbility>()->sizeMax, 6 / 1.4f, 1e-4);
  EXPECT_LT(distance(shield->transform().position2(), a->RelativeCorpsPoint->position()), 1.0f);
  EXPECT_EQ(shield->layer(), layers::kTeamWeapon[0]);
  // The stick is centred so that no second charge builds up while the lifetime runs out.
  hold(0, 99);
  EXPECT_TRUE(shield->active_self());
  hold(0, 1);
  EXPECT_FALSE(shield->active_self());  // its lifetime of 100 steps is over
}

TEST_F(MovesTest, WithTheShieldRuleOffStickDownRaisesNothing) {
  gm->EnergyShield = false;
  // 60 steps are more than the 45 that raise the shield when the rule is on.
  hold(-1, 60);
  EXPECT_FALSE(moves->Shield->active_self());
}

TEST_F(MovesTest, ADeadFighterNeitherJumpsNorShields) {
  // 20 exceeds both full health and the 15 that a blow must pass with health bars off, so the
  // fighter dies under either rule.
  a->CharData->ApplyDamage(20);
  EXPECT_FALSE(moves->enabled());
}

TEST_F(MovesTest, TheCameraFramesTwoFightersByTheirSpread) {
  PlayerDirection* b = fighter(16.9f, 1, 1);
  b->get_component<humCont>()->set_enabled(false);
  auto* framing = framing_camera(Vec3{0, 3, -10});
  Camera* cam = framing->cam.get();
  steps(5);
  EXPECT_EQ(framing->OptionViewCam, camera_framing::kOneHuman);
  EXPECT_EQ(framing->Joueur.get(), a);
  // Measured between the bodies after the steps, since 16.9 is only the starting gap.
  const float d = distance(a->AvanceCorps->position(), b->AvanceCorps->position());
  EXPECT_NEAR(cam->orthographic_size, camera_framing::two_fighter_size(camera_framing::kOneHuman, d), 0.05f);
}
