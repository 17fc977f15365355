/*
 * Tests four small behaviours that sit on weapon parts: the move of bullets to wall layers, a
 * growing explosion, a part that returns to its first pose, and an arrow that sticks in what it
 * hits. The first three are added to bare objects and watched step by step. The arrow is built by
 * hand with its collider, hinge and explosion object, then either flown into a fighter or given
 * made-up contacts. Several checks depend on exact step counts or on switching an object off and
 * on, since that is when these parts set up or undo their state.
 */
#include <gtest/gtest.h>

#include "core/layers.h"
#include "core/names.h"
#include "weapons/framework/small_parts.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {
struct SmallPartsTest : hf::testing::WeaponFixture {};
}  // namespace

TEST_F(SmallPartsTest, BulletsMoveToTheWallLayersOnlyWhenTheRulesSaySo) {
  struct Case { bool rule; int layer, want; };
  // Each case is rule, starting layer, expected layer. With the rule on, weapon layers go to the
  // wall layer of the same team, 24 to 26 and 9 to 18, while body layer 8 is left alone.
  for (Case c : {Case{false, 24, 24}, Case{true, 24, 26}, Case{true, 9, 18}, Case{true, 8, 8}}) {
    gm->bulletColWall = c.rule;
    GameObject* o = eng->create_object("bullet");
    o->set_layer(c.layer);
    o->add_component<AdaptCollision>();
    EXPECT_EQ(o->layer(), c.layer) << "not at once: the spawning ability binds it first";
    steps(1);
    EXPECT_EQ(o->layer(), c.want) << "rule " << c.rule << " layer " << c.layer;
  }
}

TEST_F(SmallPartsTest, AnExplosionWaitsThenGrowsOneUnitPerStepAndKeepsItsSize) {
  GameObject* o = eng->create_object("grow");
  auto* e = o->add_component<explosion>();
  e->timeToReset = 3;
  e->taille = 0.5f;
  std::vector<float> seen;
  for (int i = 0; i < 5; ++i) {
    steps(1);
    seen.push_back(o->transform().local_scale().x);
  }
  // With timeToReset 3 the first two steps leave the scale at 1, the third sets it to taille, 0.5,
  // and each later step adds 1. These values are exact in binary, so comparing floats for equality
  // is sound here.
  EXPECT_EQ(seen, (std::vector<float>{1, 1, 0.5f, 1.5f, 2.5f}));
  // Switching off and on does not begin the wait again or go back to taille: growth carries on
  // from 2.5 to 3.5.
  o->set_active(false);
  o->set_active(true);
  steps(1);
  EXPECT_FLOAT_EQ(o->transform().local_scale().x, 3.5f);
}

TEST_F(SmallPartsTest, AnInstantIObjectReturnsToItsFirstPoseWhenSwitchedOff) {
  GameObject* parent = eng->create_object("weapon");
  GameObject* o = eng->create_object("part", parent);
  o->transform().set_local_position(Vec3{1, 2, 0});
  o->transform().set_rotation(30);
  auto* pose = o->add_component<InstantI>();
  pose->weapon = true;
  // The part needs a step before it has a pose to return to, so this must run before the part is
  // moved.
  steps(1);
  EXPECT_EQ(o->layer(), layers::kTeamWeapon[1]);
  o->transform().set_local_position(Vec3{5, 5, 0});
  o->transform().set_rotation(80);
  o->set_active(false);
  EXPECT_EQ(o->transform().local_position(), (Vec3{1, 2, 0}));
  EXPECT_NEAR(o->transform().rotation(), 30, 1e-3f);

  // Switched off before it was ever active, it stays where it is.
  GameObject* q = eng->create_object("late", parent);
  q->set_active(false);
  q->add_component<InstantI>();
  q->transform().set_local_position(Vec3{7, 0, 0});
  // No step runs between switching on and off, so there is no first pose yet and the part stays at
  // 8 instead of going back to 7.
  q->set_active(true);
  q->transform().set_local_position(Vec3{8, 0, 0});
  q->set_active(false);
  EXPECT_EQ(q->transform().local_position(), (Vec3{8, 0, 0}));
}

namespace {

// An arrow of team 0 shot at a red fighter.
struct ArrowTest : hf::testing::WeaponFixture {
  PlayerDirection* target = nullptr;
  arrow* a = nullptr;
  GameObject* boom = nullptr;

