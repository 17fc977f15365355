// Text in the world, at its object's transform.
#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/render/render_world.h"

namespace hf {

struct TextRenderer : Behaviour<TextRenderer>, WorldDrawable {
  enum class Align { Left, Center, Right };

  std::string text;
  float size = 0.5f;  // world units of line height, before the object's scale
  Color color;
  Align align = Align::Center;  // about the object's position; lines are centred vertically
  int outline_copies = 0;       // copies drawn behind the text, spread round it
  Color outline_color = Color::black();
  float outline_offset = 0.03f;  // world units
  int sorting_order = 0;

  void on_enable() override { register_drawable(); }
  void on_disable() override { unregister_drawable(); }
  int draw_sorting_order() const override { return sorting_order; }
  Component& draw_component() override { return *this; }
  void draw(DrawList& out, const Affine2& world_to_pixels) override;
};

}  // namespace hf
