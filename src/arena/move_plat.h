// Platforms that travel up and down for the life of the map, each on a two-leg chain of
// tweens of its local height (metres, seconds).
#pragma once

#include "platform/engine/component.h"

namespace hf {

// Up and down between -15 and -4.5, 13 s each way, easing in and out.
class MovePlatInfini : public Behaviour<MovePlatInfini> {
 public:
  static constexpr float kLowY = -15, kHighY = -4.5f, kSeconds = 13;
  void start() override;
  void StepA();  // down
  void StepB();  // up
};

// Into the lava and out again: each leg rests 5 s, then moves for 8 s; it sinks easing in and
// out and rises easing out.
class MovePlatLava : public Behaviour<MovePlatLava> {
 public:
  static constexpr float kLowY = -26.66f, kHighY = -7.85f, kSeconds = 8, kRest = 5;
  void start() override;
  void StepA();  // down
  void StepB();  // up
};

}  // namespace hf
