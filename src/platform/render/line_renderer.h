// A line through N points with a width and colour that run from its start to its end.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/render/render_world.h"

namespace hf {

struct LineRenderer : Behaviour<LineRenderer>, WorldDrawable {
  std::vector<Vec3> positions;
  float start_width = 0.1f, end_width = 0.1f;  // world units
  Color start_color, end_color;
  bool use_world_space = true;  // else the positions are local to the object
  int sorting_order = 0;
  bool loop = false;  // joins the last point back to the first

  void set_position(int i, Vec3 p) {
    if (i >= 0 && i < position_count()) positions[static_cast<size_t>(i)] = p;
  }
  Vec3 get_position(int i) const {
    return i >= 0 && i < position_count() ? positions[static_cast<size_t>(i)] : Vec3{};
  }
  int position_count() const { return static_cast<int>(positions.size()); }
  void set_position_count(int n) { positions.resize(static_cast<size_t>(n < 0 ? 0 : n)); }

  void on_enable() override { register_drawable(); }
  void on_disable() override { unregister_drawable(); }
  int draw_sorting_order() const override { return sorting_order; }
  Component& draw_component() override { return *this; }
  void draw(DrawList& out, const Affine2& world_to_pixels) override;

 private:
  std::vector<Vec2> pts_;
  std::vector<float> widths_;
  std::vector<Color> colors_;
};

}  // namespace hf
