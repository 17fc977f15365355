// A sprite that fades by a fixed step of opacity each physics step. With OneTime it fades in
// once and stays; otherwise every switch-on after the first flashes it in and out again.
#pragma once

#include "platform/engine/component.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

class transitionInScene : public Behaviour<transitionInScene> {
 public:
  static constexpr float kTurnBack = 0.9f;  // a flash turns back before it would pass this

  float Transparent = 0;   // current opacity
  float SpeedTrans = 0.05f;
  bool Transition = false;  // fading in
  bool OneTime = false;

  void on_enable() override;
  void start() override;
  void fixed_update() override;
};

}  // namespace hf
