/*
 * Checks a weapon held by two joints that marks only the first hand as taken, and its two
 * abilities: 0 is a charge run by a KitDash, 1 is the spinning orb that the fixture holds as ab.
 * It covers arming, the indicators, steering by the stick and the orb's kick and torque. Several
 * tests replace hands, switch off joints or call activated directly, so that one force can be
 * measured alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "weapons/framework/aim_dash.h"
#include "weapons/kits/lance/lance_cont.h"
#include "weapons/kits/lance/lance_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kLance = 44;
constexpr int kDagger = 1;
constexpr Color kCyan{0, 1, 1, 1};

struct LanceTest : hf::testing::KitFixture<kLance, LanceCont, LanceRotOrb> {
  WeaponData data{{20, 30}, {50, 60}, {}};
  void SetUp() override {
    KitFixture::SetUp();
    kit->weapData = &data;
  }
  // A free body of 1 kg without gravity in place of the owner's hand k.
  Rigidbody2D* free_hand(int k) {
    GameObject* o = eng->create_object("Hand");
    auto* rb = o->add_component<Rigidbody2D>();
    rb->set_gravity_scale(0);
    rb->set_mass(1);
    o->add_component<CircleCollider2D>()->set_radius(0.1f);
    o->transform().set_position(Vec3{static_cast<float>(k) * 3, 30, 0});
    pd->mainsR[static_cast<size_t>(k)] = rb;
    return rb;
  }
};

}  // namespace

TEST_F(LanceTest, ItTakesTheFirstHandOnlyAndIsRefusedWhenEitherHandHoldsAnything) {
  EXPECT_TRUE(pd->main1eq);
  EXPECT_FALSE(pd->main2eq);
  ASSERT_EQ(kit->limbJoints.size(), 2u);
  EXPECT_EQ(kit->limbJoints[0].joint->connected_body(), pd->mainsR[0].get());
  EXPECT_EQ(kit->limbJoints[1].joint->connected_body(), pd->mainsR[1].get());
  EXPECT_FALSE(pd->mainsR[1]->game_object()->get_component<HingeJoint2D>()->use_limits())
      << "the second hand turns freely";
  // A second weapon still goes on the second hand.
  auto* dagger = arm<WEAPON_CLASS>(pd, kDagger, 1);
  ASSERT_TRUE(dagger);
  Ref<GameObject> kept = dagger->game_object();
  struct Case {
    bool hand1, hand2;
  };
  float x = -20;
  for (Case c : {Case{true, false}, Case{false, true}}) {
    PlayerDirection* owner = still_fighter(x += 3, 2);
    owner->main1eq = c.hand1;
    owner->main2eq = c.hand2;
    auto* other = arm<LanceCont>(owner, kLance, 2);
    ASSERT_TRUE(other);
    Ref<GameObject> object = other->game_object();
    steps(1);
    EXPECT_FALSE(object) << c.hand1 << c.hand2;
  }
  // Looked at only now, since a refusal takes effect after a step and the loop has run two.
  EXPECT_TRUE(kept);
}

TEST_F(LanceTest, TheLoadedAbilityLightsItsIndicatorAndTheOrbItsSpark) {
  // The value set here is the last ability used, not the one expected next. The test reads what
  // was drawn and checks against that, so it holds for either draw.
  for (int n : {0, 1, 1, 0}) {
    SCOPED_TRACE(n);
    kit->AbilityActive = n;
    kit->TimeAbilityActive = 1;
    release(pd);
    const int drawn = kit->AbilityActive;
    EXPECT_EQ(kit->sp[static_cast<size_t>(drawn)]->color, kCyan);
    // With two abilities numbered 0 and 1, 1 - drawn is the other one.
    EXPECT_EQ(kit->sp[static_cast<size_t>(1 - drawn)]->color, Color::black());
    if (drawn == 1) {
      EXPECT_TRUE(kit->ElectricIndic->active_self());
    }
    fire({1, 0});
    EXPECT_EQ(kit->sp[0]->color, Color::black());
    EXPECT_EQ(kit->sp[1]->color, Color::black());
    EXPECT_FALSE(kit->ElectricIndic->active_self());
    EXPECT_EQ(kit->TimeAbilityActive, drawn == 0 ? 50 : 60);
    cool_down();
  }
}

TEST_F(LanceTest, TheStickPushesTheTwoHandsOppositeWaysUnlessTheOrbSpins) {
  Rigidbody2D* h1 = free_hand(0);
  Rigidbody2D* h2 = free_hand(1);
  const float dv = kit->maniment * 0.02f * 0.02f;  // m/s per unit of stick on a 1 kg hand
  struct Case {
    Vec2 aim;
    bool spinning;
    float v1;
  };
  // Only the vertical stick counts here: 0.5 gives the first hand half of dv upward and the second
  // hand the same downward. The last case has a full stick but an enabled orb, so neither hand
  // moves.
  const Case cases[] = {{{0, 0.5f}, false, 0.5f * dv}, {{0, -1}, false, -dv}, {{}, false, 0}, {{0, 1}, true, 0}};
  for (const Case& c : cases) {
    ab->set_enabled(c.spinning);
    // Speeds would otherwise carry over from the case before.
    h1->set_velocity({});
    h2->set_velocity({});
    c.aim == Vec2{} ? release(pd) : hold(pd, c.aim, 1);
    EXPECT_NEAR(h1->velocity().y, c.v1, 1e-4f) << c.aim.y;
    EXPECT_NEAR(h2->velocity().y, -c.v1, 1e-4f) << c.aim.y;
  }
  ab->set_enabled(false);
}

TEST_F(LanceTest, TheOrbKicksTheSpinItFindsAndThenTurnsByTheSideOfTheAim) {
  // The kick follows the lance's current spin; no spin kicks the negative way.
  struct Kick {
    float w, after;  // degrees per second
  };
  // The kick sets the spin and does not add to it: 5 becomes 30, not 35. No step runs between the
  // call and the check, so the values are exact.
  for (Kick k : {Kick{5, 30}, Kick{0, -30}, Kick{-5, -30}}) {
    kit->Rb->set_angular_velocity(k.w);
    pd->dirPower = {1, 0};
    ab->activated(10, pd, 0, pd->Team);
    EXPECT_FLOAT_EQ(kit->Rb->angular_velocity(), k.after) << k.w;
  }
  ASSERT_TRUE(ab->orb);
  EXPECT_EQ(ab->orb->transform().parent(), &ab->arme->transform());
  EXPECT_EQ(ab->orb->transform().local_position(), (Vec3{-6.08f, 0, 0}));
  EXPECT_TRUE(ab->orb->active_self());
  // Free of the hands and of gravity, one step of the orb's torque: 150 N m over the lance's inertia.
  for (Joint2D* j : {kit->limbJoints[0].joint.get(), kit->limbJoints[1].joint.get()}) j->set_enabled(false);
  kit->Rb->set_gravity_scale(0);
  kit->Rb->set_angular_drag(0);
  struct Turn {
    float aim_x, sign;
  };
  // An aim straight up, with x of 0, falls on the negative side.
  for (Turn t : {Turn{0.3f, 1}, Turn{-0.3f, -1}, Turn{0, -1}}) {
    pd->dirPower = {t.aim_x, 0.9f};
    ab->activated(10, pd, 0, pd->Team);
    // Removes the kick that activated has just given, so what remains after the step comes from
    // the torque alone.
    kit->Rb->set_angular_velocity(0);
    release(pd);
    // Torque times step time over inertia gives radians per second, and 57.29578 turns that into
    // degrees. With an inertia of 1 this would be 3 rad/s, about 171.9 degrees per second.
    const float dw = 150 * 0.02f / kit->Rb->inertia() * 57.29578f;
    EXPECT_NEAR(kit->Rb->angular_velocity(), t.sign * dw, std::fabs(dw) * 0.002f) << t.aim_x;
    EXPECT_TRUE(std::fabs(pd->stunBras - 100) < 1e-3f || std::fabs(pd->stunBras - 100 / 1.4f) < 1e-3f) << pd->stunBras;
  }
}

TEST_F(LanceTest, TheChargeDrivesTheLanceAlongTheAim) {
  // Fetched from the weapon's object because the fixture's ab is the orb, a different component.
  auto* charge = kit->game_object()->get_component<KitDash>();
  ASSERT_TRUE(charge);
  fire_ability(0, {0.8f, 0.6f});
  EXPECT_TRUE(charge->enabled());
  // The charge has a duration of 20, and the release step has used one.
  EXPECT_EQ(charge->time, 19);
  EXPECT_GT(dot(kit->Rb->velocity(), Vec2{0.8f, 0.6f}), 2) << "the lance is driven along the aim";
  ASSERT_TRUE(charge->bullets);
  EXPECT_TRUE(charge->bullets->active_self());
}
