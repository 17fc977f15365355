// The first-generation portal gun: the two portals of a pair sent out in turn, back along the
// released aim; the gun turns toward the aim by a force ahead of it.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

class PortalGun : public Behaviour<PortalGun> {
 public:
  static constexpr int kReload = 80;
  static constexpr float kLever = 5;        // metres ahead of the gun where the steering pulls
  static constexpr float kLaunch = -1.5f;   // portal impulse per unit of aim and of `speed`

  LegacySkeleton sk;
  int Cooldown = 0;
  float speed = 0;  // portal launch factor
  float Speed = 0;
  bool TimePortal = false;  // set: the first portal goes next
  Ref<GameObject> SuperBullet1, SuperBullet2;
  Ref<SpriteRenderer> gunsprite;
  std::shared_ptr<AudioClip> PowerAbility1, PowerAbility2;

  void start() override;
  void fixed_update() override;

 private:
  void shoot();
};

}  // namespace hf
