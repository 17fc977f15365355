/*
 * Resolves a UI object's rectangle from its parent's frame, the anchors, the pivot and the
 * object's transform. Frames chain from parent to child, each matrix mapping coordinates around
 * the pivot to the screen. Hit tests go back through the inverse matrix, while pixel bounds go
 * forward through it.
 */
#include "platform/ui/ui_rect.h"

#include <algorithm>

#include "platform/engine/object.h"

namespace hf {

UiRect UiRect::at(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
  UiRect r;
  r.anchor_min = r.anchor_max = anchor;
  r.anchored_position = position;
  r.size_delta = size;
  r.pivot = pivot;
  return r;
}

UiRect UiRect::stretch(float margin) {
  UiRect r;
  r.anchor_min = {0, 0};
  r.anchor_max = {1, 1};
  // The anchors already span the parent, so the size is reduced: margin 10 in a parent 200 wide
  // leaves 180, and the centred default pivot splits the gap evenly.
  r.size_delta = {-2 * margin, -2 * margin};
  return r;
}

void UiRect::place(const UiRect& o) {
  anchor_min = o.anchor_min;
  anchor_max = o.anchor_max;
  pivot = o.pivot;
  anchored_position = o.anchored_position;
  size_delta = o.size_delta;
  draw_on_top = o.draw_on_top;
  portrait = o.portrait;
}

UiRect& UiRect::set_portrait(const UiRect& o) {
  // Only the main placement of o is taken; its own portrait placement and draw_on_top are ignored.
  portrait = Placement{o.anchor_min, o.anchor_max, o.pivot, o.anchored_position, o.size_delta};
  return *this;
}

Vec2 UiFrame::normalized(Vec2 screen) const {
  Vec2 l = m.inverse().apply(screen) - rect_min();
  return {size.x != 0 ? l.x / size.x : 0, size.y != 0 ? l.y / size.y : 0};
}

bool UiFrame::contains(Vec2 screen) const {
  // A zero scale flattens the frame and leaves no inverse to map the point with, so nothing is
  // hit.
  if (m.determinant() == 0) return false;
  Vec2 n = normalized(screen);
  return n.x >= 0 && n.x <= 1 && n.y >= 0 && n.y <= 1;
}

void pixel_bounds(const Affine2& t, Vec2 lo, Vec2 hi, float& x0, float& y0, float& x1, float& y1) {
  // All four corners are mapped because a rotation can make any of them the outermost.
  Vec2 c[4] = {t.apply(lo), t.apply({hi.x, lo.y}), t.apply(hi), t.apply({lo.x, hi.y})};
  x0 = x1 = c[0].x;
  y0 = y1 = c[0].y;
  for (Vec2 p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
}

void UiFrame::pixel_bounds(const Affine2& to_px, float& x0, float& y0, float& x1, float& y1) const {
  hf::pixel_bounds(to_px * m, rect_min(), rect_min() + size, x0, y0, x1, y1);
}

UiFrame child_frame(const UiFrame& parent, const GameObject& child) {
  const Transform& t = child.transform();
  UiFrame f;
  // Handed down at each level, so descendants choose the same kind of placement.
  f.portrait = parent.portrait;
  Vec2 pos = t.local_position().xy();
  if (const UiRect* rect = child.get_component<UiRect>()) {
    const UiRect::Placement own{rect->anchor_min, rect->anchor_max, rect->pivot, rect->anchored_position, rect->size_delta};
    const UiRect::Placement* r = parent.portrait && rect->portrait ? &*rect->portrait : &own;
    Vec2 ps = parent.size, pmin = parent.rect_min();
    // Anchors 0.25 and 0.75 in a parent 400 wide span 200; a size_delta of -20 makes that 180.
    f.size = {(r->anchor_max.x - r->anchor_min.x) * ps.x + r->size_delta.x,
              (r->anchor_max.y - r->anchor_min.y) * ps.y + r->size_delta.y};
    f.pivot = r->pivot;
    // The pivot picks the reference point between the two anchors; when they are equal it makes no
    // difference here.
    Vec2 ref{pmin.x + lerp(r->anchor_min.x, r->anchor_max.x, r->pivot.x) * ps.x,
           pmin.y + lerp(r->anchor_min.y, r->anchor_max.y, r->pivot.y) * ps.y};
    pos = pos + ref + r->anchored_position;
  } else {
    // A plain object under a canvas groups its children over its parent's rectangle.
    f.size = parent.size;
    // Sharing the pivot as well makes the two rectangles coincide while the child's transform is
    // neutral.
    f.pivot = parent.pivot;
  }
  f.m = parent.m * Affine2::trs(pos, t.local_rotation(), t.local_scale().xy());
  return f;
}

}  // namespace hf
