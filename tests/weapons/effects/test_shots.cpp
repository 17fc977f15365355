/*
 * Checks how long three thrown effects, a ball, a banana peel and a plasma shot, stay in play
 * after a contact. Each test spawns a template, hands contacts straight to its on_collision_enter
 * and then counts physics steps up to the one that switches the object off. The pairs of steps(n -
 * 1) and steps(1) pin the exact step, so a delay that changes by a single step fails.
 */
#include <gtest/gtest.h>

#include "weapons/effects/effects_fixture.h"
#include "weapons/effects/thrown_shots.h"

using namespace hf;
using hf::testing::EffectsFixture;
using assets::Part;

using Shots = EffectsFixture;

TEST_F(Shots, ABallVanishesStepsAfterItsFirstContactByWhatItHit) {
  struct Case { const char* tag; bool instant; int steps_left; };
  for (Case c : {Case{"Untagged", false, 4}, Case{strings::kTagWeapon, false, 3}, Case{"Untagged", true, 1}}) {
    GameObject* o = spawn(assets::kBallTemplate, {0, 20});
    auto* b = o->get_component<ball>();
    b->InstantDestroy = c.instant;
    o->set_active(true);
    GameObject* thing = loose("Thing", {30, 30}, layers::kProp, c.tag);
    b->on_collision_enter(touch(thing));
    b->on_collision_enter(touch(thing));  // only the first contact counts
    // With 4 steps left the ball must still be there after 3 and gone after the 4th; the instant
    // case runs 0 steps here and goes on the very next one.
    steps(c.steps_left - 1);
    EXPECT_TRUE(o->active_self()) << c.tag << c.instant;
    steps(1);
    EXPECT_FALSE(o->active_self()) << c.tag << c.instant;
    EXPECT_TRUE(b->shootExplosion->game_object()->active_self());
    b->shootExplosion->game_object()->set_active(false);
  }
  // A violet ball leaves no burst.
  GameObject* o = spawn(assets::kBallTemplate, {0, 20});
  auto* b = o->get_component<ball>();
  b->IsViolet = true;
  o->set_active(true);
  b->on_collision_enter(touch(loose("Wall", {30, 30}, layers::kTerrain)));
  steps(4);
  EXPECT_FALSE(o->active_self());
  EXPECT_FALSE(b->shootExplosion->game_object()->active_self());
}

TEST_F(Shots, APeelSpinsWhoeverStepsOnItAndGoes50StepsAfterTheLast) {
  PlayerDirection* p = still_fighter(0, 1);
  GameObject* o = spawn(assets::kBananaTemplate, {4, 0.3f});
  o->set_active(true);
  auto* b = o->get_component<banana>();
  steps(100);
  EXPECT_TRUE(o->active_self());  // nobody stepped on it
  b->on_collision_enter(touch(part(p, Part::FootL)));
  EXPECT_TRUE(p->CharData->stunTurn->Active);
  steps(40);
  // This second contact comes 40 steps after the first and starts the count of 50 anew: at 40 + 49
  // = 89 steps the peel is still there.
  b->on_collision_enter(touch(part(p, Part::FootL)));
  steps(49);
  EXPECT_TRUE(o->active_self());
  steps(1);
  EXPECT_FALSE(o->active_self());
}

TEST_F(Shots, PlasmaSticksToABodyPartOnlyAndExplodesAtItsTimeOut) {
  PlayerDirection* p = still_fighter(0, 1);
  GameObject* o = spawn(assets::kPlasmaTemplate, {8, 20});
  o->set_active(true);
  auto* pl = o->get_component<plasma>();
  GameObject* ground = loose("Ground", {30, 30}, layers::kTerrain, strings::kTagGround);
  // Ground contact must neither join the shot to anything nor start its time-out, so dit stays
  // disabled through the 200 steps below.
  pl->on_collision_enter(touch(ground));
  EXPECT_FALSE(pl->Connect);
  EXPECT_FALSE(pl->dit->enabled());
  steps(200);
  EXPECT_TRUE(o->active_self());  // not stuck: no time-out
  pl->on_collision_enter(touch(part(p, Part::Torso1)));
  EXPECT_TRUE(pl->Connect);
  EXPECT_TRUE(pl->Joint->enabled());
  EXPECT_FLOAT_EQ(pl->rb->linear_drag(), 0.1f);
  steps(pl->dit->timeToDesactive - 1);
  EXPECT_TRUE(o->active_self());
  steps(1);
  EXPECT_FALSE(o->active_self());
  EXPECT_FALSE(pl->Joint->enabled());
  EXPECT_TRUE(pl->explosion->active_self());
  EXPECT_FLOAT_EQ(pl->rb->linear_drag(), 0);
}
