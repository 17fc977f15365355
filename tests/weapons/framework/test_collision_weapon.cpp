#include <gtest/gtest.h>

#include "core/layers.h"
#include "core/names.h"
#include "weapons/framework/body_parts.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

TEST(HitStrength, FollowsTheThreeSpeedBands) {
  struct Case { float q, d; };
  for (Case c : {Case{0, 0}, Case{10, 30}, Case{15.9f, 47.7f}, Case{16, 49}, Case{100, 91}, Case{238, 160},
                 Case{239, 151.7f}, Case{1000, 380}})
    EXPECT_NEAR(hit_strength(c.q), c.d, 1e-3f) << "q " << c.q;
}

TEST(ClipChoice, TheFirstClipIsTheMostFrequentAndTheLastOfSeveralNeverPlays) {
  Engine eng;
  auto a = std::make_shared<AudioClip>(), b = std::make_shared<AudioClip>(), c = std::make_shared<AudioClip>();
  EXPECT_EQ(pick_clip({}), nullptr);
  int first = 0;
  for (int i = 0; i < 300; ++i) {
    EXPECT_EQ(pick_clip({a}), a);
    EXPECT_EQ(pick_clip({a, b}), a);
    ClipRef three = pick_clip({a, b, c});
    EXPECT_NE(three, c);
    first += three == a;
  }
  EXPECT_GT(first, 200);  // R(0, R(0, 3)): the first clip three times in four
}

namespace {

// A blade of team 0 swung at a red fighter (team 1): its body is kinematic so that the test
// sets the speed the hit reads.
struct ContactTest : hf::testing::WeaponFixture {
  PlayerDirection* owner = nullptr;
  PlayerDirection* target = nullptr;
  CollisionWeapon* blade = nullptr;
  Rigidbody2D* blade_body = nullptr;
  static constexpr float kDamage = 0.1f;

  void SetUp() override {
    WeaponFixture::SetUp();
    gm->damageMult = 1.5f;
    owner = still_fighter(-3, 0);
    target = still_fighter(3, 1);
    GameObject* o = eng->create_object("Blade");
    o->set_layer(layers::kTeamWeapon[0]);
    o->set_tag(strings::kTagWeapon);
    o->transform().set_position(Vec3{2, 1.5f, 0});
    blade_body = o->add_component<Rigidbody2D>();
    blade_body->set_body_type(BodyType::Kinematic);
    blade = o->add_component<CollisionWeapon>();
    blade->DAMAGE = kDamage;
    blade->teamEffect = 0;
    blade->ChangeExplosMask(owner);
    blade->PlayerBout2 = owner;
    steps(1);
  }
  void speed(float squared) { blade_body->set_velocity({std::sqrt(squared), 0}); }
  GameObject* part(const char* name) { return target->transform().find(name)->game_object(); }
  // Strikes `o` at its own position; returns the damage it took.
  float strike(GameObject* o) {
    const float before = target->CharData->Hp;
    blade->hit(*o, o->get_component<Rigidbody2D>(), o->transform().position2());
    return before - target->CharData->Hp;
  }
  // The burst strength s of the last impact shown: its particles live s / 50 seconds.
  float burst_strength() const { return blade->ls->config.start_lifetime_max * 50; }
};

}  // namespace

TEST_F(ContactTest, DamageByBodyPartAndStrengthOfThePush) {
  struct Case {
    const char* part;
    float q;
    float factor;
    float s;
  };
  // Squared speed 10 gives d = e = 30; 1000 gives d = 380, held to e = 200.
  // The damage factors: 0.83 on a head, 0.5 on a limb, 0.66 on a small limb.
  for (Case c : {Case{"Head", 10, 0.83f, 60}, Case{"Head", 1000, 0.83f, 116.67f}, Case{"Torso1", 1000, 0.5f, 40},
                 Case{"Torso2", 10, 0.5f, 20}, Case{"HandR", 1000, 0.66f, 108.33f}, Case{"FootL", 0, 0.66f, 41.67f}}) {
    SCOPED_TRACE(std::string(c.part) + " at q " + std::to_string(c.q));
    target->CharData->Hp = 1;
    blade->TimeCollision = blade->TimeReCollision = -1;
    owner->ImpactDedic->set_active(false);
    speed(c.q);
    steps(1);
    EXPECT_NEAR(strike(part(c.part)), kDamage * c.factor * 1.5f, 1e-5f);
    EXPECT_EQ(blade->AuJoueurHp.get(), target->CharData.get());
    EXPECT_NEAR(burst_strength(), c.s, 0.01f);
    EXPECT_TRUE(owner->ImpactDedic->active_self());
    EXPECT_EQ(blade->rbAutreCollider.get(), part(c.part)->get_component<Rigidbody2D>());
    EXPECT_EQ(blade->TimeCollision, 5);
    EXPECT_EQ(blade->TimeReCollision, 10);
  }
  // A limb hit also shoves the struck fighter's torso.
  EXPECT_EQ(blade->CorpsDeAutreStick.get(), target->CharData->corps.get());
}

