/*
 * Checks the boomerang's life from throw to catch: its stronger hit in flight, the early steps in
 * which it cannot be caught, its bounces and the pulls that recall it. Most tests throw with
 * `throw_at`, then place the weapon by hand with `send_away` or `bring_to_hand`, so that a catch
 * happens only where the test wants one. Contacts are made up in `touch` and passed straight to
 * the launch ability, which avoids depending on where the physics would let bodies meet. Two
 * counters of the ability, one for the catch and one for the recall, tie the checks to exact
 * steps.
 */
#include <gtest/gtest.h>

#include "core/layers.h"
#include "core/names.h"
#include "weapons/kits/boomerang/boomerang_cont.h"
#include "weapons/kits/boomerang/boomerang_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kBoomerang = 5;

struct BoomerangTest : hf::testing::WeaponFixture {
  PlayerDirection* pd = nullptr;
  PlayerDirection* foe = nullptr;
  BoomerangCont* cont = nullptr;
  BoomerangLaunch* launch = nullptr;

  void SetUp() override {
    WeaponFixture::SetUp();
    auto armed = armed_beside_opponent<BoomerangCont>(kBoomerang);
    pd = armed.owner;
    foe = armed.opponent;
    cont = armed.kit;
    ASSERT_TRUE(cont);
    launch = dynamic_cast<BoomerangLaunch*>(cont->LaunchGrappin.get());
    ASSERT_TRUE(launch);
  }
  void throw_at(Vec2 aim) {
    hold(pd, aim, 1);
    release(pd);
    // A failed assertion here leaves just this helper; the calling test is marked as failed but
    // goes on.
    ASSERT_TRUE(launch->enabled());
    ASSERT_FALSE(cont->in_hand());
  }
  CollisionWeapon& detector() const { return *cont->colWeap[0]; }
  // A contact of the flying boomerang with `o`.
  void touch(GameObject* o) {
    Collision2D c;
    c.game_object = o;
    c.contact_count = 1;
    c.contacts[0].point = cont->transform().position2();
    launch->on_collision_enter(c);
  }
  // Steps until the next recall pull, which restarts the recall count at 40.
  int steps_to_recall() {
    for (int k = 1; k < 200; ++k) {
      const int before = launch->timeRecoverBoomerang;
      release(pd);
      // The count falls by one a step and jumps from 3 back to 40 on a pull: 37 steps from 40 down
      // to 3 and one for the jump make 38.
      if (before == 3 && launch->timeRecoverBoomerang == BoomerangLaunch::kRecallEvery) return k;
    }
    // No pull in 199 steps gives -1, which matches none of the expected counts.
    return -1;
  }
  // Far from the hand and no longer pulled back, so that no catch ends the flight.
  void send_away() {
    cont->retrunspeed = 0;
    cont->Rb->set_position(cont->rbAttached->position() + Vec2{20, 5});
  }
  void bring_to_hand() { cont->Rb->set_position(cont->rbAttached->position() + Vec2{0.5f, 0}); }
};

}  // namespace

TEST_F(BoomerangTest, AThrowHitsTheOpponentHarderAndComesBackToTheHand) {
  const float before = foe->CharData->Hp;
  throw_at({1, 0.1f});
  EXPECT_FLOAT_EQ(detector().DAMAGE, 0.14f);
  EXPECT_FLOAT_EQ(detector().chocpowerWeapon, 13);
  EXPECT_TRUE(launch->telep->enabled()) << "it crosses portals in flight";
  int steps = 0;
  // At 0.02 s a step, 600 steps are the 12 s named in the message below.
  while (!cont->in_hand() && steps < 600) {
    release(pd);
    ++steps;
  }
  EXPECT_TRUE(cont->in_hand()) << "caught within 12 s";
  EXPECT_LT(foe->CharData->Hp, before - 0.05f);
  EXPECT_FALSE(launch->enabled());
  EXPECT_EQ(cont->TimeAbilityActive, 0) << "a catch ends the cooldown";
  EXPECT_FLOAT_EQ(detector().DAMAGE, 0.075f);
  EXPECT_FLOAT_EQ(detector().chocpowerWeapon, 11.5f);
  EXPECT_FALSE(launch->telep->enabled());
}

