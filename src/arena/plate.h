// A plate that, 0.2 s after it starts, drops 8 to 10 m, goes 30 back in depth and tilts 45
// degrees, once.
#pragma once

#include "platform/engine/component.h"

namespace hf {

class plate : public Behaviour<plate> {
 public:
  static constexpr float kDelay = 0.2f, kDepth = 30, kTilt = 45;
  void start() override;
  void Dep();
};

}  // namespace hf
