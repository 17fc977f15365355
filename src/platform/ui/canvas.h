// A canvas: the root of on-screen UI. Its objects are laid out by their UiRects in reference
// units (1920 x 1080 by default) and scaled to the screen; they are drawn over the world in
// hierarchy order (later siblings on top), canvases by their sort order.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/render/render_world.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_rect.h"

namespace hf {

// One UI object as it is drawn this frame; clip is in logical screen pixels (y up).
struct UiNode {
  GameObject* object;
  UiFrame frame;
  bool clipped = false;
  ClipRect clip;
};

class Canvas : public Behaviour<Canvas>, public OverlaySource {
 public:
  Vec2 reference_resolution{1920, 1080};
  // 0 scales with the screen's width, 1 with its height, between them a blend of the two.
  float match_width_or_height = 0.5f;
  int sort_order = 0;  // larger is drawn later, on top
  // Lays out over the whole window rather than the 16:9 frame: a portrait window gets a tall
  // root rectangle, and rects with a portrait placement take it.
  bool fill_window = false;

  float scale_factor() const;
  Rect area() const;  // logical pixels it lays out over
  UiFrame root_frame() const;
  // Every active object of the canvas in drawing order: the hierarchy depth first, then the
  // rectangles marked draw_on_top.
  void collect(std::vector<UiNode>& out) const;

  void on_enable() override;
  void on_disable() override;
  int overlay_sort_order() const override { return sort_order; }
  void draw_overlay(DrawList& out, const Viewport& viewport) override;
};

// The frame of an object below a canvas; false when it has none.
bool ui_frame_of(const GameObject* object, UiFrame& out, Canvas** canvas = nullptr);
// The canvas an object belongs to (its own or its nearest parent's).
Canvas* canvas_of(const GameObject* object);

}  // namespace hf
