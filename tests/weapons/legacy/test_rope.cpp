/*
 * Tests the whip, whose tip is drawn toward a target set by the stick, and the grappling hook,
 * which is shot, grips and hauls the arm after it. Contacts are built by hand and passed to
 * on_collision_enter, so tag, layer and components are the test's choice. Where an exact velocity
 * or position matters, fixed_update is called alone, since a full step would also let the physics
 * move the bodies. Counters are checked on the step before and the step at which they run out.
 */
#include <gtest/gtest.h>

#include "core/layers.h"
#include "core/names.h"
#include "platform/physics/effector.h"
#include "platform/render/particle_system.h"
#include "weapons/effects/endgame.h"
#include "weapons/legacy/fouet.h"
#include "weapons/legacy/grappin.h"
#include "weapons/legacy/legacy_fixture.h"

using namespace hf;
using hf::testing::LegacyFixture;

namespace {

// A part counts as shown only with both its collider and its sprite on; "not shown" is therefore
// true as soon as one of them is off.
bool shown(const Ref<GameObject>& o) {
  return o->get_component<Collider2D>()->enabled() && o->get_component<SpriteRenderer>()->enabled();
}

// ---- whip ----

struct WhipTest : LegacyFixture<fouet> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("whip", 0);
  }
  Rigidbody2D* tip() const { return script->sk.rb.get(); }
  Vec2 arm() const { return script->Bras->transform().position2(); }
  Vec2 target() const { return script->PositionCible->transform().position2(); }
  // A contact with an object tagged `tag`.
  void touch(const char* tag) {
    // No body takes part in this contact: the handler sees only the object and its tag.
    GameObject* o = eng->create_object("Other");
    o->set_tag(tag);
    Collision2D c;
    c.game_object = o;
    script->on_collision_enter(c);
  }
};

TEST_F(WhipTest, TheTipPushesWith1030NewtonsWithinAReachOf126) {
  rest(1);
  EXPECT_FLOAT_EQ(script->KnockBack->force_magnitude(), 1030);
  EXPECT_FLOAT_EQ(script->KnockBackTaille->radius(), 1.26f);
  EXPECT_EQ(script->nbFilCoin, 4);
}

// The raw stick, never normalised, sets the target 40 units out per unit of push.
TEST_F(WhipTest, TheTargetStandsFortyUnitsOutAlongTheRawStick) {
  // The offset is 40 times the stick, so half a push gives 20 and a push of 0.3 downward gives
  // -12. A normalised stick would give 40 in each case but the last.
  struct Case {
    Vec2 stick, offset;
  } cases[] = {{{1, 0}, {40, 0}}, {{0.5f, 0}, {20, 0}}, {{0, -0.3f}, {0, -12}}, {{0, 0}, {0, 0}}};
  rest(1);
  for (auto c : cases) {
    pd->apply_stick(c.stick, true);
    script->fixed_update();  // alone: the arm does not move after the target is set
    const Vec2 d = target() - arm();
    EXPECT_NEAR(d.x, c.offset.x, 1e-3f) << c.stick.x << "," << c.stick.y;
    EXPECT_NEAR(d.y, c.offset.y, 1e-3f) << c.stick.x << "," << c.stick.y;
    EXPECT_FLOAT_EQ(script->YoyoMoove().length(), c.stick.length());
  }
}

TEST_F(WhipTest, ABotSetsTheTargetAQuarterAsFar) {
  script->sk.botDriven = true;
  // For a bot the aim is written to the fighter's direction, and the target stands 10 units out
  // where a player's full push gives 40.
  pd->direction = {0, 1};
  script->fixed_update();
  EXPECT_NEAR((target() - arm()).y, 10, 1e-3f);
}

