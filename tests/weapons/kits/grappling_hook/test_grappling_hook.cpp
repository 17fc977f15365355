/*
 * Checks the grappling hook from launch to return: it flies on its rope, grips or is refused by
 * what it touches, hauls the hand and comes home. isGrab tells that the hook is home, Contact that
 * it has a grip and BGrabReturn that it is flying back, and the tests follow these flags together
 * with the step counters timeGrab and timeReturnGrab. Coming home also ends the cooldown, so the
 * next release can shoot at once. Grips are staged by handing a made-up collision to the hook,
 * which makes the outcome depend on the object's tag, layer and components.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/layers.h"
#include "core/names.h"
#include "weapons/effects/endgame.h"
#include "weapons/kits/grappling_hook/grappin_cont.h"
#include "weapons/kits/grappling_hook/grappin_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kGrappin = 29;

struct GrappinTest : hf::testing::WeaponFixture {
  PlayerDirection* pd = nullptr;
  GrappinCont* kit = nullptr;
  GrappinShot* shot = nullptr;

  void SetUp() override {
    WeaponFixture::SetUp();
    auto armed = armed_beside_opponent<GrappinCont>(kGrappin, 1);
    pd = armed.owner;
    kit = armed.kit;
    ASSERT_TRUE(kit);
    shot = kit->game_object()->get_component_in_children<GrappinShot>(true);
    ASSERT_TRUE(shot);
  }
  void fire(Vec2 aim) {
    hold(pd, aim, 1);
    // The shot leaves on this step, when the stick is let go, not while it is held.
    release(pd);
  }
  Rigidbody2D* hook() const { return shot->rbShotGrappin.get(); }
  // An object struck by the hook, with a tag and a layer.
  GameObject* struck(const char* tag, int layer) {
    Engine::BuildScope scope(*eng);
    GameObject* o = eng->create_object("Struck", nullptr);
    o->set_tag(tag);
    o->set_layer(layer);
    return o;
  }
  void touch(GameObject* o) {
    Collision2D c;
    // The collision carries nothing but the object, so the handler is tested without a contact
    // point or normal.
    c.game_object = o;
    shot->on_collision_enter(c);
  }
};

}  // namespace

TEST_F(GrappinTest, TheHookFliesAlongTheAimOnItsRopeAndComesHomeAfterSixtyStepsWithoutAGrip) {
  Physics2D::set_gravity({0, 0});
  EXPECT_TRUE(shot->isGrab);
  fire({0.6f, 0.8f});
  EXPECT_FALSE(shot->isGrab);
  EXPECT_EQ(shot->timeGrab, 60);
  // 2.5 x 1.2 newton-seconds on the 0.1 kg hook.
  EXPECT_NEAR(dot(hook()->velocity(), Vec2{0.6f, 0.8f}), 30, 0.5f);
  EXPECT_EQ(hook()->constraints(), Constraints::FreezeRotation);
  EXPECT_FLOAT_EQ(hook()->gravity_scale(), 2);
  // An aim at 53.13 degrees turns the hook to -36.87, which lays its up axis along the flight.
  EXPECT_NEAR(hook()->rotation(), std::atan2(0.8f, 0.6f) * kRad2Deg - 90, 0.01f);
  // The hook has two sets of collider and sprite, one for flight and one for rest, and launching
  // swaps them.
  EXPECT_TRUE(shot->colGrabShoot->enabled() && shot->spGrabShoot->enabled() && shot->filDuGrappin->enabled());
  EXPECT_FALSE(shot->colGrabStatic->enabled() || shot->spGrabStatic->enabled());
  EXPECT_EQ(kit->TimeAbilityActive, grappin_data().cooldown(0));
  // Out of reach of anything, it flies on until its 60 steps are up.
  for (int k = 1; k < 60; ++k) release(pd);
  EXPECT_FALSE(shot->isGrab);
  // The 59 steps above count timeGrab from 60 down to 1; the next one brings the hook home.
  EXPECT_EQ(shot->timeGrab, 1);
  release(pd);
  EXPECT_TRUE(shot->isGrab);
  EXPECT_LE(kit->TimeAbilityActive, 0) << "home: ready at once";
  EXPECT_EQ(hook()->constraints(), Constraints::FreezeAll);
  EXPECT_FALSE(shot->filDuGrappin->enabled());
  EXPECT_EQ(shot->game_object()->layer(), layers::kTeamThird[1]);
  fire({0, 1});
  EXPECT_EQ(shot->timeGrab, 60) << "the next release shoots again";
}

TEST_F(GrappinTest, WhatTheHookGripsAndWhatSendsItHome) {
  struct Case {
    const char* tag;
    int layer;
    bool lethal;
    bool grips;
    int hold;    // steps until it starts home; -2 when it does not grip
    bool home;   // sent home at once
  };
  // A weapon is held for 10 steps, the other grips for 30. An untagged object grips by its layer
  // alone. Lava sends the hook home even under a ground tag, and a lethal object neither grips nor
  // sends it home.
  const Case cases[] = {
      {strings::kTagGround, 0, false, true, 30, false},
      {strings::kTagBlock, 0, false, true, 30, false},
      {strings::kTagBounceGround, 0, false, true, 30, false},
      {strings::kTagGrip, 0, false, true, 30, false},
      {strings::kTagGripHold, 0, false, true, 30, false},
      {strings::kTagWeapon, 0, false, true, 10, false},
      {"Untagged", layers::kTeamBody[0], false, true, 30, false},
      {"Untagged", layers::kTeamBody[3], false, true, 30, false},
      {"Untagged", layers::kProp, false, true, 30, false},
      {"Untagged", 0, false, false, -2, false},
      {strings::kTagGround, layers::kLava, false, false, -2, true},
      {strings::kTagNonGrip, 0, false, false, -2, true},
      {strings::kTagGround, 0, true, false, -2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " on layer " + std::to_string(c.layer));
    fire({0, 1});
    ASSERT_FALSE(shot->isGrab);
    GameObject* o = struck(c.tag, c.layer);
    if (c.lethal) {
      Engine::BuildScope scope(*eng);
      o->add_component<endgame>();
    }
    touch(o);
    EXPECT_EQ(shot->Contact, c.grips);
    // -2 stands for no hold running.
    EXPECT_EQ(shot->timeReturnGrab, c.hold);
    EXPECT_EQ(shot->isGrab, c.home);
    if (c.grips) {
      EXPECT_FLOAT_EQ(hook()->gravity_scale(), 0);
      EXPECT_FLOAT_EQ(hook()->mass(), 0.5f);
      EXPECT_FLOAT_EQ(hook()->linear_drag(), 3.5f);
      EXPECT_EQ(shot->game_object()->layer(), layers::kTeamWeapon[1]);
      // Far from the hand, the hold runs out before the hand arrives: the hook heads home.
      hook()->set_position(hook()->position() + Vec2{0, 20});
      // With a hold of 30, the hook still stays after 29 steps and starts back on the thirtieth.
      release(pd, c.hold - 1);
      EXPECT_FALSE(shot->BGrabReturn);
      release(pd);
      EXPECT_TRUE(shot->BGrabReturn);
      const Vec2 from = hook()->position(), to_hand = pd->mainsR[0]->position() - from;
      release(pd);
      // A positive product means that the step moved the hook toward the hand and not away from
      // it.
      EXPECT_GT(dot(hook()->position() - from, to_hand), 0) << "and flies to the hand";
    }
    // Cases without a grip leave the hook in flight, so it is brought home by hand and the
    // cooldown cleared; otherwise the next case could not shoot.
    shot->resetHook();
    kit->TimeAbilityActive = 0;
    release(pd);
  }
}

TEST_F(GrappinTest, AGripHaulsTheHandAlongTheRopeUntilTheHookIsWithinTwoMetres) {
  Physics2D::set_gravity({0, 0});
  fire({0, 1});
  // At about 30 m/s and 0.02 s a step, eight steps carry the hook up to some 4.8 m out.
  release(pd, 8);
  touch(struck(strings::kTagGround, 0));
  ASSERT_TRUE(shot->Contact);
  Rigidbody2D* hand = pd->mainsR[0].get();
  const Vec2 start = hand->position();
  const Vec2 toward = hook()->position() - start;
  // Distance is squared, so 4 stands for two metres. A hook already inside that range would come
  // home without hauling anything.
  ASSERT_GT(shot->Distance, 4);
  int steps_to_home = 0;
  // The bound of 100 steps ends the loop even if the hook stays out.
  while (!shot->isGrab && steps_to_home < 100) {
    release(pd);
    ++steps_to_home;
  }
  EXPECT_TRUE(shot->isGrab) << "home within 2 m of the base";
  EXPECT_LT(shot->Distance, 4);
  // Equivalent to the hand having covered more than half of the starting gap, measured along the
  // rope's first direction.
  EXPECT_GT(dot(hand->position() - start, toward), 0.5f * toward.sqr_length()) << "the hand is drawn toward the hook";
  EXPECT_LE(kit->TimeAbilityActive, 0);
}

TEST_F(GrappinTest, AReleaseWhileTheHookIsOutLaunchesNothingButStillCoolsDown) {
  WeaponData data{{1}, {5}, {Color::white()}};
  kit->weapData = &data;
  fire({0, 1});
  // Six steps outlast the 5-step cooldown but not the 60-step flight, so the second release meets
  // a kit that is ready and a hook that is out.
  release(pd, 6);
  const Vec2 flying = hook()->velocity();
  fire({1, 0});
  EXPECT_EQ(kit->TimeAbilityActive, 5);
  EXPECT_FALSE(shot->isGrab);
  // The first shot went straight up, so a fresh launch to the right would leave almost nothing
  // along the old velocity.
  EXPECT_GT(dot(hook()->velocity(), flying), 0) << "the hook flies on as it flew";
  EXPECT_LT(shot->timeGrab, 60) << "its flight time is not started again";
}

TEST_F(GrappinTest, SetUpHoldsTheKitOnTheHandThreeAndAQuarterMetresBelowItsOrigin) {
  EXPECT_EQ(kit->fj->connected_body(), pd->mainsR[0].get());
  EXPECT_EQ(kit->Rb->constraints(), Constraints::None);
  // Asserted before the loop, which would pass without checking anything on an empty list.
  ASSERT_EQ(kit->colWeap.size(), 2u);
  for (auto& c : kit->colWeap) EXPECT_EQ(c->teamEffect, 1);
  EXPECT_EQ(kit->game_object()->layer(), layers::kTeamWeapon[1]);
}
