/*
 * Fires two kinds of shot, both against the direction of sk.Power, and shifts the gun's body for
 * recoil. Each step counts, steers and tints, then tries the big shot on a release and the
 * magazine on a held stick. The two share the aim but keep separate reloads: Cooldown for the big
 * shot, ReloadTime and CoolDownShoot for the magazine.
 */
#include "weapons/legacy/gun.h"

#include "platform/engine/math.h"
#include "weapons/legacy/gun_type.h"

namespace hf {

namespace {
constexpr Color kReloadTint{0.3f, 0.3f, 0.3f, 1};
constexpr float kBarrelAngle = 90;  // a bullet flies along its own y axis
}  // namespace

void Gun::start() {
  sk.set_up(*this, true);
  gunsprite = get_component<SpriteRenderer>();
}

void Gun::fixed_update() {
  GunType::count(sk, Cooldown, &CoolDownShoot, speed, true);
  sk.aim_steered(true);
  LegacySkeleton::tint(gunsprite.get(), Cooldown <= 0 ? GunType::side_tint(sk) : kReloadTint);
  if (GunType::released(sk, Cooldown)) big_shot();
  magazine();
}

void Gun::big_shot() {
  Cooldown = kReload;
  sk.play(PowerAbilityBigShot);
  const float degrees = LegacySkeleton::angle_of(sk.Power) + kBarrelAngle;
  GameObject* middle = SuperBullet.get();
  if (middle) {
    LegacySkeleton::launch_at(*middle, transform().position2(), degrees, sk.Power * (-Speed * kBigShotFactor));
  }
  BulletSpeed.y = Speed;
  if (Rigidbody2D* body = sk.rb.get()) body->set_constraints(body->constraints() | Constraints::FreezeRotation);
  LegacySkeleton::shift(sk.rb.get(), sk.Power * (speed * LegacySkeleton::kStep));
  const Vec2 from = middle ? middle->transform().position2() : transform().position2();
  const float turns[] = {kFan, -kFan};
  GameObject* sides[] = {SuperBullet1.get(), SuperBullet2.get()};
  for (int i = 0; i < 2; ++i) {
    if (!sides[i]) continue;
    // Rotating (0, Speed) by the aim's angle plus 90 turns it opposite to Power: for an aim at 0
    // degrees the middle bullet flies at 180 and the sides at 197 and 163.
    const float own = degrees + turns[i];
    LegacySkeleton::launch_at(*sides[i], from, own, rotate(BulletSpeed * kBigShotFactor, own));
  }
}

void Gun::magazine() {
  if (ReloadTime > 0) --ReloadTime;
  if (sk.timeFirsAtt <= LegacySkeleton::kWarmUpSteps || !sk.aiming() || ReloadTime > 0 || CoolDownShoot < kShotPeriod)
    return;
  // Spent before the search, so with no free bullet the gun waits a full period to try again, and
  // ShootNumber does not move.
  CoolDownShoot = 0;
  GameObject* bullet = LegacySkeleton::free_element(arrow);
  if (!bullet) return;
  sk.play(PowerAbility);
  if (++ShootNumber >= kMagazine) {
    ReloadTime = kMagazineReload;
    ShootNumber = 0;
    LegacySkeleton::show(Fumer.get(), true);
  }
  BulletSpeed.y = Speed;
  LegacySkeleton::launch(*bullet, transform(), 0, sk.Power * -Speed);
  LegacySkeleton::shift(sk.rb.get(), sk.Power * (speed * 0.5f * LegacySkeleton::kStep));
}

}  // namespace hf