TEST_F(WhipTest, ThePullGrowsWithTheCubeOfTheDistance) {
  // The force is 0.02 times the squared distance times the offset. For an offset of 2 that is 0.02
  // x 4 x 2 = 0.16. In the last case the squared distance is 9 + 1 = 10 and the force 0.02 x 10 x
  // 3 = 0.6; without the depth it would be 0.54.
  struct Case {
    Vec3 tip, target;
    Vec2 force;
  } cases[] = {{{0, 0, 0}, {1, 0, 0}, {0.02f, 0}},
               {{0, 0, 0}, {2, 0, 0}, {0.16f, 0}},
               {{1, 1, 0}, {1, -2, 0}, {0, -0.54f}},
               {{0, 0, 1}, {3, 0, 0}, {0.6f, 0}}};  // the depth counts in the distance
  for (auto c : cases) {
    const Vec2 f = fouet::pull(c.tip, c.target);
    EXPECT_NEAR(f.x, c.force.x, 1e-5f);
    EXPECT_NEAR(f.y, c.force.y, 1e-5f);
  }
}

TEST_F(WhipTest, TheTipIsFreedWhenItsCountRunsOut) {
  script->yoyoPower = 3;
  tip()->set_constraints(Constraints::FreezeAll);
  // A count of 3 holds the tip for two steps and frees it on the third.
  rest(2);
  EXPECT_EQ(tip()->constraints(), Constraints::FreezeAll);
  rest(1);
  EXPECT_EQ(tip()->constraints(), Constraints::None);
}

TEST_F(WhipTest, AWeaponContactBrakesTheTipAtOnceAndForThreeSteps) {
  rest(60);
  tip()->set_velocity({13, 0});
  touch(strings::kTagGround);
  EXPECT_FLOAT_EQ(tip()->velocity().x, 13);
  EXPECT_EQ(script->stopCounter, 0);
  touch(strings::kTagWeapon);
  // The contact itself divides the velocity by 1.3 (13 to 10); each of the three steps after it
  // divides by 1.4 (14 to 10).
  EXPECT_FLOAT_EQ(tip()->velocity().x, 10);
  EXPECT_EQ(script->stopCounter, 3);
  // The step routine alone, so that no other force changes the velocity it divides.
  for (int left : {2, 1, 0}) {
    tip()->set_velocity({14, 0});
    script->fixed_update();
    EXPECT_FLOAT_EQ(tip()->velocity().x, 10);
    EXPECT_EQ(script->stopCounter, left);
  }
  // A fourth step must leave the velocity alone, which shows that the brake ends with the counter.
  tip()->set_velocity({14, 0});
  script->fixed_update();
  EXPECT_FLOAT_EQ(tip()->velocity().x, 14);
}

TEST_F(WhipTest, TheReadyColoursShowOnceTheCounterRunsOut) {
  struct Case {
    bool blue;
    Color trail, ready;
  } cases[] = {{false, {1, 1, 0, 1}, {1, 0.3f, 0, 1}}, {true, {0, 1, 1, 1}, {0, 0.3f, 1, 1}}};
  for (auto c : cases) {
    script->IsBlue = c.blue;
    script->Cooldown = 2;
    // Reset for each case, so that the first case's ready colour cannot stand in for the second's.
    script->ImageIsReady->color = Color::white();
    rest(1);
    EXPECT_EQ(script->ImageIsReady->color, Color::white());
    rest(1);
    EXPECT_EQ(script->ImageIsReady->color, c.ready);
    EXPECT_EQ(script->YOYO->get_component<ParticleSystem>()->config.color_end, c.trail);
  }
}

TEST_F(WhipTest, TheRopeRunsFromTheTipThroughTheMiddleToTheArm) {
  rest(60);
  stick({1, 0}, true, 20);
  script->late_update();
  const auto& p = script->filDuYoyo->positions;
  ASSERT_EQ(p.size(), 4u);
  const Vec2 from = tip()->position(), to = arm(), mid = (from + to) * 0.5f;
  // Both inner points sit on the middle, so four points draw one straight rope. The length check
  // after this keeps the test from passing with tip and arm in one place, where all four points
  // would agree anyway.
  EXPECT_GT((from - to).length(), 0.5f);
  for (auto [k, at] : {std::pair{0, from}, {1, mid}, {2, mid}, {3, to}}) {
    EXPECT_NEAR(p[static_cast<size_t>(k)].x, at.x, 1e-4f) << k;
    EXPECT_NEAR(p[static_cast<size_t>(k)].y, at.y, 1e-4f) << k;
  }
}