TEST_F(ContactTest, AfterAFullHitNoDamageFor5StepsAndNoPushFor10) {
  blade->TimeCollision = blade->TimeReCollision = -1;
  ASSERT_GT(strike(part("Head")), 0);
  steps(3);
  blade->ls->config.start_lifetime_max = -1;  // marks "no new burst"
  EXPECT_EQ(strike(part("Head")), 0) << "3 steps after";
  EXPECT_EQ(burst_strength(), -50);
  steps(4);
  EXPECT_GT(strike(part("Head")), 0) << "7 steps after: damage again";
  EXPECT_EQ(burst_strength(), -50) << "but no push";
  EXPECT_EQ(blade->TimeCollision, 5 - 7) << "and the counters run on";
  steps(4);
  EXPECT_GT(strike(part("Head")), 0) << "11 steps after: a full hit";
  EXPECT_GT(burst_strength(), 0);
  EXPECT_EQ(blade->TimeCollision, 5);
}

TEST_F(ContactTest, SwitchingTheDetectorOnArmsItAtOnce) {
  blade->set_enabled(false);
  blade->TimeCollision = 20;
  blade->set_enabled(true);
  EXPECT_EQ(blade->TimeCollision, -1);
  EXPECT_EQ(blade->TimeReCollision, -1);
}

TEST_F(ContactTest, AClashPushesTheOtherWeaponAndStunsTheOwnersArm) {
  GameObject* other = eng->create_object("EnemyWeapon");
  other->set_tag(strings::kTagWeapon);
  other->set_layer(layers::kTeamWeapon[1]);
  auto* other_body = other->add_component<Rigidbody2D>();
  steps(1);
  struct Case { float q, stun, s; };
  // The arm stun is the strength before the clash cap: min(d, 200) / 2.
  for (Case c : {Case{0, 0, 30}, Case{100, 45.5f, 80}, Case{1000, 100, 80}}) {
    blade->TimeCollision = blade->TimeReCollision = -1;
    owner->ImpactDedic->set_active(false);
    speed(c.q);
    steps(1);
    owner->stunBras = 0;
    blade->hit(*other, other_body, other->transform().position2());
    EXPECT_NEAR(owner->stunBras, c.stun, 1e-3f) << "q " << c.q;
    EXPECT_NEAR(burst_strength(), c.s, 1e-3f);
    EXPECT_EQ(blade->rbAutreCollider.get(), other_body);
  }
  EXPECT_FLOAT_EQ(target->CharData->Hp, 1);
}

TEST_F(ContactTest, AnEnemiesOnlyDetectorIgnoresOtherTeamsAndWeapons) {
  blade->AttackOnlyEnnemy = true;
  blade->RedContact = false;
  blade->GreenContact = true;
  blade->TimeCollision = blade->TimeReCollision = -1;
  EXPECT_EQ(strike(part("Head")), 0) << "a red body part while only green is flagged";
  GameObject* other = eng->create_object("EnemyWeapon");
  other->set_tag(strings::kTagWeapon);
  other->set_layer(layers::kTeamWeapon[1]);
  blade->hit(*other, nullptr, {});
  EXPECT_EQ(blade->TimeCollision, -1) << "filtered out before the counters";
  blade->RedContact = true;
  EXPECT_GT(strike(part("Head")), 0);
}

TEST_F(ContactTest, ARealSwingHitsWhatItTouchesAndNeverAFighterOfItsOwnTeam) {
  // Dynamic blades flying into a red and a blue fighter.
  PlayerDirection* friend_ = still_fighter(-8, 0);
  for (PlayerDirection* pd : {target, friend_}) {
    GameObject* o = eng->create_object("Thrown");
    o->set_layer(layers::kTeamWeapon[0]);
    o->set_tag(strings::kTagWeapon);
    o->transform().set_position(Vec3{pd->tete->position() + Vec2{-1.5f, 0}, 0});
    auto* rb = o->add_component<Rigidbody2D>();
    rb->set_gravity_scale(0);
    o->add_component<CircleCollider2D>()->set_radius(0.15f);
    auto* cw = o->add_component<CollisionWeapon>();
    cw->DAMAGE = kDamage;
    cw->ChangeExplosMask(owner);
    rb->set_velocity({8, 0});
  }
  steps(40);
  EXPECT_LT(target->CharData->Hp, 1);
  EXPECT_FLOAT_EQ(friend_->CharData->Hp, 1);
}