TEST_F(BoomerangTest, ItIsNotCaughtInItsFirstTwentyStepsOfFlight) {
  throw_at({1, 0.5f});
  // The boomerang is put beside the hand before every step, so distance is never what prevents the
  // catch. The last pass reaches flight step 20, and the step after the loop is the first that may
  // catch.
  while (launch->timeToRetakeBoomerang < 20) {
    bring_to_hand();
    release(pd);
    ASSERT_FALSE(cont->in_hand()) << "flight step " << launch->timeToRetakeBoomerang;
  }
  bring_to_hand();
  release(pd);  // flight step 21
  EXPECT_TRUE(cont->in_hand());
}

TEST_F(BoomerangTest, ABlueOrRedBodyBouncesItOffTheFightLayersForEighteenSteps) {
  const struct {
    int layer;
    bool bounces;
    int recall;  // flight steps from the hit to the first recall pull
  } cases[] = {{layers::kTeamBody[1], true, 78}, {layers::kTeamBody[0], true, 78},
               {layers::kTeamBody[2], false, 0}, {layers::kTeamBody[3], false, 0}};
  GameObject* other = eng->create_object("Other");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layer);
    while (cont->TimeAbilityActive > 0) release(pd);
    throw_at({0, 1});
    send_away();
    const int team_layer = cont->InitialLayer;
    other->set_layer(c.layer);
    touch(other);
    if (!c.bounces) {
      EXPECT_EQ(cont->game_object()->layer(), team_layer);
      EXPECT_EQ(launch->timeRecoverBoomerang, 0);
      continue;
    }
    EXPECT_EQ(cont->game_object()->layer(), layers::kUntouchable);
    // A bounce sets the flight count to 18, the number of steps the weapon then spends on the
    // untouchable layer.
    EXPECT_EQ(launch->timeToRetakeBoomerang, 18);
    for (int k = 1; k <= 17; ++k) {
      release(pd);
      ASSERT_EQ(cont->game_object()->layer(), layers::kUntouchable) << "step " << k;
    }
    release(pd);
    EXPECT_EQ(cont->game_object()->layer(), team_layer) << "back on the 18th step";
    // Eighteen steps have passed since the hit, so a total of 78 means that the first pull comes
    // 60 steps after the layer is restored.
    EXPECT_EQ(18 + steps_to_recall(), c.recall);
    // The next case needs the weapon in the hand, so it is brought back before each step until the
    // catch is accepted.
    while (!cont->in_hand()) {
      bring_to_hand();
      release(pd);
    }
  }
}

TEST_F(BoomerangTest, AWeaponBouncesItWithTheFirstRecallOnTheThirtyEighthStep) {
  throw_at({0, 1});
  send_away();
  GameObject* blade = eng->create_object("Blade");
  blade->set_tag(strings::kTagWeapon);
  touch(blade);
  EXPECT_EQ(cont->game_object()->layer(), layers::kUntouchable);
  EXPECT_EQ(launch->timeRecoverBoomerang, BoomerangLaunch::kRecallAfterWeapon);
  // The count starts at 40 straight after the hit, so the first pull takes as long as the later
  // ones.
  EXPECT_EQ(steps_to_recall(), 38);
  EXPECT_EQ(steps_to_recall(), 38) << "and again every 38 steps while it flies";
}

TEST_F(BoomerangTest, InHandItTurnsWithTheStick) {
  // A slight push to the right is not enough to turn it: 0.05 after -1 keeps the left pose, while
  // 0.2 gives the right one. Equal lower and upper limits hold the hinge at a single angle.
  const struct {
    float x;
    Vec2 anchor;
    float angle;
  } cases[] = {{1, {0.804f, -0.32f}, 90}, {-1, {-0.804f, -0.32f}, -30}, {0.05f, {-0.804f, -0.32f}, -30},
               {0.2f, {0.804f, -0.32f}, 90}};
  for (const auto& c : cases) {
    hold(pd, {c.x, 0}, 1);
    EXPECT_EQ(cont->hj->anchor(), c.anchor) << c.x;
    EXPECT_EQ(cont->hj->limits().min, c.angle);
    EXPECT_EQ(cont->hj->limits().max, c.angle);
  }
}
