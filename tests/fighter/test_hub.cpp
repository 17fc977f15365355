/*
 * Checks how a fighter's inputs become movement: walking, gravity, crouching, aim, foot limits,
 * torso balance and bounces, and also the on-screen JoystickController. HubTest puts one fighter
 * into a match; the tests write inputs such as direction, ColTime or stunBras and read back the
 * state derived from them. Where a single script is under test, its fixed_update or collision
 * callback is called directly, so no match step comes in between. The joystick test needs no match
 * and builds its own Engine.
 */
#include <gtest/gtest.h>

#include "fighter/balance.h"
#include "support/match_fixture.h"

using namespace hf;
using hf::testing::MatchFixture;

namespace {
struct HubTest : MatchFixture {
  PlayerDirection* p = nullptr;
  void SetUp() override {
    MatchFixture::SetUp();
    p = fighter(0, 0);
    steps(1);
  }
};
}  // namespace

TEST_F(HubTest, ArmStunOfTwoSuspendsWalkingForTwoSteps) {
  // The fighter gets 100 steps to settle before its start is measured, so that landing is not
  // mistaken for walking.
  steps(100);
  p->stunBras = 2;
  p->direction = {1, 0};
  float start = p->rb->position().x;
  steps(2);
  // 2 / 1.4 = 1.43 and then 1.02 stop the walk; 0.73 lets it go.
  EXPECT_NEAR(p->stunBras, 2 / std::pow(1.4f, 2.0f), 1e-4);
  EXPECT_LT(p->rb->position().x - start, 0.02f);
  steps(25);
  EXPECT_GT(p->rb->position().x - start, 1.0f);
}

TEST_F(HubTest, GravityRulePullsHarderEveryAirborneStep) {
  PlayerDirection* air = fighter(10, 1, 1, 40);
  // A fighter that has never touched ground starts from 0: 0.3, 0.6, ...
  steps(2);
  EXPECT_NEAR(air->GravityForce, 0.6f, 1e-5);
  // A contact: 9.81 while the timer runs; the pull grows again on the second step after it ran out.
  air->ColTime = 1;
  steps(1);
  // The contact replaces the 0.6 built up so far with 9.81 instead of adding to it.
  EXPECT_FLOAT_EQ(air->GravityForce, 9.81f);
  EXPECT_EQ(air->DirectionHaut, 1);
  steps(1);
  EXPECT_EQ(air->DirectionHaut, 0);
  EXPECT_FLOAT_EQ(air->GravityForce, 9.81f);
  steps(1);
  EXPECT_NEAR(air->GravityForce, 10.11f, 1e-4);
  // With the rule off the pull stops growing but is not reset: it stays at 9.81 + 0.3 = 10.11.
  gm->Gravity = false;
  steps(1);
  EXPECT_NEAR(air->GravityForce, 10.11f, 1e-4);
}

TEST_F(HubTest, CrouchNeedsTheStickDownAndNeverHappensForABotOrWithTheShieldRule) {
  gm->EnergyShield = false;
  p->ColTime = 90;
  // Both vectors point down here. Further on only directionJoy is cleared, and the fighter stands
  // up although direction still points down.
  p->directionJoy = {0, -0.8f};
  p->direction = {0, -1};
  steps(1);
  EXPECT_TRUE(p->GoDown);
  EXPECT_FALSE(p->corps[0]->enabled());
  EXPECT_FALSE(p->jambes[0]->enabled());
  EXPECT_FLOAT_EQ(p->corp->limits().max, 90);
  EXPECT_TRUE(p->GoDownTime);  // the dive
  p->directionJoy = {};  // a bot's stick vector stays zero: it stands up at once
  steps(1);
  EXPECT_TRUE(p->GoUp);
  EXPECT_TRUE(p->corps[0]->enabled());
  EXPECT_FLOAT_EQ(p->jambesJ1->limits().max, 50);
  // ColTime and the stick get the values that made the fighter crouch above, so its staying up
  // comes from the shield rule.
  gm->EnergyShield = true;
  p->ColTime = 90;
  p->directionJoy = {0, -0.8f};
  steps(1);
  EXPECT_TRUE(p->GoUp);
}

TEST_F(HubTest, StickReadNormalisesAndKeepsTheLastAim) {
  p->apply_stick({0.3f, 0.4f}, true);
  // (0.3, 0.4) has length 0.5, so the unit vector is (0.6, 0.8). directionJoy is not a unit
  // vector: its x comes out at 1.2.
  EXPECT_NEAR(p->direction.x, 0.6f, 1e-5);
  EXPECT_NEAR(p->direction.y, 0.8f, 1e-5);
  EXPECT_NEAR(p->directionJoy.x, 1.2f, 1e-5);
  EXPECT_TRUE(p->JoystickTouch);
  p->apply_stick({}, false);
  EXPECT_EQ(p->direction, Vec2{});
  // Letting go zeroes direction, while dirPower still holds the last aim.
  EXPECT_NEAR(p->dirPower.y, 0.8f, 1e-5);
  p->Devx = 1e-6f;
  p->apply_stick({0, 0}, false);
  EXPECT_EQ(p->direction, Vec2{});
}

