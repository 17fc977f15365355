// The first-generation shield: three power hits drawn at random at each reload's end, a block
// that grows the shield and dashes it along the aim, a shock wave, and a throw that always
// comes back to the arm.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

class Bouclier : public Behaviour<Bouclier> {
 public:
  static constexpr int kReload = 200;
  static constexpr int kBlock = 0, kShockWave = 1, kThrow = 2;

  LegacySkeleton sk;  // its aim is `YoyoMoove`, its remembered aim `YoyoPower`
  int Cooldown = 0;
  int Power = kBlock;  // the power hit of the next use
  bool Throw = false;
  Ref<Rigidbody2D> Bras, avantBras, Corps;
  Ref<GameObject> Shockwave;
  Ref<HingeJoint2D> hinge;  // the shield's own joint to the hand
  Ref<SpriteRenderer> ImageIsReady;
  std::shared_ptr<AudioClip> PowerAbility, ShockWave, Woos;

  void start() override;
  void fixed_update() override;
  void reactive();

 private:
  void draw_power();
  void release();
  void freeze_block(bool on);
  void bring_back();
};

}  // namespace hf
