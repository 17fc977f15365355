// The rectangle of a UI object inside its parent's, in canvas reference units.
#pragma once

#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/render/affine.h"

namespace hf {

class GameObject;

struct UiRect : Behaviour<UiRect> {
  // Fractions of the parent's rectangle that the corners follow; equal anchors keep a fixed size.
  Vec2 anchor_min{0.5f, 0.5f}, anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};  // the point of this rectangle that is placed, as a fraction of it
  Vec2 anchored_position;  // pivot offset from the anchors' reference point
  Vec2 size_delta{100, 100};  // size beyond what the anchors span
  // Drawn (and hit) after everything else of its canvas: open dropdown lists, pop-ups.
  bool draw_on_top = false;
  // Where it goes instead when its canvas lays out a portrait (taller than wide) window; the
  // landscape placement when unset.
  struct Placement {
    Vec2 anchor_min, anchor_max, pivot, anchored_position, size_delta;
  };
  std::optional<Placement> portrait;

  // A fixed-size rectangle anchored at one point of the parent.
  static UiRect at(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f});
  // Stretched over the parent, inset by margin on every side.
  static UiRect stretch(float margin = 0);
  // Copies the placement fields (not the component state) from another rect.
  void place(const UiRect& o);
  // Takes another rect's placement as the portrait one.
  UiRect& set_portrait(const UiRect& o);
};

// Where a UI object lies: local coordinates have their origin at the pivot; m maps them to
// logical screen pixels (origin bottom-left). The transform's position moves the object from
// its anchored place, and its rotation and scale turn and grow it about the pivot (tweens use
// them).
struct UiFrame {
  Affine2 m;
  Vec2 size;
  Vec2 pivot;
  bool portrait = false;  // the canvas lays out a portrait window
  Vec2 rect_min() const { return {-pivot.x * size.x, -pivot.y * size.y}; }
  Vec2 centre() const { return rect_min() + size * 0.5f; }
  // A screen point as a fraction of the rectangle (0-1 inside).
  Vec2 normalized(Vec2 screen) const;
  bool contains(Vec2 screen) const;
  // Output-pixel bounding box through a logical-to-pixel map.
  void pixel_bounds(const Affine2& to_px, float& x0, float& y0, float& x1, float& y1) const;
};

// Output-pixel bounding box of the local rectangle lo..hi mapped by t.
void pixel_bounds(const Affine2& t, Vec2 lo, Vec2 hi, float& x0, float& y0, float& x1, float& y1);

UiFrame child_frame(const UiFrame& parent, const GameObject& child);

}  // namespace hf
