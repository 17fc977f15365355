/*
 * Registers a sprite for drawing and visibility while it is enabled, and turns its fields into
 * filled shapes when the render world asks. Drawing and bounds both start from the same shape
 * description, and the draw mode decides whether the object's scale goes into the matrix or into
 * the shape's size.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/object.h"

namespace hf {

void SpriteRenderer::on_enable() {
  register_drawable();
  RenderWorld::get().add_sprite(this);
}

void SpriteRenderer::on_disable() {
  unregister_drawable();
  // Uses find() because switching off, perhaps during shutdown, must not create a render world
  // just to leave it.
  if (RenderWorld* w = RenderWorld::find()) w->remove_sprite(this);
  visible_ = false;
}

ShapeSpec SpriteRenderer::spec() const {
  ShapeSpec s;
  s.shape = shape;
  s.size = size;
  s.corner_radius = corner_radius;
  // Borrowed, not copied: the description must not outlive this sprite.
  s.points = &points;
  s.outline_width = outline_width;
  return s;
}

void SpriteRenderer::world_bounds(Vec2& lo, Vec2& hi) const {
  Vec2 llo, lhi;
  shape_bounds(spec(), llo, lhi);
  Affine2 m = world_affine(transform());
  Vec2 c = m.apply((llo + lhi) * 0.5f), h = (lhi - llo) * 0.5f;
  Vec2 ax = m.apply_vector({h.x, 0}), ay = m.apply_vector({0, h.y});
  // Summing the absolute half axes gives the box around the rotated box: a unit square turned by
  // 45 degrees reaches 0.707 each way.
  Vec2 e{std::fabs(ax.x) + std::fabs(ay.x), std::fabs(ax.y) + std::fabs(ay.y)};
  lo = c - e;
  hi = c + e;
}

void SpriteRenderer::draw(DrawList& out, const Affine2& to_px) {
  const Color paint = outline_width > 0 ? outline_color : color;
  if (paint.a <= 0) return;
  Affine2 flip = Affine2::scale({flip_x ? -1.0f : 1.0f, flip_y ? -1.0f : 1.0f});
  ShapeSpec s = spec();
  switch (draw_mode) {
    case DrawMode::Simple:
      out.fill_shape(s, to_px * world_affine(transform()) * flip, paint);
      break;
    case DrawMode::Sliced: {
      // Scale the size, not the corners: rebuild the shape at world size, then place it.
      Vec3 ls = transform().lossy_scale();
      s.size = {size.x * std::fabs(ls.x), size.y * std::fabs(ls.y)};
      // The size takes the absolute scale, so the sign is passed on separately to keep mirrored
      // objects mirrored.
      Vec2 sign{ls.x < 0 ? -1.0f : 1.0f, ls.y < 0 ? -1.0f : 1.0f};
      Affine2 m = Affine2::trs(transform().position2(), transform().world_rotation_raw(), sign);
      out.fill_shape(s, to_px * m * flip, paint);
      break;
    }
    case DrawMode::Tiled: {
      Affine2 m = to_px * world_affine(transform()) * flip;
      Vec2 t{std::max(std::fabs(tile_size.x), 1e-3f), std::max(std::fabs(tile_size.y), 1e-3f)};
      Vec2 full{std::fabs(size.x), std::fabs(size.y)};
      // The small slack keeps rounding error from adding an empty tile, and the cap bounds the
      // work at 256 tiles each way. A size of 2.5 with tiles of 1 gives 3 tiles, the last 0.5
      // wide.
      int nx = std::min(256, static_cast<int>(std::ceil(full.x / t.x - 1e-4f)));
      int ny = std::min(256, static_cast<int>(std::ceil(full.y / t.y - 1e-4f)));
      for (int iy = 0; iy < ny; ++iy)
        for (int ix = 0; ix < nx; ++ix) {
          // The last tile of a row or column is cut to what is left of the size.
          float x0 = -full.x / 2 + ix * t.x, y0 = -full.y / 2 + iy * t.y;
          float w = std::min(t.x, full.x / 2 - x0), h = std::min(t.y, full.y / 2 - y0);
          ShapeSpec cell = s;
          cell.size = {w, h};
          out.fill_shape(cell, m * Affine2::translate({x0 + w / 2, y0 + h / 2}), paint);
        }
      break;
    }
  }
}

}  // namespace hf
