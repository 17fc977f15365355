// The pushes of a hit, read back as momentum: a blade strikes a fighter held in the air
// without gravity and with its own scripts off, so that only the hit's forces change the
// fighter's total momentum (its hinges only pass momentum between its parts).
#include <gtest/gtest.h>

#include "core/layers.h"
#include "core/strings.h"
#include "fighter/balance.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

struct KnockBackTest : hf::testing::WeaponFixture {
  PlayerDirection* owner = nullptr;
  PlayerDirection* target = nullptr;
  CollisionWeapon* blade = nullptr;
  Rigidbody2D* blade_body = nullptr;

  void SetUp() override {
    WeaponFixture::SetUp();
    owner = still_fighter(-3, 0);
    target = still_fighter(3, 1);
    GameObject* o = eng->create_object("Blade");
    o->set_layer(layers::kTeamWeapon[0]);
    o->set_tag(strings::kTagWeapon);
    o->transform().set_position(Vec3{-20, 40, 0});
    blade_body = o->add_component<Rigidbody2D>();
    blade_body->set_body_type(BodyType::Kinematic);
    blade = o->add_component<CollisionWeapon>();
    blade->teamEffect = 0;
    blade->ChangeExplosMask(owner);
    blade->PlayerBout2 = owner;
    blade->chocpowerWeapon = 2;
    blade->chocpowerTete = 3;
    blade->chocpowerMember = 5;
    blade->chocpowerSmallMember = 7;
    steps(1);
    // The target floats high up, still, with nothing of its own pushing it.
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
  Vec2 strike(const char* name) {
    GameObject* o = target->transform().find(name)->game_object();
    blade->TimeCollision = blade->TimeReCollision = -1;
    blade_body->set_velocity({std::sqrt(10.0f), 0});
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
    const Vec2 f = strike(c.part);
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
    blade_body->set_velocity({std::sqrt(c.q), 0});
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
    strike("Head");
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
