// Game time. Scaled time drives physics steps, delayed calls and routines; a time scale of 0
// stops all three.
#pragma once

#include <cstdint>

namespace hf {

struct Time {
  float time_scale = 1.0f;
  float fixed_delta_time = 0.02f;       // seconds per physics step
  float maximum_delta_time = 1.0f / 3;  // largest frame step, in seconds
  float delta_time = 0;                 // scaled seconds of this frame (the step inside a step)
  float unscaled_delta_time = 0;
  double time = 0;                      // scaled seconds since start
  double unscaled_time = 0;
  double fixed_time = 0;                // scaled seconds of physics steps done
  uint64_t frame_count = 0;
  uint64_t step_count = 0;              // physics steps done since start
  bool in_fixed_step = false;
};

}  // namespace hf
