/*
 * Converts a text and its object's transform into a pixel-space text run, passed on with its
 * outline settings.
 */
#include "platform/render/text_renderer.h"

#include <cmath>

#include "platform/engine/object.h"

namespace hf {

void TextRenderer::draw(DrawList& out, const Affine2& to_px) {
  if (text.empty()) return;
  Affine2 m = to_px * world_affine(transform());
  Vec2 up = m.apply_vector({0, 1}), right = m.apply_vector({1, 0});
  TextRun run;
  run.text = text;
  run.pixel_height = size * up.length();
  run.color = color;
  run.anchor = m.apply({0, 0});
  // The y is negated because pixel rows count downwards while the run's rotation is
  // counter-clockwise.
  run.rotation = std::atan2(-right.y, right.x) * kRad2Deg;
  run.align = align == Align::Left ? TextAlign::Left : align == Align::Right ? TextAlign::Right : TextAlign::Center;
  run.valign = TextVAlign::Middle;
  outlined_text(out, run, outline_copies, outline_color, outline_offset * to_px.mean_scale());
}

}  // namespace hf
