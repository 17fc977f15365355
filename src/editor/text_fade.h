// A world text that fades along a curve: a level map's name shown at the start of a match.
#pragma once

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace hf {

class TextRenderer;

class textMpDisap : public Behaviour<textMpDisap> {
 public:
  static constexpr float kStep = 0.005f;  // of the curve's time per physics step: 1 after 200 steps (4 s)
  Ref<TextRenderer> tx;
  std::function<float(float)> curve;  // opacity over time
  float inv = 0;

  void fixed_update() override;
};

}  // namespace hf
