// The first-generation bazooka: four shots from a pool while the stick is held, then a reload,
// and a big shot whose recoil pushes the fighter back, or lifts it when the tube points down.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

class Bazouka : public Behaviour<Bazouka> {
 public:
  static constexpr int kReload = 220;
  static constexpr int kShotPeriod = 60;
  static constexpr int kShotsPerLoad = 4;
  static constexpr int kShotReload = 130;
  static constexpr int kPushBack = 20, kRocketJump = 35;
  static constexpr float kShotDamage = 0.15f;
  static constexpr float kPoolScale = 1.3f;

  LegacySkeleton sk;
  int Cooldown = 0;
  int CoolDownShoot = 0;
  int PowerRecul = 0;  // 20 pushes back, 35 lifts; 0 before the first big shot
  int ShootNumber = 0;
  int ReloadTime = 0;
  std::vector<Ref<GameObject>> arrow;
  float SpeedBull = 0;
  float speed = 0;
  Ref<GameObject> SuperBullet;
  Ref<HingeJoint2D> mainHing;
  Ref<GameObject> SuperShootParticle;
  Ref<Rigidbody2D> Corps;
  std::shared_ptr<AudioClip> PowerAbility, PowerAbilityBigShot;
  Ref<SpriteRenderer> gunsprite;

  void start() override;
  void fixed_update() override;

 private:
  void big_shot();
  void recoil();
  void constant_shot();
};

}  // namespace hf
