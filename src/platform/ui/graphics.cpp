/*
 * Turns images and texts into draw list calls. Both combine the object's frame with to_px; an
 * image becomes a shape, partly filled if asked, and a text becomes a run whose size and rotation
 * are read off that matrix.
 */
#include "platform/ui/graphics.h"

#include <cmath>

#include "platform/ui/ui_rect.h"

namespace hf {

namespace {
Color mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

void UiImage::draw(DrawList& out, const UiFrame& f, const Affine2& to_px, Color tint, const ClipRect* clip) const {
  float fill = clamp01(fill_amount);
  if (fill <= 0) return;
  ShapeSpec s;
  s.shape = shape;
  s.size = f.size;
  s.corner_radius = corner_radius;
  s.outline_width = outline_width;
  std::vector<Vec2> scaled;
  if (shape == SpriteShape::Polygon) {
    // The shape holds a pointer to scaled, which therefore has to live until the fill calls below.
    for (Vec2 p : points) scaled.push_back({p.x * f.size.x, p.y * f.size.y});
    s.points = &scaled;
  }
  Affine2 m = to_px * f.m * Affine2::translate(f.centre());
  Color c = mul(color, tint);
  if (fill >= 1) {
    out.fill_shape(s, m, c);
    return;
  }
  bool horizontal = fill_method == FillMethod::Horizontal;
  if (shape == SpriteShape::Box && outline_width <= 0) {
    // A bar: the box itself shrinks toward its start.
    Vec2 size = horizontal ? Vec2{f.size.x * fill, f.size.y} : Vec2{f.size.x, f.size.y * fill};
    // The shape is drawn about its centre, so a shrunk bar must shift to keep its start in place:
    // 200 wide at fill 0.25 becomes 50 wide, moved by -75, covering -100 to -50.
    Vec2 shift = horizontal ? Vec2{(size.x - f.size.x) / 2, 0} : Vec2{0, (size.y - f.size.y) / 2};
    s.size = size;
    out.fill_shape(s, m * Affine2::translate(shift), c);
    return;
  }
  // Other shapes keep their outline and are cut by a clip (exact while the image is upright).
  Vec2 lo = f.rect_min();
  Vec2 hi = lo + (horizontal ? Vec2{f.size.x * fill, f.size.y} : Vec2{f.size.x, f.size.y * fill});
  ClipRect cut;
  pixel_bounds(to_px * f.m, lo, hi, cut.x0, cut.y0, cut.x1, cut.y1);
  if (clip) cut = cut.intersect(*clip);
  out.set_state(reinterpret_cast<uintptr_t>(this), &cut);
  out.fill_shape(s, m, c);
  // Puts the caller's clip back, so the cut applies to this shape alone.
  out.set_state(reinterpret_cast<uintptr_t>(this), clip);
}

void UiText::draw(DrawList& out, const UiFrame& f, const Affine2& to_px) const {
  if (text.empty()) return;
  Affine2 m = to_px * f.m;
  Vec2 right = m.apply_vector({1, 0}), up = m.apply_vector({0, 1});
  TextRun run;
  run.text = text;
  run.pixel_height = font_size * up.length();
  run.color = color;
  run.anchor = m.apply(f.centre());
  // Pixel y points down, so right.y is negated to get an angle measured with y up.
  run.rotation = std::atan2(-right.y, right.x) * kRad2Deg;
  run.align = alignment;
  run.valign = vertical_alignment;
  // fabs keeps the box positive when a rectangle's size has gone negative.
  run.box = {std::fabs(f.size.x) * right.length(), std::fabs(f.size.y) * up.length()};
  outlined_text(out, run, outline_copies, outline_color, outline_offset * up.length());
}

}  // namespace hf
