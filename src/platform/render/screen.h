// The logical screen: every screen position of the game (touches, UI, the camera's screen
// space) is in pixels of one fixed 16:9 frame with the origin at the bottom-left. The window
// letterboxes that frame, so game logic sees the same numbers at any window size.
#pragma once

#include "platform/engine/math.h"

namespace hf {

inline constexpr float kScreenWidth = 1920;
inline constexpr float kScreenHeight = 1080;
inline constexpr float kScreenAspect = kScreenWidth / kScreenHeight;

// A rectangle: its lower-left corner and size.
struct Rect {
  float x = 0, y = 0, width = 1, height = 1;
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// Where the logical frame lands in a render target: output pixel = offset + scale * logical,
// with y flipped (targets count rows from the top).
struct Viewport {
  float offset_x = 0, offset_y = 0;
  float scale = 1;
  int target_width = static_cast<int>(kScreenWidth), target_height = static_cast<int>(kScreenHeight);

  // The largest 16:9 frame centred in a target of that many pixels.
  static Viewport letterbox(int width, int height);
  Vec2 to_pixels(Vec2 logical) const { return {offset_x + logical.x * scale, offset_y + (kScreenHeight - logical.y) * scale}; }
  Vec2 to_logical(Vec2 pixel) const { return {(pixel.x - offset_x) / scale, kScreenHeight - (pixel.y - offset_y) / scale}; }
  // The whole target in logical pixels: the frame and the bars around it.
  Rect logical_target() const;
};

// The output the game draws to (the window, or the headless run's picture size), in pixels.
// Canvases that fill the window lay out over all of it rather than only the 16:9 frame. Until
// it is set, the frame itself.
void set_output_size(int width, int height);
Rect output_area();  // logical pixels

}  // namespace hf
