/*
 * Checks effects that move by themselves: a homing shot, a trailing marker, a steered missile, a
 * ring of projectiles and a bobbing or darting object. Each is made from its template, given its
 * target, owner or settings, and then switched on, because several read those values at that
 * moment. The tests count fixed steps of 0.02 s from the switch-on and check both sides of a
 * threshold, the last step before a change and the step that makes it.
 */
#include <gtest/gtest.h>

#include "weapons/effects/colision_aera.h"
#include "weapons/effects/effects_fixture.h"
#include "weapons/effects/followers.h"

using namespace hf;
using hf::testing::EffectsFixture;
using assets::Part;

namespace {
struct Followers : EffectsFixture {
  // A still target body for homing shots, without gravity.
  Rigidbody2D* anchor(Vec2 at) {
    GameObject* o = eng->create_object("Anchor");
    o->transform().set_position(Vec3{at, 0});
    auto* rb = o->add_component<Rigidbody2D>();
    // A kinematic body is not moved by forces, so the gap to the target stays as easy to work out
    // as the test assumes.
    rb->set_body_type(BodyType::Kinematic);
    return rb;
  }
  Follow* homing(Vec2 at, Rigidbody2D* target) {
    GameObject* o = eng->instantiate(assets::kHomingTemplate, Vec3{at, 0});
    // The target is handed over before the switch-on, so the shot has it from its very first step.
    o->get_component<Effect>()->Init(target, nullptr, 0);
    o->set_active(true);
    return o->get_component<Follow>();
  }
};
}  // namespace

TEST_F(Followers, HomingSteersByAGrowingGainAndHurtsFromItsThirtySecondStep) {
  Rigidbody2D* target = anchor({-28, 10});
  Follow* f = homing({28, 10}, target);
  steps(1);
  // Force (1 + 0.3) x 56 m on 0.5 kg for one 0.02 s step.
  EXPECT_NEAR(f->rb->velocity().x, -1.3f * 56 / 0.5f * 0.02f, 0.01f);
  // The gain is raised before it is used, so the first step already pulls with 1 + 0.3. The speed
  // from that step is 1.3 x 56 / 0.5 x 0.02 = 2.912 m/s to the left.
  EXPECT_NEAR(f->speedReturn, 1.3f, 1e-5);
  // This makes 31 steps in all, the last on which the shot is harmless. The next one gives it
  // damage and blast force together.
  steps(30);
  EXPECT_FLOAT_EQ(f->ca->DAMAGE, 0);
  EXPECT_FLOAT_EQ(f->ae->force_magnitude(), 0);
  steps(1);
  EXPECT_FLOAT_EQ(f->ca->DAMAGE, 0.065f);
  EXPECT_FLOAT_EQ(f->ae->force_magnitude(), 650);
}

TEST_F(Followers, HomingSwitchedOnNearItsTargetVanishesOnItsTwelfthStepUnhurt) {
  Rigidbody2D* target = anchor({0, 10});
  Follow* f = homing({1, 10}, target);
  steps(11);
  EXPECT_TRUE(f->game_object()->active_self());
  steps(1);
  EXPECT_FALSE(f->game_object()->active_self());
  // The shot is gone on step 12, long before step 32 would have given it any damage, so a target
  // at close range is not hurt.
  EXPECT_FLOAT_EQ(f->ca->DAMAGE, 0);
  EXPECT_FALSE(f->ca->enabled());
}

TEST_F(Followers, TrailerClosesItsGainTimesTheGapEachStep) {
  struct Case { float speed, delay; Vec2 target; Vec2 moved; };
  // Each step moves speed x 0.02 of the gap, and delay is a height added to the target's y. For
  // the first case x moves 5 x 0.16 = 0.8 and y moves (2 + 1.6) x 0.16 = 0.576. In the last case
  // the aim is 3 above a target at -1, so the trailer rises by 2 x 0.02 = 0.04.
  for (Case c : {Case{8, 1.6f, {5, 2}, {0.8f, 0.576f}}, Case{2, 0, {-10, 0}, {-0.4f, 0}}, Case{1, 3, {0, -1}, {0, 0.04f}}}) {
    GameObject* t = eng->create_object("Target");
    t->transform().set_position(Vec3{c.target, 0});
    GameObject* o = eng->instantiate(assets::kTrailIndicatorTemplate, {});
    auto* s = o->get_component<suiveur>();
    s->Joueur = t;
    s->speed = c.speed;
    s->delay = c.delay;
    o->set_active(true);
    steps(1);
    EXPECT_NEAR(o->transform().position().x, c.moved.x, 1e-4) << c.speed;
    EXPECT_NEAR(o->transform().position().y, c.moved.y, 1e-4) << c.speed;
    o->set_active(false);
  }
}

