/*
 * Fires one bullet per release, kicks a body of the fighter and shifts the rifle. Cooldown decides
 * the rest: the click, the tint and whether the sight may show.
 */
#include "weapons/legacy/sniper.h"

#include "weapons/legacy/gun_type.h"

namespace hf {

namespace {
constexpr Color kReloadTint{0, 0, 0, 1};
constexpr int kClickAt = 1;
constexpr float kTurned = 180;  // the bullet leaves backwards from the rifle's own frame
}  // namespace

void Sniper::start() {
  if (HingeJoint2D* j = main.get()) j->set_use_limits(false);
  sk.set_up(*this, true);
}

void Sniper::fixed_update() {
  GunType::count(sk, Cooldown, nullptr, speed, false);
  sk.aim_steered(true);
  if (Cooldown == kClickAt) sk.play(rel);
  LegacySkeleton::tint(gunsprite.get(), Cooldown <= 0 ? GunType::side_tint(sk) : kReloadTint);
  if (GunType::released(sk, Cooldown)) shoot();
  // Tested after shoot, which has just set Cooldown to 110, so the sight goes off in the very step
  // of the shot.
  if (GameObject* sight = viseur.get()) {
    const bool on = Cooldown <= 0 && sk.aiming();
    sight->set_active(on);
    if (on) sight->transform().set_rotation(LegacySkeleton::angle_of(sk.Power) - angleRot);
  }
}

void Sniper::shoot() {
  Cooldown = kReload;
  sk.play(PowerAbilityBigShot);
  // The negative kShotFactor sends the bullet against the aim, in keeping with the half turn: a
  // Speed of 18 gives an impulse of -10 per unit of Power.
  if (GameObject* b = SuperBullet.get())
    LegacySkeleton::launch_at(*b, transform().position2(), transform().rotation() + kTurned,
                              sk.Power * (Speed / kShotFactor));
  if (Rigidbody2D* body = c.get()) body->add_force(sk.Power * kKick, ForceMode::Impulse);
  LegacySkeleton::shift(sk.rb.get(), sk.Power * (speed * LegacySkeleton::kStep));
}

}  // namespace hf
