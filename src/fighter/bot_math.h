// Small vector helpers the bots share.
#pragma once

#include <cmath>

#include "platform/engine/math.h"
#include "platform/engine/random.h"

namespace hf::bot {

// A uniformly drawn point inside the unit disc (not a unit vector).
inline Vec2 random_inside_unit_circle() {
  const float angle = rng().range(0.0f, 2 * kPi);
  const float r = std::sqrt(rng().value());
  return {r * std::cos(angle), r * std::sin(angle)};
}

// (cos, sin) of an angle in degrees, taken modulo 360.
inline Vec2 degree_to_vector(float degrees) {
  const float r = wrap_degrees(degrees) * kDeg2Rad;
  return {std::cos(r), std::sin(r)};
}

// Unsigned angle in degrees between two vectors; 0 when either is (nearly) zero.
inline float angle_degrees(Vec2 a, Vec2 b) {
  const double la = std::sqrt(double(a.x) * a.x + double(a.y) * a.y);
  const double lb = std::sqrt(double(b.x) * b.x + double(b.y) * b.y);
  if (la * lb < 1e-15) return 0;
  double c = (double(a.x) * b.x + double(a.y) * b.y) / (la * lb);
  c = c < -1 ? -1 : (c > 1 ? 1 : c);
  return static_cast<float>(std::acos(c) * 180.0 / 3.14159265358979323846);
}

}  // namespace hf::bot
