#include <gtest/gtest.h>

#include "core/layers.h"
#include "core/names.h"
#include "fighter/balance.h"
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

namespace {

// The pushes of a hit, read back as momentum: the blade strikes the red fighter held high in
// the air without gravity and with its own scripts off, so that only the hit's forces change
// the fighter's total momentum (its hinges only pass momentum between its parts).
struct KnockBackTest : ContactTest {
  void SetUp() override {
    ContactTest::SetUp();
    blade->chocpowerWeapon = 2;
    blade->chocpowerTete = 3;
    blade->chocpowerMember = 5;
    blade->chocpowerSmallMember = 7;
    blade->transform().set_position(Vec3{-20, 40, 0});
    Physics2D::set_gravity({0, 0});
    target->set_enabled(false);
    for (auto* c : target->game_object()->get_components_in_children<Component>(true))
      if (dynamic_cast<Equilibre*>(c) || dynamic_cast<Jambe*>(c) || dynamic_cast<Pied*>(c)) c->set_enabled(false);
    target->game_object()->transform().set_position(Vec3{3, 30, 0});
    steps(2);
    for (auto* b : bodies()) b->set_velocity({});
    steps(1);
  }
  std::vector<Rigidbody2D*> bodies() { return target->game_object()->get_components_in_children<Rigidbody2D>(true); }
  Vec2 momentum() {
    Vec2 p{};
    for (auto* b : bodies()) p += b->velocity() * b->mass();
    return p;
  }
  // Strikes the part at squared speed 10 (strength e = 30) at a point 2 m right of and 1 m
  // above the blade's position; returns the force the fighter took, newtons.
  Vec2 strike_at(const char* name) {
    GameObject* o = part(name);
    blade->TimeCollision = blade->TimeReCollision = -1;
    speed(10);
    const Vec2 before = momentum();
    blade->hit(*o, o->get_component<Rigidbody2D>(), blade->transform().position2() + Vec2{2, 1});
    steps(1);
    return (momentum() - before) / eng->time().fixed_delta_time;
  }
};

}  // namespace

TEST_F(KnockBackTest, EachBodyPartIsPushedAlongTheReachByItsStrengthAndFactor) {
  const Vec2 reach{2, 1};  // not normalised
  struct Case {
    const char* part;
    float s;       // strength of the push at e = 30
    float factor;  // the part's push factor, with the torso's extra 1.5 shove for a limb
  } cases[] = {
      {"Head", (30 + 150) / 3.0f, 3},             // head: (e + 150) / 3
      {"Torso2", (30 + 30) / 3.0f, 5 * 2.5f},     // limb: (e + 30) / 3, the limb and 1.5 x on the torso
      {"HandR", (30 + 125) / 3.0f, 7},            // small limb: (e + 125) / 3
  };
  for (auto c : cases) {
    const Vec2 f = strike_at(c.part);
    const Vec2 want = reach * (c.s * c.factor);
    EXPECT_NEAR(f.x, want.x, 0.001f * std::fabs(want.x)) << c.part;
    EXPECT_NEAR(f.y, want.y, 0.001f * std::fabs(want.y)) << c.part;
  }
}

TEST_F(KnockBackTest, AClashPushesTheOtherWeaponAlongTheUnitReach) {
  GameObject* other = eng->create_object("EnemyWeapon");
  other->set_tag(strings::kTagWeapon);
  other->set_layer(layers::kTeamWeapon[1]);
  other->transform().set_position(Vec3{20, 40, 0});
  auto* body = other->add_component<Rigidbody2D>();
  steps(1);
  struct Case {
    float q, e;  // squared speed and the clash strength: min(d, 200) + 30, held to 80
  } cases[] = {{0, 30}, {10, 60}, {1000, 80}};
  for (auto c : cases) {
    blade->TimeCollision = blade->TimeReCollision = -1;
    speed(c.q);
    steps(1);
    body->set_velocity({});
    // 5 m away: the push is along (0.6, 0.8).
    blade->hit(*other, body, blade->transform().position2() + Vec2{3, 4});
    steps(1);
    const Vec2 f = body->velocity() * body->mass() / eng->time().fixed_delta_time;
    EXPECT_NEAR(f.x, 0.6f * c.e * 2, 0.001f * c.e) << "q " << c.q;
    EXPECT_NEAR(f.y, 0.8f * c.e * 2, 0.001f * c.e) << "q " << c.q;
  }
}

TEST_F(KnockBackTest, TheBurstGrowsWithTheStrength) {
  // A head hit at e = 30: s = 60; its particles start between s / 120 and s / 60 in size, live
  // s / 50 seconds and fly between s / 2.5 and s.
  const float s = 60;
  float size_lo = 1e9f, size_hi = 0, speed_lo = 1e9f, speed_hi = 0;
  for (int i = 0; i < 200; ++i) {
    owner->ImpactDedic->set_active(false);
    strike_at("Head");
    const ParticleConfig& cfg = blade->ls->config;
    size_lo = std::min(size_lo, cfg.start_size_min);
    size_hi = std::max(size_hi, cfg.start_size_max);
    speed_lo = std::min(speed_lo, cfg.start_speed_min);
    speed_hi = std::max(speed_hi, cfg.start_speed_max);
    EXPECT_FLOAT_EQ(cfg.start_lifetime_max, s / 50);
  }
  EXPECT_GE(size_lo, s / 120 - 1e-5f);
  EXPECT_LT(size_lo, s / 120 * 1.05f);
  EXPECT_LE(size_hi, s / 60 + 1e-5f);
  EXPECT_GT(size_hi, s / 60 * 0.95f);
  EXPECT_GE(speed_lo, s / 2.5f - 1e-4f);
  EXPECT_LT(speed_lo, s / 2.5f * 1.05f);
  EXPECT_LE(speed_hi, s + 1e-4f);
  EXPECT_GT(speed_hi, s * 0.95f);
}
