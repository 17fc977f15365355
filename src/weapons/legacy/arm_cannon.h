// The first-generation arm cannon: pellets from a pool while the stick is held, each pushing the
// cannon back, and three power hits drawn at random after each use: a plasma grenade, a red
// laser that charges while it holds the fighter and the cannon, and a rising missile.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

class ArmCannon : public Behaviour<ArmCannon> {
 public:
  static constexpr int kReload = 190;
  static constexpr int kShotPeriod = 70;
  static constexpr int kGrenade = 1, kLaser = 2, kMissile = 3;

  LegacySkeleton sk;
  int Cooldown = 0;
  int CoolDownShoot = 0;
  int Ability = kGrenade;  // the power hit of the next use, 1 to 3
  bool RedAbility = false;  // the laser charges or has just fired
  Vec2 PowerRed{};          // the aim the laser was released along
  std::vector<Ref<GameObject>> arrow;
  float Speed = 0;  // pellet impulse
  float speed = 0;  // power-hit impulses, the laser's pull and the recoil moves
  Ref<GameObject> SuperBullet, SuperBullet1, SuperBullet2;  // grenade, laser, missile
  Ref<GameObject> PlasmaLaunch, PlasmaRedLaunch, PlasmaRedLaunchExpl;
  Ref<Rigidbody2D> corps, corps2, tete;
  std::shared_ptr<AudioClip> PowerShotsS, PowerPlasmaGrenad, PowerLaserPrepS, PowerLaserS, PowerMonteS;
  Ref<SpriteRenderer> gunsprite;

  void start() override;
  void fixed_update() override;

 private:
  void tint_ability();
  void fire(Vec2 along);
  void laser_charge();
};

}  // namespace hf
