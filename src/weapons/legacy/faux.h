// The first-generation scythe: flames gather at its symbol every few seconds, and its power hit
// turns every gathered flame loose and sends out a shrinking ring.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

class Faux : public Behaviour<Faux> {
 public:
  static constexpr int kReload = 270;
  static constexpr float kFirstFlame = 3, kFlameEvery = 4;  // seconds
  static constexpr float kRingRadius = 15, kRingShrink = 0.16f;
  static constexpr float kFlameDamage = 0.13f, kFlamePush = 1550;

  LegacySkeleton sk;
  int Cooldown = 0;
  Ref<GameObject> ObjectEnvoi;
  std::vector<Ref<GameObject>> Fire;
  Ref<SpriteRenderer> symboleUlt;
  bool isBlue = false;
  std::shared_ptr<AudioClip> PowerAbility;

  void start() override;
  void fixed_update() override;
  void ReleaseFlame();

 private:
  void release();
};

}  // namespace hf
