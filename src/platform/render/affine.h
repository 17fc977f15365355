// 2D affine maps, for drawing objects through their transform chain and the camera.
#pragma once

#include "platform/engine/math.h"

namespace hf {

class Transform;

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 apply_vector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // This map after o: (this * o)(p) = this(o(p)).
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  float determinant() const { return a * d - b * c; }
  Affine2 inverse() const;
  // Geometric mean of the two axis scales: how many output units one local unit spans.
  float mean_scale() const;

  static Affine2 translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2 scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Affine2 rotate(float degrees);
  // translate * rotate * scale, the local map of a transform.
  static Affine2 trs(Vec2 t, float degrees, Vec2 s);
};

// The local-to-world map of a transform and its world depth.
Affine2 world_affine(const Transform& t, float* world_z = nullptr);

}  // namespace hf