TEST_F(Followers, SteeredMissileFadesAfter130StepsAndBreaksAtItsSecondWeaponStrike) {
  PlayerDirection* owner = still_fighter(0, 0);
  GameObject* o = spawn(assets::kSteeredMissileTemplate, {0, 12}, owner);
  o->set_active(true);
  auto* m = o->get_component<JoystickFollow>();
  owner->dirPower = {1, 0};
  steps(1);
  EXPECT_FLOAT_EQ(m->speed, 10.5f);
  // With the step above this is step 131, the first one past the 130, so a single 0.02 has been
  // taken off the opacity.
  steps(130);
  EXPECT_NEAR(m->sprite->color.a, 0.98f, 1e-5);
  // The blade lies far away, so the two strikes counted are the two reported below.
  GameObject* blade = loose("Blade", {30, 30}, layers::kTeamWeapon[1], strings::kTagWeapon);
  m->on_collision_enter(touch(blade));
  EXPECT_TRUE(o->active_self());
  m->on_collision_enter(touch(blade));
  EXPECT_FALSE(o->active_self());
}

TEST_F(Followers, RingBurstsItsProjectilesTheWholePartOf360OverNApart) {
  PlayerDirection* owner = still_fighter(-10, 0);
  GameObject* ring = spawn(assets::kBurstRingTemplate, {0, 10}, owner);
  ring->set_active(true);
  auto* p = ring->get_component<projAutour>();
  seconds(0.5f);
  ASSERT_EQ(p->proj.size(), 7u);
  for (auto& shot : p->proj) EXPECT_FALSE(shot->game_object()->active_self());
  seconds(0.32f);
  EXPECT_FALSE(ring->active_self());
  for (size_t i = 0; i < 7; ++i) {
    EXPECT_TRUE(p->proj[i]->game_object()->active_self());
    // 360 / 7 is cut to the whole number 51, so the shots point at 0, 51, 102 and so on up to 306
    // degrees.
    EXPECT_NEAR(p->proj[i]->transform().rotation(), 51.0f * i, 0.5f) << i;
    EXPECT_EQ(p->proj[i]->game_object()->layer(), layers::kTeamWeapon[0]);
  }
  // 51 x 7 = 357: the ring itself ends 3 degrees short of a full turn.
  EXPECT_NEAR(ring->transform().rotation(), 357, 0.01f);
}

TEST_F(Followers, BobStartsTheOtherWayUpsideDownAndAgainWithTheSecondPlayerFlag) {
  struct Case { float rotation; bool player2; bool mode; };
  for (Case c : {Case{0, false, false}, Case{200, false, true}, Case{200, true, false}, Case{90, true, true}}) {
    GameObject* o = eng->instantiate(assets::kBobTemplate, Vec3{0, 10, 0}, c.rotation);
    auto* m = o->get_component<moveObj>();
    // Set before the switch-on, because the starting direction is chosen there and is checked
    // without any step in between.
    m->player2 = c.player2;
    o->set_active(true);
    // Being upside down and the second player flag each reverse the start, so both together cancel
    // out: 200 degrees with the flag gives false again. 90 degrees does not yet count as upside
    // down.
    EXPECT_EQ(m->mode, c.mode) << c.rotation << c.player2;
    EXPECT_FLOAT_EQ(m->num, 1.5f);
    o->set_active(false);
  }
}

TEST_F(Followers, DartStunsForItsSpeedOverElevenClampedToOneAndAHalfToFiveSeconds) {
  struct Case { int steps; float seconds; };
  // A stun of 3 s after 66 steps means a speed of 33, or 0.5 a step. At that rate 20 steps give 10
  // / 11 = 0.9 s, raised to 1.5, and 150 steps give 75 / 11 = 6.8 s, cut to 5.
  for (Case c : {Case{20, 1.5f}, Case{66, 3.0f}, Case{150, 5.0f}}) {
    PlayerDirection* victim = still_fighter(20, 1);
    GameObject* dart = eng->instantiate(assets::kDartTemplate, Vec3{-20, 20, 0});
    dart->set_active(true);
    steps(c.steps);
    dart->get_component<moveObj>()->on_trigger_enter(collider_of(victim, Part::Torso1));
    EXPECT_FALSE(dart->active_self());
    CharHP* hp = victim->CharData.get();
    EXPECT_TRUE(hp->stun);
    // Stops two steps short of the end, at 73 steps for 1.5 s. The three steps after it pass the
    // end by one.
    steps(static_cast<int>(c.seconds * 50) - 2);
    EXPECT_TRUE(hp->stun) << c.steps;
    steps(3);
    EXPECT_FALSE(hp->stun) << c.steps;
    victim->game_object()->set_active(false);
  }
}
