// Runs a prop scene to a moment of game time, one 0.02 s frame after another.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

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

// A prop read at given moments: what to build on a fresh map, which number of it to read, and
// what that number is at each moment.
struct Sample {
  double at;  // seconds since the map started
  float value;
};
struct PropCase {
  std::string name;
  std::function<GameObject*(GameObject* map)> build;  // returns the object read
  std::function<float(GameObject*)> read;
  std::vector<Sample> samples;
};

// Plays each case on an engine of its own and checks every sample.
inline void expect_timelines(const std::vector<PropCase>& cases, float tolerance = 5e-4f) {
  for (const PropCase& c : cases) {
    Engine eng;
    GameObject* read = c.build(eng.create_object("Map"));
    for (const Sample& s : c.samples) {
      run_until(eng, s.at);
      EXPECT_NEAR(c.read(read), s.value, tolerance) << c.name << " at " << s.at << " s";
    }
  }
}

// What the prop tables sample of an object: local place, world x, turn (degrees) and x scale.
inline float local_x(GameObject* o) { return o->transform().local_position().x; }
inline float local_y(GameObject* o) { return o->transform().local_position().y; }
inline float world_x(GameObject* o) { return o->transform().position().x; }
inline float turned(GameObject* o) { return o->transform().local_rotation(); }
inline float scale_x(GameObject* o) { return o->transform().local_scale().x; }

}  // namespace hf::testing
