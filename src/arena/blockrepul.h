// The repelling block: whatever touches it makes it flash bright green, fading to dark green
// over 18 physics steps; loose ground pieces that touch it are thrown off it.
#pragma once

#include "platform/engine/component.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

class blockrepul : public Behaviour<blockrepul> {
 public:
  static constexpr float kThrowImpulse = 500;  // newton-seconds along the contact normal
  static constexpr float kThrowSpeed = 10;     // metres per second, set after the impulse
  static constexpr float kFadePerStep = 0.05f, kFadeFloor = 0.1f;

  Ref<SpriteRenderer> Bloc;
  bool otherSprite = false;  // Bloc is set on the template instead of the own sprite
  float colorIntensity = 0;

  void start() override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;
};

}  // namespace hf