  void SetUp() override {
    WeaponFixture::SetUp();
    Physics2D::set_gravity({0, 0});
    target = still_fighter(3, 1);
    Engine::BuildScope scope(*eng);
    GameObject* o = eng->create_object("Arrow");
    o->set_layer(layers::kTeamWeapon[0]);
    auto* rb = o->add_component<Rigidbody2D>();
    rb->set_mass(0.1f);
    auto* box = o->add_component<BoxCollider2D>();
    box->set_size({0.5f, 0.06f});
    auto* pin = o->add_component<HingeJoint2D>();
    // The hinge stays off in flight. The arrow switches it on to pin itself to the body it hits,
    // and off again when it goes.
    pin->set_enabled(false);
    boom = eng->create_object("ArrowBoom");
    boom->set_active(false);
    a = o->add_component<arrow>();
    a->rb = rb;
    a->cl = box;
    a->joint = pin;
    a->shootExplosion = boom;
    o->set_active(false);
  }
  void shoot(Vec2 from, Vec2 velocity) {
    a->transform().set_position(Vec3{from, 0});
    a->game_object()->set_active(true);
    a->rb->set_velocity(velocity);
  }
  // Steps until the arrow has gone (0 when it stays within `limit`).
  int steps_until_gone(int limit = 200) {
    for (int i = 1; i <= limit; ++i) {
      steps(1);
      if (!a->game_object()->active_self()) return i;
    }
    return 0;
  }
};

}  // namespace

TEST_F(ArrowTest, ItSticksInTheBodyPartItHitsAndGoesNineStepsLaterLeavingItsExplosion) {
  shoot(target->tete->position() + Vec2{-2, 0}, {15, 0});
  // HasTouch ends the loop on a first contact of whatever kind; the assert after it makes sure
  // that the contact was a body part. Sixty steps is the limit if the arrow misses.
  for (int i = 0; i < 60 && !a->HasTouch; ++i) steps(1);
  ASSERT_TRUE(a->TouchBody);
  EXPECT_TRUE(a->joint->enabled());
  EXPECT_EQ(a->collR.get(), target->tete.get());
  EXPECT_FALSE(a->cl->enabled());
  EXPECT_EQ(steps_until_gone(), 9);
  EXPECT_TRUE(boom->active_self());
  EXPECT_EQ(boom->transform().position2(), a->transform().position2());
  EXPECT_FALSE(a->joint->enabled());
  // Letting go also sets the drag of the struck body back to 0.05.
  EXPECT_FLOAT_EQ(target->tete->linear_drag(), 0.05f);
}

TEST_F(ArrowTest, AWeaponHitFirstKeepsItsLongerCountdownButStillSticks) {
  GameObject* weapon = eng->create_object("Shield");
  weapon->set_tag(strings::kTagWeapon);
  Collision2D hit_weapon;
  hit_weapon.game_object = weapon;
  shoot({-10, 10}, {0, 0});
  a->on_collision_enter(hit_weapon);
  EXPECT_EQ(a->TimeDestroy, 12);
  Collision2D hit_hand;
  GameObject* hand = target->mainsR[0]->game_object();
  hit_hand.game_object = hand;
  // The struck body must be filled in here, because sticking acts on it: the hand's drag is raised
  // to 1. The weapon contact above leaves it empty.
  hit_hand.rigidbody = target->mainsR[0].get();
  a->on_collision_enter(hit_hand);
  EXPECT_EQ(a->TimeDestroy, 12);
  EXPECT_TRUE(a->TouchBody);
  EXPECT_FLOAT_EQ(target->mainsR[0]->linear_drag(), 1) << "a small limb is slowed hard";
  // Switched off from outside, without waiting for the countdown, the arrow must still give the
  // hand its drag back.
  a->game_object()->set_active(false);
  EXPECT_FLOAT_EQ(target->mainsR[0]->linear_drag(), 0.05f);
}

TEST_F(ArrowTest, GroundAndWeaponContactsShortenItsLife) {
  GameObject* weapon = eng->create_object("Sword");
  weapon->set_tag(strings::kTagWeapon);
  struct Case { bool on_hit; GameObject* other; int left; };
  // Ground leaves 3 whatever DestroyOnHit says. A weapon leaves 5 with the flag and 12 without it.
  for (Case c : {Case{false, eng->find("Ground"), 3}, Case{true, eng->find("Ground"), 3}, Case{true, weapon, 5},
                 Case{false, weapon, 12}}) {
    a->DestroyOnHit = c.on_hit;
    shoot({-10, 10}, {0, 0});
    Collision2D hit;
    hit.game_object = c.other;
    a->on_collision_enter(hit);
    EXPECT_EQ(a->TimeDestroy, c.left) << c.other->name() << " destroy-on-hit " << c.on_hit;
    // Switching off here lets the next shoot switch the arrow on afresh, so a contact from one
    // case does not decide the countdown of the next.
    a->game_object()->set_active(false);
  }
}
