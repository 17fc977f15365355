// The first-generation pistol: a magazine of four bullets fired while the stick is held, then a
// reload with smoke, and a big shot of three bullets in a fan, fired back along the released aim.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

class Gun : public Behaviour<Gun> {
 public:
  static constexpr int kReload = 190;          // steps after the big shot
  static constexpr int kShotPeriod = 40;       // steps between bullets of the magazine
  static constexpr int kMagazine = 4;          // bullets before the magazine reloads
  static constexpr int kMagazineReload = 110;  // steps
  static constexpr float kFan = 17;            // degrees either side of the big shot's middle bullet
  static constexpr float kBigShotFactor = 1.7f;

  LegacySkeleton sk;
  int Cooldown = 0;
  int CoolDownShoot = 0;
  int ShootNumber = 0;
  int ReloadTime = 0;
  float speed = 0;       // recoil of the gun's body
  float Speed = 0;       // bullet impulse
  Vec2 BulletSpeed{};    // the side bullets' launch in their own frame (y = Speed)
  Ref<SpriteRenderer> gunsprite;
  std::vector<Ref<GameObject>> arrow;
  Ref<GameObject> SuperBullet, SuperBullet1, SuperBullet2;
  Ref<GameObject> Fumer;
  std::shared_ptr<AudioClip> PowerAbility, PowerAbilityBigShot;

  void start() override;
  void fixed_update() override;

 private:
  void big_shot();
  void magazine();
};

}  // namespace hf
