// The things a canvas draws: images (code-drawn shapes) and texts, and masks that clip what
// lies below them.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/render/draw_list.h"
#include "platform/render/shape.h"

namespace hf {

struct UiFrame;

struct UiImage : Behaviour<UiImage> {
  enum class FillMethod { Horizontal, Vertical };

  Color color;
  float fill_amount = 1;  // 0-1 of the image shown, from the left (or the bottom)
  FillMethod fill_method = FillMethod::Horizontal;
  SpriteShape shape = SpriteShape::Box;
  float corner_radius = 12;  // RoundedBox, canvas units
  std::vector<Vec2> points;  // Polygon, as fractions of the rectangle (-0.5 to 0.5)
  float outline_width = 0;   // > 0: only an outline, canvas units
  bool raycast_target = true;  // takes taps (and blocks them from what lies below)

  void set_color(Color c) { color = c; }
  void draw(DrawList& out, const UiFrame& f, const Affine2& to_px, Color tint, const ClipRect* clip) const;
};

struct UiText : Behaviour<UiText> {
  std::string text;
  float font_size = 36;  // canvas units of line height
  Color color;
  TextAlign alignment = TextAlign::Center;
  TextVAlign vertical_alignment = TextVAlign::Middle;
  int outline_copies = 0;
  Color outline_color = Color::black();
  float outline_offset = 2;  // canvas units
  bool raycast_target = false;

  void draw(DrawList& out, const UiFrame& f, const Affine2& to_px) const;
};

// Clips everything below it in the hierarchy to its rectangle (a scroll view's viewport).
struct UiMask : Behaviour<UiMask> {};

}  // namespace hf
