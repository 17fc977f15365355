/*
 * Runs the whole cycle from one flag, whether the hinge to the arm is enabled: hinged, the
 * boomerang can be armed and thrown; unhinged, it counts its steps away, is pulled harder as they
 * add up, and is hinged again once near. Each fixed step measures the squared distance first, and
 * the pull, the catch and the near-range force all read that value. Hits count only while it is
 * away, and start two countdowns that the fixed step runs down, one for the collision layer and
 * one for kicks toward the arm.
 */
#include "weapons/legacy/boomerang.h"

#include "core/layers.h"
#include "core/names.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/legacy/thrown_part.h"

namespace hf {

namespace {
constexpr float kThrow = 1.3f, kSpin = 5;
// The first two are squared distances: 25 means 5 units from the arm, 100 means 10.
constexpr float kCatchSquared = 25, kNearSquared = 100, kNear = 150;
constexpr int kCatchAfter = 20, kPullAfter = 35, kNearAfter = 40;
constexpr float kPullGrowth = 0.055f;
constexpr float kMaxSquaredSpeed = 2500;
constexpr int kLayerBack = 2, kKickAt = 2, kKickEvery = 40;
constexpr int kRepear = 20, kBodyRecover = 80, kWeaponRecover = 40, kLeastAway = 18;
constexpr float kBodyKick = 1 / 2.5f, kWeaponKick = 0.5f, kRecoverKick = 1 / 1.5f;
}  // namespace

bool Boomerang::held() const { return BoomGrab && BoomGrab->enabled(); }

Vec2 Boomerang::to_arm() const { return ThrownPart::toward(game_object(), bras.get()); }

void Boomerang::set_layers(int layer) {
  game_object()->set_layer(layer);
  if (GameObject* o = AutreBoomerang.get()) o->set_layer(layer);
}

void Boomerang::start() {
  SpeedReturnFactor = 1;
  BoomStat = get_component<CollisionWeapon>();
  ThrownPart::set_teleportable(game_object(), false);
  sk.set_up(*this, true);
  InitialLayer = game_object()->layer();
  if (HingeJoint2D* g = BoomGrab.get()) g->set_enabled(true);
}

void Boomerang::fixed_update() {
  Rigidbody2D* body = sk.rb.get();
  ++sk.timeFirsAtt;
  Distance = ThrownPart::squared_distance(bras.get(), game_object());
  if (body) body->add_force(to_arm() * (SpeedReturnFactor * retrunspeed * Distance / 60));

  sk.aim();
  sk.arm(held());
  sk.release(held(), !sk.aiming());
  if (sk.take_release()) {
    sk.play(PowerAbility);
    ThrownPart::throw_off(body, BoomGrab.get(), sk.Power * (speed * kThrow), speed * kSpin);
    // Drops the kicks that a hit in the last flight may have left pending, since a catch does not
    // clear them.
    timeRecoverBoomerang = 0;
    if (CollisionWeapon* cw = BoomStat.get()) {
      cw->chocpowerWeapon = kAwayPush;
      cw->DAMAGE = kAwayDamage;
    }
    ThrownPart::set_teleportable(game_object(), true);
    SpeedReturnFactor = 1;
  }

  if (!held()) {
    ++timeToRetakeBoomerang;
    if (timeToRetakeBoomerang > kCatchAfter && Distance < kCatchSquared) {
      ThrownPart::catch_on(body, BoomGrab.get(), bras.get());
      timeToRetakeBoomerang = 0;
      sk.directionChosen = false;
      if (CollisionWeapon* cw = BoomStat.get()) {
        cw->chocpowerWeapon = kHeldPush;
        cw->DAMAGE = kHeldDamage;
      }
      ThrownPart::set_teleportable(game_object(), false);
    }
    // Grows from the 36th step away: by the 60th, 25 additions have made the factor 1 + 25 * 0.055
    // = 2.375. The next throw puts it back to 1.
    if (timeToRetakeBoomerang > kPullAfter) SpeedReturnFactor += kPullGrowth;
  }
  // This scale rises as the arm gets closer, unlike the pull above: a squared distance of 90 gives
  // (150 - 90) / 30 = 2, one of 30 gives 4.
  if (!held() && Distance < kNearSquared && timeToRetakeBoomerang > kNearAfter && body)
    body->add_force(to_arm() * (SpeedReturnFactor * retrunspeed * (kNear - Distance) / 30));
  ThrownPart::limit_speed(body, kMaxSquaredSpeed);

  if (TimeRepear > 0 && --TimeRepear <= kLayerBack) set_layers(InitialLayer);
  // A count of 80 gives the kick 78 steps after the hit. If the boomerang is still away the count
  // restarts at 40, so further kicks come every 38 steps.
  if (timeRecoverBoomerang > 0 && --timeRecoverBoomerang == kKickAt) {
    if (body) body->add_force(to_arm() * (retrunspeed * kRecoverKick), ForceMode::Impulse);
    if (!held()) timeRecoverBoomerang = kKickEvery;
  }
}

void Boomerang::on_collision_enter(const Collision2D& c) {
  if (held() || !c.game_object) return;
  const bool body_hit = LegacySkeleton::on_fighter_body(c.game_object->layer());
  const bool weapon_hit = !body_hit && c.game_object->compare_tag(strings::kTagWeapon);
  if (!body_hit && !weapon_hit) return;
  set_layers(kHitLayer);
  TimeRepear = kRepear;
  if (GameObject* e = explosion.get()) {
    e->set_active(false);
    e->set_active(true);
    const Vec2 at = c.contact_count > 0 ? c.contacts[0].point : transform().position2();
    e->transform().set_position(Vec3{at, e->transform().position().z});
  }
  timeRecoverBoomerang = body_hit ? kBodyRecover : kWeaponRecover;
  if (Rigidbody2D* body = sk.rb.get())
    body->add_force(to_arm() * (retrunspeed * (body_hit ? kBodyKick : kWeaponKick)), ForceMode::Impulse);
  // Raises the count but does not lower it: a hit at step 5 moves it to 18, so a catch becomes
  // possible three steps later, at 21.
  if (timeToRetakeBoomerang <= kLeastAway - 1) timeToRetakeBoomerang = kLeastAway;
}

}  // namespace hf
