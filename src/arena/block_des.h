// A destructible block: each weapon hit from outside its own family takes 0.06 of its
// health, darkening it, until it switches itself off (with a full health of 1, on the 17th
// hit). Switched on again it is whole.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/component.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

class BlockDes : public Behaviour<BlockDes> {
 public:
  static constexpr float kHitDamage = 0.06f;

  float Hp = 0;
  float MaxHp = 1;
  Ref<SpriteRenderer> AppBlock;  // tinted by the health left
  bool Block = false;            // plays a hit sound
  std::shared_ptr<AudioClip> CoupArme1, CoupArme2, CoupArme3;
  Ref<AudioSource> source;

  void awake() override;
  void start() override;
  void on_disable() override;
  void on_collision_enter(const Collision2D& c) override;

 private:
  void take_source();
};

}  // namespace hf
