/*
 * Checks effects tied to the ground: a growing mountain and the seed that raises it, a cage
 * dropped on a marker, a mine, a puff left behind and a rising thruster. Most tests report the
 * touch themselves and then count steps until the effect has run its course. Much of what is
 * checked is the state left for the next use, since these objects are switched off and on again
 * instead of being made anew.
 */
#include <gtest/gtest.h>

#include "weapons/effects/effects_fixture.h"
#include "weapons/effects/ground_traps.h"
#include "weapons/effects/small_effect_parts.h"

using namespace hf;
using hf::testing::EffectsFixture;
using assets::Part;

using Ground = EffectsFixture;

TEST_F(Ground, AMountainGrowsTowardsItsLimitAndResetsWhenSwitchedOff) {
  GameObject* o = eng->create_object("Mountain");
  auto* m = o->add_component<Montagne>();
  m->Maxtaille = 1;
  m->rationGrossi = 5;
  m->rationTaille = 2;
  // Each step closes a fifth of what is left to the limit of 5: 0, then 1, then 1 + 4 / 5 = 1.8,
  // then 1.8 + 3.2 / 5 = 2.44. The scale is shown before the growth, so the first step still shows
  // 0. The width is the height divided by rationTaille, here 2.
  for (float h : {0.0f, 1.0f, 1.8f, 2.44f, 2.952f}) {
    steps(1);
    EXPECT_NEAR(o->transform().local_scale().y, h, 1e-4);
    EXPECT_NEAR(o->transform().local_scale().x, h / 2, 1e-4);
  }
  steps(200);
  EXPECT_NEAR(m->taille, 5, 1e-3);
  o->set_active(false);
  EXPECT_FLOAT_EQ(m->taille, 0);
  EXPECT_EQ(o->transform().local_scale(), Vec3(0, 0, 0));
  o->set_active(true);
  // After the reset the first step shows 0 again and the second shows 1, the same start as the
  // first time.
  steps(2);
  EXPECT_NEAR(o->transform().local_scale().y, 1, 1e-4);
}

TEST_F(Ground, ASeedRaisesItsMountainOnlyWhereItTouchesTheTerrain) {
  PlayerDirection* p = still_fighter(0, 1);
  GameObject* seed = spawn(assets::kMountainSeedTemplate, {3, 5});
  seed->set_active(true);
  auto* app = seed->get_component<MontagneApp>();
  // A fighter's head is not terrain, so the seed stays in play and the mountain stays off.
  app->on_trigger_enter(collider_of(p, Part::Head));
  EXPECT_TRUE(seed->active_self());
  EXPECT_FALSE(app->Montagne->active_self());
  GameObject* ground = loose("Floor", {3, 0}, layers::kTerrain, strings::kTagGround);
  app->on_trigger_enter(*ground->get_component<Collider2D>());
  EXPECT_FALSE(seed->active_self());
  EXPECT_TRUE(app->Montagne->active_self());
  EXPECT_TRUE(app->MontagneCollision->active_self());
  // The mountain is placed where the seed was at the touch, not where the floor lies.
  EXPECT_EQ(app->Montagne->transform().position2(), Vec2(3, 5));
  steps(5);
  EXPECT_GT(app->Montagne->transform().local_scale().y, 0.5f);
}

