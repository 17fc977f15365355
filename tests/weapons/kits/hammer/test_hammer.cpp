/*
 * Drives the hammer kit step by step and checks its swing angle, launch impulses, hold on the
 * owner, cooldown bar and strikes. The spin is started either by fire(), which goes through a real
 * release, or by spin_now(), which calls the ability directly and runs no step. A strike is
 * handled in two stages: head_contact() records it in frappe, type and corpAutre, and a later step
 * turns that record into a jump and clears frappe. The tests therefore set or read those three
 * fields between steps.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/layers.h"
#include "core/names.h"
#include "weapons/framework/teleportable.h"
#include "weapons/kits/hammer/hammer_cont.h"
#include "weapons/kits/hammer/hammer_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kHammer = 17;

struct HammerTest : hf::testing::KitFixture<kHammer, HammerCont, HammerRotation> {
  // A spin of 30 steps and a cooldown of 80. The step counts in the tests below follow from these
  // two numbers.
  WeaponData data{{30}, {80}, {Color::white()}};
  void SetUp() override {
    KitFixture::SetUp();
    kit->weapData = &data;
  }
  Rigidbody2D* forward() const { return pd->AvanceCorps.get(); }
  // Points from rbManche to Rb with its length kept. The angle test divides the length out, while
  // the jump test multiplies the vector as it is.
  Vec2 hammer_axis() const { return kit->Rb->position() - kit->rbManche->position(); }
  // Starts the spin as the release does, without a physics step, so that its impulses show in
  // the forward body's velocity at once.
  void spin_now(Vec2 aim) {
    // No stick input is processed here, so the aim has to be in place before activated() reads it
    // for the launch.
    pd->dirPower = aim;
    ab->activated(30, pd, 0, pd->Team);
  }
};

float degrees_between(Vec2 a, Vec2 b) {
  // Rounding can push the quotient slightly past 1, where acos gives NaN, hence the clamp. Neither
  // vector may be zero, because their lengths are the divisor; the result runs from 0 to 180
  // without a sign.
  return std::acos(std::clamp(dot(a, b) / (a.length() * b.length()), -1.0f, 1.0f)) * kRad2Deg;
}

}  // namespace

TEST_F(HammerTest, TheSwingAngleIsTheAngleBetweenTheHammerAndTheAim) {
  for (Vec2 aim : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0.6f, -0.8f}}) {
    // Taken before the step, because the step moves the bodies and compense is compared with the
    // pose it started from.
    const Vec2 h = hammer_axis();
    hold(pd, aim, 1);
    EXPECT_NEAR(kit->compense, degrees_between(h, aim), 0.01f) << aim.x << " " << aim.y;
  }
  hold(pd, {0, 0}, 1);
  EXPECT_EQ(kit->compense, 0) << "no aim, no angle";
}

TEST_F(HammerTest, TheSpinLaunchesTheOwnerFromTheGroundOrWhenFallingButNotWhenRising) {
  struct Case {
    const char* what;
    float haut, vy;
    Vec2 added;  // newton-seconds on the forward body
  };
  const Vec2 aim = Vec2{0.6f, 0.8f};
  // With this aim the launch is (60, 80). A falling owner also gets 20 upwards, (60, 100) in all,
  // and a rising one gets nothing.
  for (Case c : {Case{"grounded", 1, -2, aim * 100}, Case{"falling", 0, -4, Vec2{0, 20} + aim * 100},
                 Case{"rising", 0, 3, Vec2{}}}) {
    SCOPED_TRACE(c.what);
    pd->DirectionHaut = c.haut;
    forward()->set_velocity({0, c.vy});
    spin_now(aim);
    // The change of velocity times the mass is the impulse. The starting velocity is subtracted so
    // that the fall or rise set above does not count.
    const Vec2 dv = (forward()->velocity() - Vec2{0, c.vy}) * forward()->mass();
    EXPECT_NEAR(dv.x, c.added.x, 0.01f);
    EXPECT_NEAR(dv.y, c.added.y, 0.01f);
    // One step more than the spin lasts, so the next case starts with the ability off.
    release(pd, 31);
    EXPECT_FALSE(ab->enabled());
  }
}

TEST_F(HammerTest, WhileItSpinsTheOwnerIsStunnedHeldUprightAndFreedAtTheEnd) {
  // Saved rather than assumed to be empty: the end of the spin must give back the former
  // constraints, not merely clear the rotation bit.
  const unsigned before2 = pd->rb2->constraints(), before_fwd = forward()->constraints();
  fire({1, 0});
  ASSERT_TRUE(ab->enabled());
  ASSERT_TRUE(ab->Flow);
  EXPECT_TRUE(ab->Flow->active_self());
  EXPECT_EQ(ab->Flow->transform().parent(), &kit->Rb->transform()) << "on the head";
  // The release step inside fire() is the first of the 30. These 27 bring the count to 28, still
  // spinning, and the two after the loop reach 30.
  for (int k = 0; k < 27; ++k) {
    release(pd);
    EXPECT_EQ(pd->stunBras, 20) << "set to 20 each step";
    EXPECT_TRUE(pd->rb2->constraints() & Constraints::FreezeRotation);
    EXPECT_TRUE(forward()->constraints() & Constraints::FreezeRotation);
  }
  release(pd, 2);
  EXPECT_FALSE(ab->enabled()) << "30 steps from the release step";
  EXPECT_FALSE(ab->Flow->active_self());
  EXPECT_EQ(pd->rb2->constraints(), before2);
  EXPECT_EQ(forward()->constraints(), before_fwd);
}

TEST_F(HammerTest, TheBarGrowsWithTheCooldownAndTakesTheTeamColourWhenItEnds) {
  fire({1, 0});
  Transform& bar = kit->sp[0]->transform();
  EXPECT_EQ(kit->sp[0]->color, (Color{0.2f, 0.2f, 0.2f, 1}));
  while (kit->TimeAbilityActive > 40) release(pd);
  // Half way through the 80 steps.
  EXPECT_NEAR(bar.local_scale().y, 0.5f * 1.13649f, 1e-5f);
  // A partly filled bar is shifted as well as shrunk: at half it sits at 1.0231 x 0.5 = 0.51155,
  // and at full size it is back at 0.
  EXPECT_NEAR(bar.local_position().y, 1.0231f * 0.5f, 1e-5f);
  EXPECT_NEAR(bar.local_position().z, -4.165527f, 1e-5f);
  cool_down();
  EXPECT_NEAR(bar.local_scale().y, 1.13649f, 1e-5f);
  EXPECT_NEAR(bar.local_position().y, 0, 1e-5f);
  EXPECT_EQ(kit->sp[0]->color, kit->colTeamIndic->at(1));
}

TEST_F(HammerTest, OnlyABodyOrAnUnmarkedWeaponStruckDuringTheSpinIsKnockedAway) {
  GameObject* torso = foe->corpsR->game_object();
  GameObject* foe_weapon;
  {
    Engine::BuildScope scope(*eng);
    foe_weapon = eng->create_object("FoeBlade", foe->game_object());
    foe_weapon->set_tag(strings::kTagWeapon);
    foe_weapon->set_layer(layers::kTeamWeapon[2]);
    foe_weapon->add_component<Rigidbody2D>();
  }
  // Enabled, this component marks the weapon as in flight, and the head must then ignore it. It is
  // switched per case below.
  auto* marker = foe_weapon->add_component<teleportable>();
  struct Case {
    const char* what;
    GameObject* other;
    bool spinning, marked;
    int type;  // -1: no strike
  };
  for (Case c : {Case{"body, not spinning", torso, false, false, -1}, Case{"body", torso, true, false, 1},
                 Case{"weapon", foe_weapon, true, false, 0}, Case{"weapon in flight", foe_weapon, true, true, -1},
                 Case{"ground", eng->find("Ground"), true, false, -1}}) {
    SCOPED_TRACE(c.what);
    // Cleared first, so that a strike left from the case before cannot pass for a new one.
    kit->frappe = false;
    marker->set_enabled(c.marked);
    // Started without a physics step, so the contact passed by hand on the next line is the one
    // being judged.
    if (c.spinning) spin_now({1, 0});
    kit->head_contact(c.other);
    EXPECT_EQ(kit->frappe, c.type >= 0);
    if (c.type >= 0) {
      EXPECT_EQ(kit->type, c.type);
      // For the weapon too, the one struck is the fighter it belongs to.
      EXPECT_EQ(kit->corpAutre.get(), foe->CharData.get());
    }
    ab->set_enabled(false);
  }
}

TEST_F(HammerTest, AStruckFighterJumpsAlongTheStrikeInOneMove) {
  Physics2D::set_gravity({0, 0});
  // The struck fighter's main body, on its own so that nothing but the jump moves it.
  Rigidbody2D* body;
  {
    Engine::BuildScope scope(*eng);
    GameObject* o = eng->create_object("LoneTorso", nullptr);
    o->transform().set_position(Vec3{foe->corpsR->position() + Vec2{0, 3}, 0});
    body = o->add_component<Rigidbody2D>();
    o->add_component<CircleCollider2D>()->set_radius(0.2f);
  }
  foe->CharData->corps = body;
  struct Case {
    int type;
    float b, h, m;  // factors of the unit reach, the hammer and the unit swing
  };
  // With b = (1, 0), h = (0, 1) and m = (1, 0), a struck body moves by (1.8, 0.9) and a struck
  // weapon moves its owner by (5, 0.5), mostly along the swing.
  for (Case c : {Case{1, 0.9f, 0.9f, 0.9f}, Case{0, 0.5f, 0.5f, 4.5f}}) {
    SCOPED_TRACE(c.type);
    spin_now({1, 0});
    release(pd, 2);
    // The three parts of the jump are read before the step that makes it, since that step moves
    // the bodies they come from.
    const Vec2 g = body->position();
    const Vec2 b = (g - forward()->position()).normalized();
    const Vec2 h = hammer_axis();
    // A swing too slow to have a direction adds nothing to the jump.
    const Vec2 m = kit->veloce.length() > 0.00001f ? kit->veloce.normalized() : Vec2{};
    kit->frappe = true;
    kit->corpAutre = foe->CharData;
    kit->type = c.type;
    release(pd);
    EXPECT_FALSE(kit->frappe);
    const Vec2 want = g + b * c.b + h * c.h + m * c.m;
    EXPECT_NEAR(body->position().x, want.x, 0.02f);
    EXPECT_NEAR(body->position().y, want.y, 0.02f);
    body->set_velocity({});
    ab->set_enabled(false);
  }
}
