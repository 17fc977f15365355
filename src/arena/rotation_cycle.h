// A spinner: turns turnSpeed degrees each physics step and reverses every 151 steps (the
// first time after 76), starting one way or the other at random.
#pragma once

#include "platform/engine/component.h"

namespace hf {

class rotationCycle : public Behaviour<rotationCycle> {
 public:
  static constexpr int kStartTime = 75, kHalfCycle = 150;
  float turnSpeed = 1;  // degrees per step
  int time = 0;
  int sens = 0;  // the draw at start: above 0 turns the other way

  void start() override;
  void fixed_update() override;
};

}  // namespace hf