// ---- grappling hook ----

struct HookTest : LegacyFixture<grappin> {
  void SetUp() override {
    LegacyFixture::SetUp();
    mount("grappling-hook", 0);
  }
  // The hook's own body, held by the script's sk, and not the arm that it hauls.
  Rigidbody2D* hook() const { return script->sk.rb.get(); }
  // A contact with an object tagged `tag` on `layer`, carrying `endgame` when `lethal`.
  void touch(const char* tag, int layer = 0, bool lethal = false) {
    GameObject* o = eng->create_object("Other");
    if (tag) o->set_tag(tag);
    o->set_layer(layer);
    if (lethal) o->add_component<endgame>();
    Collision2D c;
    c.game_object = o;
    script->on_collision_enter(c);
  }
  // Shot straight up, where nothing stands in its way.
  void launch() {
    // The wait arms the weapon, and as part of the launch it lets one test shoot several times.
    rest(101);
    fire({0, 1});
  }
};

TEST_F(HookTest, HomeTheHookRestsOnTheThrownPartLayerWithItsRopeAway) {
  rest(1);
  EXPECT_TRUE(script->isGrab);
  EXPECT_TRUE(shown(script->GrabStatic));
  // GrabStatic and GrabShoot are two pictures of the hook, at home and in flight, and they change
  // places at the launch and at the return.
  EXPECT_FALSE(shown(script->GrabShoot));
  EXPECT_FALSE(script->filDuGrappin->game_object()->active_self());
  EXPECT_EQ(script->game_object()->layer(), 18);
}

TEST_F(HookTest, AReleaseShootsTheHookAlongTheAim) {
  rest(101);
  stick({0, 1}, true);
  // Set by hand because the step routine runs here without the fixture's usual step around it.
  script->sk.JoystickOnZero = false;
  pd->apply_stick({}, false);
  script->fixed_update();  // the release alone: the impulse is all the velocity the hook has
  EXPECT_FALSE(script->isGrab);
  EXPECT_EQ(script->timeGrab, 59);  // set to 60, and counted in the same step
  const Vec2 shot = hook()->velocity();
  // Against what one newton-second gives the same body: the launch is shoot (3) x 1.2 of them.
  hook()->set_velocity({});
  // One newton-second on a body of 0.1 kg gives 10 m/s, so the shot should be 36 m/s. Comparing
  // the two velocities keeps the expected factor of 3.6 independent of the mass.
  hook()->add_force({0, 1}, ForceMode::Impulse);
  EXPECT_NEAR(shot.x, 0, 1e-4f);
  EXPECT_NEAR(shot.y / hook()->velocity().y, 3 * 1.2f, 1e-4f);
  EXPECT_FLOAT_EQ(hook()->mass(), 0.1f);
  EXPECT_FLOAT_EQ(hook()->gravity_scale(), 2);
  EXPECT_FLOAT_EQ(hook()->linear_drag(), 0.05f);
  EXPECT_FLOAT_EQ(hook()->angular_drag(), 1);
  EXPECT_FALSE(shown(script->GrabStatic));
  EXPECT_TRUE(shown(script->GrabShoot));
  EXPECT_TRUE(script->filDuGrappin->game_object()->active_self());
}

