/*
 * Fits the logical frame into an output and does the arithmetic of 2D maps. set_output_size() runs
 * the letterbox and stores the logical area that the whole output covers, which output_area()
 * hands out until the next valid size.
 */
#include "platform/render/affine.h"

#include <cmath>

#include "platform/engine/object.h"
#include "platform/render/screen.h"

namespace hf {

Viewport Viewport::letterbox(int width, int height) {
  Viewport v;
  v.target_width = width;
  v.target_height = height;
  float s = std::fmin(width / kScreenWidth, height / kScreenHeight);
  // logical_target() divides by the scale, so zero, negative and NaN results all become a small
  // positive one.
  if (!(s > 0)) s = 1e-3f;
  v.scale = s;
  v.offset_x = (width - kScreenWidth * s) * 0.5f;
  v.offset_y = (height - kScreenHeight * s) * 0.5f;
  return v;
}

Rect Viewport::logical_target() const {
  // Output y runs downwards, so row target_height is the bottom edge; the area returned includes
  // the letterbox bars.
  const Vec2 lo = to_logical({0, static_cast<float>(target_height)});
  return {lo.x, lo.y, target_width / scale, target_height / scale};
}

namespace {
// The process's one output; a plain value, the same for every engine of the run.
Rect g_output{0, 0, kScreenWidth, kScreenHeight};
}  // namespace

void set_output_size(int width, int height) {
  if (width > 0 && height > 0) g_output = Viewport::letterbox(width, height).logical_target();
}
Rect output_area() { return g_output; }

Affine2 Affine2::inverse() const {
  float det = determinant();
  // A flattened map has no inverse; the zero map returned here sends every point to (0, 0).
  if (std::fabs(det) < 1e-20f) return {0, 0, 0, 0, 0, 0};
  float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// Scales of 2 and 8 give 4; a mirrored map still gives a positive result.
float Affine2::mean_scale() const { return std::sqrt(std::fabs(determinant())); }

Affine2 Affine2::rotate(float degrees) {
  float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
  return {cs, sn, -sn, cs, 0, 0};
}

Affine2 Affine2::trs(Vec2 t, float degrees, Vec2 s) {
  float r = degrees * kDeg2Rad, cs = std::cos(r), sn = std::sin(r);
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

Affine2 world_affine(const Transform& t, float* world_z) {
  Transform::Affine m = t.world_affine();
  if (world_z) *world_z = m.tz;
  return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

}  // namespace hf
