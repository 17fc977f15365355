/*
 * Two kinds of fire share one aim: holding it fires small pooled shots, and releasing it once
 * Cooldown is 0 or below fires the big one. The big shot sets Cooldown to 220, and the later
 * phases are read off that count: recoil on the fighter's body first, then the end of the rotation
 * lock at 170. Small shots have their own counters and do not wait for Cooldown.
 */
#include "weapons/legacy/bazouka.h"

#include "weapons/framework/collision_weapon.h"

namespace hf {

namespace {
constexpr Color kReady{1, 1, 0, 1};
constexpr Color kReloading{0, 0, 0, 0};
constexpr int kPushSteps = 215, kLiftSteps = 210, kFreed = 170;
constexpr float kDownward = -0.7f;
constexpr float kPush = -20, kLiftSpeed = 15, kLiftGain = 8;
constexpr float kKick = 10;  // newton-seconds up the tube at each shot
}  // namespace

void Bazouka::start() {
  sk.set_up(*this, true);
  // This multiplies the scale already there, so it must run once per pooled shot; a second pass
  // would give 1.69 times the size.
  for (auto& a : arrow)
    if (a) a->transform().set_local_scale(a->transform().local_scale() * kPoolScale);
  if (HingeJoint2D* h = mainHing.get()) h->set_use_limits(false);
}

void Bazouka::fixed_update() {
  sk.count(Cooldown, &CoolDownShoot, speed);
  sk.aim_steered(true);


  const bool gate = Cooldown <= 0;
  LegacySkeleton::tint(gunsprite.get(), gate ? kReady : kReloading);
  sk.arm(gate);
  sk.release(gate, !sk.aiming());
  if (sk.take_release()) big_shot();

  recoil();
  if (Cooldown == kFreed) LegacySkeleton::constrain(sk.rb.get(), Constraints::None);
  if (ReloadTime > 0) --ReloadTime;
  constant_shot();
}

void Bazouka::big_shot() {
  sk.play(PowerAbilityBigShot);
  Cooldown = kReload;
  if (GameObject* shot = SuperBullet.get()) {
    LegacySkeleton::launch(*shot, transform(), 0, sk.Power * (SpeedBull / 5));
    shot->transform().set_rotation(0);
    if (auto* body = shot->get_component<Rigidbody2D>()) body->set_rotation(0);
  }
  LegacySkeleton::shift(sk.rb.get(), sk.Power * (speed * LegacySkeleton::kStep));
  if (Rigidbody2D* body = sk.rb.get()) body->set_constraints(body->constraints() | Constraints::FreezeRotation);
  LegacySkeleton::show(SuperShootParticle.get(), true);
  // For an aim of length 1, -0.7 is about 44 degrees below the horizontal; steeper shots lift the
  // fighter.
  PowerRecul = sk.Power.y < kDownward ? kRocketJump : kPushBack;
}

void Bazouka::recoil() {
  Rigidbody2D* body = Corps.get();
  if (!body) return;
  if (PowerRecul == kPushBack) {
    if (Cooldown > kPushSteps) body->add_force(sk.Power * kPush, ForceMode::Impulse);
  } else if (Cooldown > kLiftSteps && body->velocity().y < kLiftSpeed) {
    // The impulse shrinks as the body nears 15 upwards: at a vertical speed of 5 it is 80, at -10
    // it is 200.
    body->add_force({0, (kLiftSpeed - body->velocity().y) * kLiftGain}, ForceMode::Impulse);
  }
}

void Bazouka::constant_shot() {
  if (sk.timeFirsAtt <= LegacySkeleton::kWarmUpSteps || !sk.aiming() || ReloadTime != 0 || CoolDownShoot < kShotPeriod)
    return;
  // Reset before the pool is searched, so with no free shot the next try waits a full period, but
  // the load count and the kick are left alone.
  CoolDownShoot = 0;
  GameObject* shot = LegacySkeleton::free_element(arrow);
  if (!shot) return;
  sk.play(PowerAbility);
  if (++ShootNumber == kShotsPerLoad) {
    ShootNumber = 0;
    ReloadTime = kShotReload;
  }
  LegacySkeleton::launch(*shot, transform(), 0, sk.Power * SpeedBull);
  if (auto* cw = shot->get_component<CollisionWeapon>()) cw->DAMAGE = kShotDamage;
  if (Rigidbody2D* body = sk.rb.get()) {
    const Vec2 up = transform().up();
    body->add_force(up * kKick, ForceMode::Impulse);
  }
}

}  // namespace hf