TEST_F(HubTest, FootLimitsFollowTheStickAndTheSwingState) {
  HingeJoint2D* foot = p->jambes[0]->pied->get_component<HingeJoint2D>();
  struct Case { float x; int state; float lo, hi; };
  // A push of 0.5 opens the foot's range to 0..90. A push of 0.05 is too small for that and gives
  // -90..0, the same as a push to the left. At exactly 0 the range is 40 degrees wide and its side
  // depends on the leg's state.
  for (Case c : {Case{0.5f, 1, 0, 90}, Case{0.05f, 1, -90, 0}, Case{-0.5f, 2, -90, 0}, Case{0, 1, -40, 0},
                 Case{0, 2, 0, 40}}) {
    p->direction = {c.x, 0};
    p->stunBras = 10;  // no walking: only the leg script acts
    p->jambes[0]->state = c.state;
    // 3 - state keeps the legs opposite: 1 pairs with 2, and 2 with 1.
    p->jambes[1]->state = 3 - c.state;
    p->jambes[0]->fixed_update();
    EXPECT_FLOAT_EQ(foot->limits().min, c.lo) << c.x << " " << c.state;
    EXPECT_FLOAT_EQ(foot->limits().max, c.hi) << c.x << " " << c.state;
  }
}

TEST_F(HubTest, TorsoScriptTurnsBackByMinusFiveThousandTimesSinHalfAngle) {
  Equilibre& e = *p->corps[0];
  e.rb2D->set_rotation(20);
  // The angle is set on both the body and its transform because no engine step runs before the
  // call to bring them into line.
  e.rb2D->transform().set_rotation(20);
  e.fixed_update();
  EXPECT_NEAR(e.rot, std::sin(10 * kDeg2Rad), 1e-4);
  // sin 10° is 0.1736, so revSpeed is about -868, opposite in sign to the tilt.
  EXPECT_NEAR(e.revSpeed, -5000 * std::sin(10 * kDeg2Rad), 0.1);
  // A stun of 136 keeps the body limp for 28 steps.
  e.stun = 136;
  int limp = 0;
  while (e.stun >= 1) {
    e.fixed_update();
    ++limp;
  }
  EXPECT_EQ(limp, 28);
}

TEST_F(HubTest, BounceGroundLiftsShortAndStrong) {
  Pied& f = *p->pieds[0];
  // The pad has a tag but no collider: the callback is called by hand with a collision that names
  // the pad.
  GameObject* pad = eng->create_object("pad");
  pad->set_tag(strings::kTagBounceGround);
  Collision2D hit{};
  hit.game_object = pad;
  f.on_collision_enter(hit);
  EXPECT_TRUE(f.haut);
  EXPECT_EQ(f.jump.y, 25);
  EXPECT_EQ(p->ColTime, 100);
  int lift = 0;
  while (f.haut) {
    f.fixed_update();
    ++lift;
  }
  EXPECT_EQ(lift, 16);  // the counter runs 85 to 100, lifting each step, and ends past 100
  GameObject* g = eng->find("Ground");
  hit.game_object = g;
  f.on_collision_enter(hit);
  EXPECT_FLOAT_EQ(f.jump.y, assets::fighter_tuning::kPuissanceJump + 5.5f);
  EXPECT_EQ(f.TimeControll, 0);
}

#include "fighter/joystick_controller.h"

TEST(JoystickControllerTest, DragOfTwiceTheRadiusRestsOnTheRimAndReleaseClearsTheTouch) {
  Engine eng;
  GameObject* o = eng.create_object("stick");
  auto* j = o->add_component<JoystickController>();
  GameObject* base = eng.create_object("base", o);
  GameObject* knob = eng.create_object("knob", base);
  j->joystick = base;
  j->joystickPoint = knob;
  j->maxPointDistance = 100;
  // The curve gives 0.8 for a full push, not 1, so the direction check below would fail if the
  // curve were skipped.
  j->inputSensitivity = {{0, 0}, {1, 0.8f}};
  eng.run_step_frame();
  EXPECT_FALSE(base->active_self());
  j->OnPress({500, 500});
  EXPECT_TRUE(j->IsTouching());
  EXPECT_TRUE(base->active_self());
  // The drag covers 700 - 500 = 200, twice maxPointDistance, so the knob stops at 100 and the push
  // counts as 1.
  j->OnDrag({700, 500});
  EXPECT_NEAR(j->GetInputDirection().x, 0.8f, 1e-5);  // length 1 times the curve at 1
  EXPECT_NEAR(knob->transform().local_position().x, 100, 1e-4);
  j->OnRelease();
  j->OnDragEnd();
  EXPECT_FALSE(j->IsTouching());
  EXPECT_EQ(j->GetInputDirection().x, 0);
  // A press and release without a drag leaves the vector as it was.
  j->OnPress({10, 10});
  j->OnRelease();
  EXPECT_EQ(j->GetInputDirection().x, 0);
  EXPECT_FALSE(base->active_self());
}
