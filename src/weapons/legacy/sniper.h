// The first-generation sniper: one heavy bullet fired back along the released aim, kicking a
// body of its fighter, with a click one step before it is ready and a sight while it is ready
// and aimed.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

class Sniper : public Behaviour<Sniper> {
 public:
  static constexpr int kReload = 110;
  static constexpr float kKick = -70;      // impulse on `c` per unit of aim
  static constexpr float kShotFactor = -1.8f;  // the bullet's impulse is Power x Speed / this

  LegacySkeleton sk;
  int Cooldown = 0;
  float speed = 0;  // recoil of the rifle's body
  float Speed = 0;  // bullet impulse
  Ref<GameObject> SuperBullet;
  Ref<Rigidbody2D> c;
  Ref<HingeJoint2D> main;
  Ref<GameObject> viseur;
  float angleRot = 0;
  Ref<SpriteRenderer> gunsprite;
  std::shared_ptr<AudioClip> rel, PowerAbilityBigShot;

  void start() override;
  void fixed_update() override;

 private:
  void shoot();
};

}  // namespace hf
