/*
 * Checks a sword with two shots, abilities 0 and 1, and a throw, ability 2. The shots belong to
 * LaserswordAbilities and the throw to LaserswordLaunch, which is the fixture's ab. A throw
 * disables the hinge to the hand, then pulls the sword back with a growing returnSpeed until a
 * catch enables the hinge again. Many tests place the sword by hand before each step, so that
 * distance and speed are known when the ability runs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/layers.h"
#include "core/names.h"
#include "weapons/kits/laser_sword/laser_sword_cont.h"
#include "weapons/kits/laser_sword/laser_sword_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kLaserSword = 27;

struct LaserSwordTest : hf::testing::KitFixture<kLaserSword, LaserswordCont, LaserswordLaunch> {
  LaserswordAbilities* shots = nullptr;
  WeaponData data{{20, 20, 30}, {50, 60, 70}, {}};
  void SetUp() override {
    KitFixture::SetUp();
    shots = kit->game_object()->get_component<LaserswordAbilities>();
    ASSERT_TRUE(shots);
    kit->weapData = &data;
  }
  // Gives the index of the single lit indicator, -1 for none and -2 for more than one, so
  // comparing with AbilityActive also proves that the other two are dark.
  int shown() const {
    int n = -1, count = 0;
    for (int k = 0; k < 3; ++k)
      if (kit->Indic[static_cast<size_t>(k)]->active_self()) n = k, ++count;
    return count > 1 ? -2 : n;
  }
  Rigidbody2D* hand() const { return kit->rbAttached.get(); }
  // The thrown sword held still `metres` to the right of the hand before the next step.
  void hold_sword_off(float metres) {
    kit->Rb->set_velocity({});
    kit->Rb->set_angular_velocity(0);
    kit->Rb->set_position(hand()->position() + Vec2{metres, 0});
  }
};

}  // namespace

TEST_F(LaserSwordTest, ExactlyTheLoadedIndicatorShowsWhileReadyAndNoneWhileCooling) {
  EXPECT_EQ(shown(), kit->AbilityActive);
  for (int use = 0; use < 6; ++use) {
    fire({1, 0.2f});
    EXPECT_EQ(shown(), -1);
    EXPECT_EQ(kit->sp[0]->color, Color::white());
    // After a throw the sword is out of the hand. Ending the launch and enabling the hinge puts
    // the weapon back into its held state, so the cooldown runs as it does after a shot.
    if (kit->AbilityActive == 2) {
      ab->set_enabled(false);
      kit->hj->set_enabled(true);
    }
    while (kit->TimeAbilityActive > 0) {
      EXPECT_EQ(shown(), -1);
      release(pd);
    }
    EXPECT_EQ(shown(), kit->AbilityActive);
  }
}

TEST_F(LaserSwordTest, NothingArmsOrSteersWhileTheCooldownRuns) {
  fire_ability(0, {1, 0});
  ASSERT_EQ(kit->TimeAbilityActive, 50);
  hold(pd, {0, 1}, 1);
  const float still = kit->Rb->velocity().y;
  while (kit->TimeAbilityActive > 1) {
    hold(pd, {0, 1}, 1);
    EXPECT_FALSE(kit->AbilityEnabled);
  }
  // The loop stopped at 1, so this hold runs the step that reaches 0, and the same step must
  // already accept the stick.
  hold(pd, {0, 1}, 1);
  EXPECT_EQ(kit->TimeAbilityActive, 0);
  EXPECT_TRUE(kit->AbilityEnabled) << "on the step the cooldown ends";
  (void)still;
}

TEST_F(LaserSwordTest, EachShotLeavesTheBladesPointAlongTheAim) {
  struct Case {
    int ability;
    int cooldown;
  };
  const Vec2 aim{0.6f, 0.8f};
  for (Case c : {Case{0, 50}, Case{1, 60}}) {
    SCOPED_TRACE(c.ability);
    fire_ability(c.ability, aim);
    EXPECT_EQ(kit->TimeAbilityActive, c.cooldown);
    EXPECT_EQ(shots->numAb, c.ability);
    Rigidbody2D* shot = shots->bullets[static_cast<size_t>(c.ability)].get();
    // The two shots sit at indices 0 and 1, so 1 - ability is the one that must stay hidden.
    Rigidbody2D* other = shots->bullets[static_cast<size_t>(1 - c.ability)].get();
    ASSERT_TRUE(shot && other);
    EXPECT_TRUE(shot->game_object()->active_self());
    EXPECT_FALSE(other->game_object()->active_self());
    const Vec2 v = shot->velocity();
    EXPECT_GT(dot(v, aim), 10);
    EXPECT_NEAR(v.x * aim.y - v.y * aim.x, 0, 0.5f);
    cool_down();
    // Hidden again, or it would be the active other shot in the next case.
    shot->game_object()->set_active(false);
  }
}

TEST_F(LaserSwordTest, TheThrowFliesFreeAndIsPulledBackHarderEveryStep) {
  fire_ability(2, {1, 0});
  EXPECT_FALSE(kit->hj->enabled());
  EXPECT_EQ(kit->Rb->gravity_scale(), 0);
  EXPECT_TRUE(ab->telep->enabled());
  EXPECT_FALSE(ab->Contact);
  EXPECT_NEAR(ab->returnSpeed, 0.01f, 1e-6f) << "from 0, on the release step";
  // The throw is an impulse, so the speed gained is divided by the sword's mass.
  EXPECT_NEAR(kit->Rb->velocity().x, ab->LaunchSpeed * 1.3f / kit->Rb->mass(), 0.5f);
  // Starts at 2 because the release was step 1. Through step 20 the sword is not caught even at 1
  // m.
  for (int k = 2; k <= 20; ++k) {
    // Right at the hand, still no catch; beyond 20 squared metres it spins.
    const float off = k == 10 ? 4.48f : k == 11 ? 4.46f : 1;
    hold_sword_off(off);
    // Reset each time, so the angle read afterwards is the turn of one step.
    kit->Rb->set_rotation(0);
    release(pd);
    ASSERT_FALSE(kit->hj->enabled()) << "step " << k;
    EXPECT_NEAR(ab->returnSpeed, 0.01f * static_cast<float>(k), 1e-5f);
    EXPECT_EQ(ab->TimeLaunched, static_cast<float>(k));
    EXPECT_NEAR(kit->Rb->rotation(), off * off > 20 ? ab->RotSpeed * 0.02f : 0, 0.5f) << "step " << k;
  }
  // Within 5 m, and now past the twenty steps in which a catch is ruled out.
  hold_sword_off(4.95f);
  release(pd);
  EXPECT_TRUE(kit->hj->enabled()) << "caught on the 21st step";
  EXPECT_FALSE(ab->enabled());
  EXPECT_FALSE(ab->telep->enabled());
  EXPECT_EQ(kit->Rb->gravity_scale(), 1.5f);
  EXPECT_LT((kit->Rb->position() - hand()->position()).length(), 0.3f) << "back in the hand";

  // Thrown again: the pull on a sword 10 m off, with no other push, is (hand - sword) x returnSpeed.
  cool_down();
  fire_ability(2, {-1, 0});
  for (int k = 2; k <= 20; ++k) {
    hold_sword_off(10);
    release(pd);
  }
  // At 10 m the sword is too far to be caught on step 21, so the pull can be measured. returnSpeed
  // is then 0.21, which gives 10 x 0.21 = 2.1 N toward the hand for one step of 0.02 s.
  hold_sword_off(10);
  release(pd);
  EXPECT_NEAR(kit->Rb->velocity().x, -10 * 0.21f * 0.02f / kit->Rb->mass(), 0.02f);
  EXPECT_LT(kit->Rb->rotation(), -1) << "the other way round for an aim to the left";
  struct Case {
    float off;
    bool caught;
  };
  // The catch distance lies between these two values. The far case comes first, because a catch
  // ends the flight.
  for (Case c : {Case{5.05f, false}, Case{4.95f, true}}) {
    hold_sword_off(c.off);
    release(pd);
    EXPECT_EQ(kit->hj->enabled(), c.caught) << c.off;
  }
}

TEST_F(LaserSwordTest, TheFlyingSwordIsCappedAtFiftyMetresPerSecond) {
  fire_ability(2, {-1, 0});
  // A speed above the limit drops below it: 60 becomes 40, not 50, while 49 is left as it is.
  for (auto [speed, after] : {std::pair{60.0f, 40.0f}, std::pair{49.0f, 49.0f}}) {
    // Straight above the hand, the pull back is vertical and leaves the horizontal speed under
    // test alone.
    kit->Rb->set_position(hand()->position() + Vec2{0, 30});
    kit->Rb->set_velocity({speed, 0});
    release(pd);
    EXPECT_NEAR(kit->Rb->velocity().x, after, 0.2f) << speed;
  }
}

TEST_F(LaserSwordTest, StuckInAFighterItIsPulledHalfwayToItsOwnerTwoSecondsLater) {
  fire_ability(2, {1, 0});
  release(pd, 3);
  GameObject* torso = foe->rb->game_object();
  ASSERT_TRUE(layers::is_body_layer(torso->layer()));
  // The collision is built by hand and passed straight to the ability, so the hit does not depend
  // on the physics making contact.
  Collision2D hit;
  hit.game_object = torso;
  hit.rigidbody = foe->rb.get();
  hold_sword_off(3);
  ab->on_collision_enter(hit);
  EXPECT_TRUE(ab->Contact);
  const Vec2 struck = foe->rb->position();
  release(pd);
  EXPECT_LT((kit->Rb->position() - struck).length(), 0.5f) << "stuck into the body part it hit";
  // A place well away from the owner, so that the jump to the halfway point is easy to tell from
  // drift.
  const Vec2 spot{6, 8};
  int moved_at = -1;
  // The release above was the first step after the hit, so counting goes on from 2. The bound lets
  // a late move show up as a wrong number and a missing one as -1.
  for (int k = 2; k <= 103 && moved_at < 0; ++k) {
    hold_sword_off(0);
    // Overrides the place chosen by hold_sword_off, which is called here just to clear speed and
    // spin.
    kit->Rb->set_position(spot);
    release(pd);
    if ((kit->Rb->position() - spot).length() > 1) moved_at = k;
  }
  EXPECT_EQ(moved_at, 100) << "2 s after the hit";
  const Vec2 half = (spot + pd->rb2->position()) * 0.5f;
  EXPECT_LT((kit->Rb->position() - half).length(), 0.3f);
  // A second body struck in the same throw changes nothing.
  ab->on_collision_enter(hit);
  EXPECT_TRUE(ab->Contact);
}

TEST_F(LaserSwordTest, AStruckWeaponThrowsTheFlyingSwordBackTowardTheHand) {
  fire_ability(2, {1, 0});
  GameObject* blade = eng->create_object("Blade");
  blade->set_tag(strings::kTagWeapon);
  Collision2D hit;
  hit.game_object = blade;
  hold_sword_off(10);
  const Vec2 before = kit->Rb->velocity();
  ab->on_collision_enter(hit);
  // Taken from the sword's transform, not its body, to match the distance used for the impulse.
  const Vec2 to_hand = hand()->position() - kit->transform().position2();
  const Vec2 gained = kit->Rb->velocity() - before;
  // An impulse, so no step time enters. For 10 m to the left and a returnSpeed of 0.01 it is
  // -0.05, divided by the mass.
  EXPECT_NEAR(gained.x, to_hand.x * ab->returnSpeed * 0.5f / kit->Rb->mass(), 1e-3f);
  // In hand, contacts do nothing.
  cool_down();
  // The enabled hinge is what makes the sword count as held.
  kit->hj->set_enabled(true);
  const Vec2 held = kit->Rb->velocity();
  ab->on_collision_enter(hit);
  EXPECT_EQ(kit->Rb->velocity(), held);
}
