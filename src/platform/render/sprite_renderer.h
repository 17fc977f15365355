// A sprite: a shape drawn by code at its object's transform.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/render/render_world.h"
#include "platform/render/shape.h"

namespace hf {

struct SpriteRenderer : Behaviour<SpriteRenderer>, WorldDrawable {
  enum class DrawMode { Simple, Tiled, Sliced };

  SpriteShape shape = SpriteShape::Box;
  Vec2 size{1, 1};  // local units, then scaled by the transform
  Color color;
  bool flip_x = false, flip_y = false;
  int sorting_order = 0;
  float corner_radius = 0.1f;  // RoundedBox
  std::vector<Vec2> points;    // Polygon, local units
  float outline_width = 0;     // > 0: draw only an outline of that width
  Color outline_color;         // the outline's colour (color is used when drawing the fill)
  // Simple: the shape is stretched by the object's scale. Sliced: size is scaled but the
  // corner radius and outline width stay in world units. Tiled: the shape repeats every
  // tile_size (scaled with the object) across size.
  DrawMode draw_mode = DrawMode::Simple;
  Vec2 tile_size{1, 1};

  void set_color(Color c) { color = c; }
  Color get_color() const { return color; }

  // World-space axis-aligned bounds of what is drawn.
  void world_bounds(Vec2& lo, Vec2& hi) const;
  bool is_visible() const { return visible_; }

  void on_enable() override;
  void on_disable() override;
  int draw_sorting_order() const override { return sorting_order; }
  Component& draw_component() override { return *this; }
  void draw(DrawList& out, const Affine2& world_to_pixels) override;

 private:
  friend class RenderWorld;
  ShapeSpec spec() const;
  bool visible_ = false;
};

}  // namespace hf
