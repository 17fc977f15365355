/*
 * Maps a line's points to output pixels, spreads width and colour evenly over the point index, and
 * hands the result to DrawList::stroke().
 */
#include "platform/render/line_renderer.h"

#include "platform/engine/object.h"

namespace hf {

void LineRenderer::draw(DrawList& out, const Affine2& to_px) {
  const int n = position_count();
  if (n < 2) return;
  Affine2 m = use_world_space ? to_px : to_px * world_affine(transform());
  // Taken from the camera map alone, so the object's own scale does not widen the line.
  float px_per_unit = to_px.mean_scale();
  pts_.resize(n);
  widths_.resize(n);
  colors_.resize(n);
  for (int i = 0; i < n; ++i) {
    float t = n > 1 ? static_cast<float>(i) / (n - 1) : 0;
    pts_[i] = m.apply(positions[static_cast<size_t>(i)].xy());
    widths_[i] = lerp(start_width, end_width, t) * px_per_unit;
    colors_[i] = lerp(start_color, end_color, t);
  }
  // A closed two-point line would only run back over itself.
  out.stroke(pts_, widths_, colors_, loop && n > 2);
}

}  // namespace hf
