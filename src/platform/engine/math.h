// Small value types shared by every platform layer and the game.
#pragma once

#include <cmath>
#include <cstdint>

namespace hf {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float sqr_length() const { return x * x + y * y; }
  // Unit vector, or zero for a vector too short to have a direction.
  Vec2 normalized() const {
    float l = length();
    return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{};
  }
  static constexpr Vec2 zero() { return {0, 0}; }
  static constexpr Vec2 one() { return {1, 1}; }
  static constexpr Vec2 up() { return {0, 1}; }
  static constexpr Vec2 right() { return {1, 0}; }
};
inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
inline constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// The z part of the 3D cross product: positive when b lies counter-clockwise of a, so {1, 0} and
// {0, 1} give 1.
inline constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
// Positive degrees turn counter-clockwise: {1, 0} turned by 90 gives about {0, 1}.
inline Vec2 rotate(Vec2 v, float degrees) {
  float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// Unsigned angle between two vectors in degrees, 0 to 180.
inline float angle_between(Vec2 a, Vec2 b) {
  float d = a.length() * b.length();
  // The product divides the dot below, so a zero-length vector yields 0 here instead of NaN.
  if (d < 1e-10f) return 0;
  float c = dot(a, b) / d;
  // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
  c = c < -1 ? -1 : (c > 1 ? 1 : c);
  return std::acos(c) * kRad2Deg;
}
// Signed angle from a to b in degrees, -180 to 180, counter-clockwise positive.
inline float signed_angle(Vec2 a, Vec2 b) {
  // Both arguments carry the same factor, the product of the two lengths, which atan2 cancels, so
  // the inputs need not be unit vectors.
  return std::atan2(cross(a, b), dot(a, b)) * kRad2Deg;
}

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 passed where a Vec3 is expected converts silently with z at 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vec3&) const = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vec3 one() { return {1, 1, 1}; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  // Dividing by 255 maps a full byte to exactly 1; 128 becomes about 0.502.
  static constexpr Color rgb8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
};
inline constexpr Color lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// t is not clamped, so values outside 0 to 1 extrapolate: lerp(0, 10, 1.5) gives 15.
inline constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline constexpr float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline constexpr float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }

// Wraps an angle in degrees into [0, 360).
inline float wrap_degrees(float deg) {
  // fmod keeps the sign of its input, so -30 stays -30 and needs the 360 added below to become
  // 330.
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // Adding 360 to a tiny negative remainder can round to 360 itself, which the half-open range
  // excludes.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
// Wraps an angle in degrees into (-180, 180].
inline float wrap_degrees_signed(float deg) {
  float r = wrap_degrees(deg);
  // 270 becomes -90, while exactly 180 stays positive.
  return r > 180.0f ? r - 360.0f : r;
}

// A critically damped glide of `current` toward `target` over about `smooth_time` seconds, with
// no speed limit; `velocity` carries the glide from call to call. It never overshoots.
inline float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt) {
  // The floor keeps the division below finite when smooth_time is zero or negative.
  smooth_time = smooth_time < 0.0001f ? 0.0001f : smooth_time;
  const float omega = 2 / smooth_time;
  const float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 for any non-negative x, so a long frame cannot
  // blow the step up. From 0 toward 10 at rest, with smooth_time 1 and dt 0.5, x is 1, e is about
  // 0.368, and the result is about 2.63 with velocity about 7.37.
  const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True when the step crossed the target: starting below and ending above, or starting above and
  // ending at or below. Clearing the velocity stops the next call from carrying on past it.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}
// Each axis glides on its own and updates its own part of velocity, so one axis can arrive before
// another.
inline Vec3 smooth_damp(Vec3 current, Vec3 target, Vec3& velocity, float smooth_time, float dt) {
  return {smooth_damp(current.x, target.x, velocity.x, smooth_time, dt),
          smooth_damp(current.y, target.y, velocity.y, smooth_time, dt),
          smooth_damp(current.z, target.z, velocity.z, smooth_time, dt)};
}

}  // namespace hf