TEST_F(HookTest, WithoutAGripTheHookIsHomeSixtyStepsAfterTheLaunch) {
  launch();
  EXPECT_EQ(script->timeGrab, 59);
  // After 58 more steps the count is at 1 and the hook is still out; the next step brings it home
  // and leaves the count at -2, its idle value.
  rest(58);
  EXPECT_FALSE(script->isGrab);
  rest(1);
  EXPECT_TRUE(script->isGrab);
  EXPECT_EQ(script->timeGrab, -2);
  EXPECT_EQ(script->game_object()->layer(), 18);
  EXPECT_TRUE(shown(script->GrabStatic));
  EXPECT_FALSE(script->filDuGrappin->game_object()->active_self());
  EXPECT_LT((hook()->position() - pd->mainsR[0]->position()).length(), 0.01f);
}

TEST_F(HookTest, WhatTheHookGripsAndForHowLong) {
  // What the contact carries and what must follow. A hold of -2 means that no return is counting.
  // Layer 13 outweighs a tag that would grip, and a lethal zone cancels the grip without calling
  // the hook home.
  struct Case {
    const char* tag;
    int layer;
    bool lethal;
    bool grips;
    int hold;   // timeReturnGrab after the contact
    bool home;  // called home at once
  } cases[] = {
      {strings::kTagGround, 0, false, true, 30, false},
      {strings::kTagBounceGround, 0, false, true, 30, false},
      {strings::kTagBlock, 0, false, true, 30, false},
      {strings::kTagGrip, 0, false, true, 30, false},
      {strings::kTagGripHold, 0, false, true, 30, false},
      {strings::kTagWeapon, 0, false, true, 10, false},
      {nullptr, 8, false, true, 30, false},
      {nullptr, 11, false, true, 30, false},
      {nullptr, 16, false, true, 30, false},
      {nullptr, 0, false, false, -2, false},
      {strings::kTagGround, 0, true, false, -2, false},  // a lethal zone
      {nullptr, 13, false, false, -2, true},             // lava
      {strings::kTagGround, 13, false, false, -2, true},
      {strings::kTagNonGrip, 0, false, false, -2, true},
  };
  for (auto c : cases) {
    SCOPED_TRACE(std::string(c.tag ? c.tag : "-") + " layer " + std::to_string(c.layer));
    launch();
    ASSERT_FALSE(script->isGrab);
    touch(c.tag, c.layer, c.lethal);
    EXPECT_EQ(script->Contact, c.grips);
    EXPECT_EQ(script->timeReturnGrab, c.hold);
    EXPECT_EQ(script->isGrab, c.home);
    if (c.grips) {
      // A grip moves the hook to another layer, takes its weight away and stops it, so it stays
      // where it struck.
      EXPECT_EQ(script->game_object()->layer(), 9);
      EXPECT_FLOAT_EQ(hook()->gravity_scale(), 0);
      EXPECT_FLOAT_EQ(hook()->mass(), 0.5f);
      EXPECT_FLOAT_EQ(hook()->linear_drag(), 3.5f);
      EXPECT_LT(hook()->velocity().length(), 1e-5f);
    }
    // Ends this case's flight or grip, so that the next launch starts with the hook at home.
    script->resetHook();
  }
}

TEST_F(HookTest, AGripStartsHomeAfterItsHoldAndHaulsTheArmToTheHook) {
  for (auto [tag, hold] : {std::pair{strings::kTagGround, 30}, {strings::kTagWeapon, 10}}) {
    launch();
    // Ten steps of flight put some distance between hook and arm, without which there would be
    // nothing to haul.
    rest(10);
    touch(tag);
    rest(hold - 1);
    EXPECT_FALSE(script->BGrabReturn) << tag;
    const float before = (pd->mainsR[0]->position() - hook()->position()).length();
    rest(1);
    EXPECT_TRUE(script->BGrabReturn) << tag;
    // The distance must shrink within the very step that starts the return, so the haul begins at
    // once.
    EXPECT_LT((pd->mainsR[0]->position() - hook()->position()).length(), before) << tag;
    // The limit of 300 steps turns a hook that never comes home into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 300 && !script->isGrab; ++i) rest(1);
    EXPECT_TRUE(script->isGrab) << "home once the arm is within 2 m";
  }
}

}  // namespace