TEST_F(Ground, AMarkerDropsACageFromTwentyMetresThatLandsAsAProp) {
  struct Case { int layer; int falling; };
  // The marker's layer decides the cage's: a marker of one team drops a cage on that team's weapon
  // layer. It keeps this layer while falling and becomes a plain prop on landing.
  for (Case c : {Case{layers::kTeamThird[0], layers::kTeamWeapon[0]}, Case{layers::kTeamThird[1], layers::kTeamWeapon[1]}}) {
    GameObject* o = spawn(assets::kCageMarkerTemplate, {0, 0.3f});
    o->set_layer(c.layer);
    o->set_active(true);
    steps(1);
    auto* p = o->get_component<PrisonPoint>();
    p->on_trigger_enter(*o->get_component<Collider2D>());
    GameObject* cage = p->Cage->game_object();
    EXPECT_EQ(cage->layer(), c.falling);
    EXPECT_NEAR(p->Cage->position().y, p->rb->position().y + 20, 1e-3);
    EXPECT_EQ(p->rb->body_type(), BodyType::Static);
    // The second call must neither lift the cage back up nor restart the fall, which the speed and
    // the landing below confirm.
    p->on_trigger_enter(*o->get_component<Collider2D>());  // a drop is under way
    steps(1);
    EXPECT_NEAR(p->Cage->velocity().y, -8, 0.01f);
    // At a steady 8 m/s the 20 m take 2.5 s, or 125 steps, so 140 leave some room for the landing.
    steps(140);
    EXPECT_FALSE(o->active_self());
    EXPECT_EQ(cage->layer(), layers::kProp);
    // The marker was held static during the drop and has to be free to move again when it is next
    // used.
    EXPECT_EQ(p->rb->body_type(), BodyType::Dynamic);
    // The landed cage outlives its marker, and the next case drops another one at the same place.
    cage->set_active(false);
  }
}

TEST_F(Ground, AMineArmsOnATouchAndGoesOffOnTheThirdStepWhateverTouchesItAgain) {
  PlayerDirection* p = still_fighter(0, 1);
  GameObject* o = spawn(assets::kMineTemplate, {5, 0.3f});
  o->set_active(true);
  steps(1);
  auto* t = o->get_component<Trap>();
  t->on_collision_enter(touch(loose("Rock", {30, 30}, layers::kProp)));
  // A prop does not arm the mine. The fighter's foot below does.
  EXPECT_FALSE(t->Etat);
  t->on_collision_enter(touch(part(p, Part::FootL)));
  EXPECT_TRUE(t->Etat);
  EXPECT_EQ(t->sp->color, t->ColorGrenade);
  steps(1);
  // A touch during the countdown must not restart it: the mine still goes off on the third step
  // after the first touch.
  t->on_collision_enter(touch(part(p, Part::FootL)));
  steps(1);
  EXPECT_TRUE(o->active_self());
  steps(1);
  EXPECT_FALSE(o->active_self());
  EXPECT_TRUE(t->Explose->active_self());
  EXPECT_FLOAT_EQ(t->explData->force_magnitude(), 900);
  // Switched on again it lies disarmed and white.
  o->set_active(true);
  EXPECT_FALSE(t->Etat);
  EXPECT_EQ(t->sp->color, Color::white());
}

TEST_F(Ground, APuffIsLeftAtTheLatestPlaceEachTimeItsObjectIsSwitchedOff) {
  GameObject* o = spawn(assets::kPuffLeaverTemplate, {0, 10});
  auto* a = o->get_component<activeWhenDesactivate>();
  o->set_active(true);
  EXPECT_FALSE(a->ObjectActivable->active_self());  // made and switched on: no puff yet
  // Nothing in this test switches the puff off between the two rounds, so in the second round it
  // is the new position that proves it was placed again.
  for (Vec2 at : {Vec2{1, 12}, Vec2{-3, 14}}) {
    o->transform().set_position(at);
    o->set_active(false);
    EXPECT_TRUE(a->ObjectActivable->active_self());
    EXPECT_EQ(a->ObjectActivable->transform().position2(), at);
    o->set_active(true);
  }
}

TEST_F(Ground, AThrusterRisesHalfAMetrePerGroundOverlapForItsFirst200Steps) {
  GameObject* o = spawn(assets::kLiftedThrusterTemplate, {0, 0});
  o->set_active(true);
  auto* lift = o->get_component<PropulseurPosition>();
  GameObject* g = loose("Floor", {30, 30}, layers::kTerrain, strings::kTagGround);
  auto& floor = *g->get_component<Collider2D>();
  int rises = 0;
  for (int i = 0; i < 300; ++i) {
    const float y = o->transform().position().y;
    lift->on_trigger_stay(floor);
    // The height is compared around the handler call alone, so movement during the physics step is
    // not counted as a rise.
    rises += o->transform().position().y > y;
    steps(1);
  }
  EXPECT_EQ(rises, 200);
  EXPECT_EQ(lift->time, -4);
}
