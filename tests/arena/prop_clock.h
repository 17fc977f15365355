// Runs a prop scene to a moment of game time, one 0.02 s frame after another.
#pragma once

#include <cmath>

#include "platform/engine/engine.h"

namespace hf::testing {

// Frames until `seconds` of game time have run since the engine started.
inline void run_until(Engine& e, double seconds) {
  const auto target = static_cast<uint64_t>(std::llround(seconds / 0.02));
  while (e.time().frame_count < target) e.run_step_frame();
}

// Eased progress at the middle of a leg: in cubic 1/8, out cubic 7/8, in-out cubic 1/2.
inline constexpr float kInCubicHalf = 0.125f, kOutCubicHalf = 0.875f, kInOutHalf = 0.5f;
inline constexpr float mix(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace hf::testing
