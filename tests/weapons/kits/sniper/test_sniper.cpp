/*
 * Fires the sniper with simulated stick input, then tests its bullets by calling their collision
 * handler directly with hand-built contacts, so a case's outcome does not hang on where a flying
 * bullet happens to land. The checks read the state left behind: the kit's cooldown, the bullet's
 * active flag, and the explosion and its push. The last two tests drive the stick alone and read
 * the sight and the rifle's facing. Tests that shoot repeatedly must retire the bullet and run the
 * cooldown out before the next shot.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/layers.h"
#include "core/names.h"
#include "fighter/char_hp.h"
#include "weapons/kits/sniper/sniper_cont.h"
#include "weapons/kits/sniper/sniper_template.h"
#include "weapons/weapon_fixture.h"

using namespace hf;

namespace {

constexpr int kSniper = 31;

struct SniperTest : hf::testing::KitFixture<kSniper, SniperCont, ShootSniper> {
  // Fires once against the pull (the aim points away from the opponent) and returns the bullet.
  BullSn* shoot() {
    fire({-1, 0});
    // The first active bullet wins, so one left flying from an earlier shot could be returned in
    // place of the new one.
    for (auto& b : ab->bullets)
      if (b && b->game_object()->active_self()) return b->game_object()->get_component<BullSn>();
    return nullptr;
  }
  Collision2D touching(GameObject* other, Vec2 point) {
    Collision2D c;
    c.game_object = other;
    c.contact_count = 1;
    c.contacts[0].point = point;
    return c;
  }
};

}  // namespace

TEST_F(SniperTest, WhatABulletStrikesShortensTheCooldownLeft) {
  struct Case {
    const char* what;
    int left;           // cooldown steps left after the hit, from 154
    float push;         // the explosion's push
  };
  const Case cases[] = {{"weapon", 140, 10}, {"body", 110, 0}, {"head", 5, 0}};
  GameObject* blade = nullptr;
  {
    Engine::BuildScope scope(*eng);
    blade = eng->create_object("Blade", nullptr);
    blade->set_tag(strings::kTagWeapon);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BullSn* bullet = shoot();
    ASSERT_TRUE(bullet);
    const std::string what = c.what;
    GameObject* other = what == "weapon" ? blade : what == "head" ? foe->tete->game_object() : foe->corpsR->game_object();
    // Must follow the shot, because firing sets the cooldown itself. From 154, the weapon takes
    // off 14 steps, the body 44 and the head 149.
    kit->TimeAbilityActive = 154;
    bullet->on_collision_enter(touching(other, bullet->transform().position2()));
    EXPECT_EQ(kit->TimeAbilityActive, c.left);
    EXPECT_FALSE(bullet->game_object()->active_self());
    ASSERT_TRUE(bullet->Explose);
    EXPECT_TRUE(bullet->Explose->active_self());
    EXPECT_EQ(bullet->peExpl->force_magnitude(), c.push);
    cool_down();
  }
}

TEST_F(SniperTest, AStruckFighterIsPushedOncePerFlight) {
  BullSn* bullet = shoot();
  ASSERT_TRUE(bullet);
  Rigidbody2D* corps = foe->CharData->corps.get();
  ASSERT_TRUE(corps);
  bullet->Speed = {-40, 0};
  const Vec2 before = corps->velocity();
  bullet->on_collision_enter(touching(foe->corpsR->game_object(), bullet->transform().position2()));
  const Vec2 once = corps->velocity();
  // Velocity change times mass is the impulse, so the expected -100 holds whatever the body
  // weighs.
  EXPECT_NEAR((once - before).x * corps->mass(), -40 * 2.5f, 1) << "2.5 x the bullet's velocity";
  EXPECT_EQ(bullet->CorpsDeAutreStick.get(), corps);
  // No step runs between the two hits, so the velocity can be compared exactly; the remembered
  // body is what the second hit meets.
  bullet->on_collision_enter(touching(foe->tete->game_object(), bullet->transform().position2()));
  EXPECT_EQ(corps->velocity(), once) << "a second part in the same flight pushes nothing";
}

TEST_F(SniperTest, AWallHitBeyondAHundredDegreesExplodesAndAGrazingOneFliesOn) {
  GameObject* wall = nullptr;
  {
    Engine::BuildScope scope(*eng);
    wall = eng->create_object("Wall", nullptr);
    wall->set_layer(layers::kTerrain);
    wall->transform().set_position(Vec3{-20, 8, 0});
    wall->add_component<BoxCollider2D>()->set_size({1, 1});
  }
  struct Case {
    float degrees;  // between the bullet's velocity and the way out of the wall
    bool explodes;
  };
  for (Case c : {Case{180, true}, Case{101, true}, Case{99, false}, Case{20, false}}) {
    SCOPED_TRACE(c.degrees);
    BullSn* bullet = shoot();
    ASSERT_TRUE(bullet);
    bullet->Speed = {30, 0};
    const float a = c.degrees / SniperCont::kRad2Deg;
    // Places the contact so that the line from it to the bullet makes the angle `a` with the
    // velocity. At 180 degrees the point lies 0.1 ahead of the bullet, a head-on hit; at 20 it
    // lies almost straight behind.
    const Vec2 point = bullet->transform().position2() - Vec2{std::cos(a), std::sin(a)} * 0.1f;
    // Cleared first, or an explosion still showing from an earlier case would decide the check
    // below.
    bullet->Explose->set_active(false);
    bullet->on_collision_enter(touching(wall, point));
    EXPECT_EQ(!bullet->game_object()->active_self(), c.explodes);
    EXPECT_EQ(bullet->Explose->active_self(), c.explodes);
    if (c.explodes) EXPECT_EQ(bullet->peExpl->force_magnitude(), 190);
    // A bullet that flew on is still active and would be the one shoot() finds next time.
    bullet->game_object()->set_active(false);
    cool_down();
  }
}

TEST_F(SniperTest, TheReleaseFiresAgainstThePullAndTheSightShowsOnlyWhenReady) {
  hold(pd, {0.6f, 0.8f}, 1);
  EXPECT_TRUE(kit->viseur->active_self());
  // Turned to the aim's angle in the world (the rifle has turned a little since, within the step).
  EXPECT_NEAR(kit->viseur->transform().rotation(), std::atan2(0.8f, 0.6f) * 57.29578f, 8);
  BullSn* bullet = shoot();
  ASSERT_TRUE(bullet);
  EXPECT_GT(bullet->rb->velocity().x, 20) << "against the pull: toward the opponent";
  EXPECT_EQ(kit->TimeAbilityActive, sniper_tuning::kCooldown);
  EXPECT_EQ(kit->sp[0]->color, Color::black());
  hold(pd, {1, 0}, 1);
  EXPECT_FALSE(kit->viseur->active_self()) << "cooling down";
  release(pd);
  EXPECT_FALSE(kit->viseur->active_self()) << "stick at rest";
}

TEST_F(SniperTest, TheRifleFacesTheAimBeyondItsDeadZone) {
  const float fore = kit->posX2Hj;
  // With a zero offset both sides would compare equal and the anchor check would prove nothing.
  ASSERT_NE(fore, 0);
  struct Case {
    float x;
    float side;
  };
  // The order matters: 0.05 and -0.05 keep the -1 set by -0.06, and 0 keeps the 1 set by 0.06, so
  // each small value shows the previous side being held.
  for (Case c : {Case{-0.06f, -1}, Case{0.05f, -1}, Case{-0.05f, -1}, Case{0.06f, 1}, Case{0, 1}}) {
    SCOPED_TRACE(c.x);
    hold(pd, {c.x, 0.9f}, 1);
    EXPECT_EQ(kit->hj2->anchor().x, fore * c.side);
    EXPECT_EQ(kit->spRifle->flip_y, c.side < 0);
    EXPECT_EQ(kit->spSniper->flip_y, c.side < 0);
  }
  release(pd);
}
