/*
 * Counts the reload, steers the gun and, on a release, sends out one of two portals. TimePortal
 * carries the turn from one shot to the next.
 */
#include "weapons/legacy/portal_gun.h"

#include "weapons/legacy/gun_type.h"

namespace hf {

namespace {
constexpr Color kReloadTint{1, 1, 1, 1};
constexpr Color kRedReady{1, 0, 0, 1}, kBlueReady{0, 0, 1, 1};
}  // namespace

void PortalGun::start() { sk.set_up(*this, true); }

void PortalGun::fixed_update() {
  GunType::count(sk, Cooldown, nullptr, speed, true);
  sk.read_input();
  sk.normalise();
  // Pulling at a point ahead of the gun instead of at its centre gives the force a lever, which
  // turns the gun toward the aim.
  if (Rigidbody2D* body = sk.rb.get())
    body->add_force_at_position(sk.direction * sk.maniment, transform().position2() + sk.direction * kLever);
  sk.remember_aim();
  LegacySkeleton::tint(gunsprite.get(), Cooldown > 0 ? kReloadTint : sk.PlayerOneOrTwo ? kRedReady : kBlueReady);
  if (GunType::released(sk, Cooldown)) shoot();
}

void PortalGun::shoot() {
  Cooldown = kReload;
  GameObject* portal = nullptr;
  if (TimePortal) {
    sk.play(PowerAbility2);
    portal = SuperBullet1.get();
  } else {
    sk.play(PowerAbility1);
    portal = SuperBullet2.get();
  }
  // The turn passes even when the chosen portal is missing.
  TimePortal = !TimePortal;
  if (portal) LegacySkeleton::launch(*portal, transform(), 0, sk.Power * (speed * kLaunch));
}

}  // namespace hf
