/*
 * Turns drags over the viewport into a normalised position and places the content from it. The
 * content's offset is derived from that position and the current range each time, so late_update
 * can repeat the placement as sizes change. The notifying setter runs the silent one first, so
 * listeners see content already moved.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>

#include "platform/engine/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace hf {

Vec2 UiScrollView::range() const {
  UiFrame vf;
  GameObject* vp = viewport ? viewport.get() : game_object();
  const UiRect* cr = content ? content->get_component<UiRect>() : nullptr;
  if (!cr || !ui_frame_of(vp, vf)) return {};
  // Content smaller than the viewport gives 0 rather than a negative range, and so cannot be
  // dragged.
  return {std::max(0.0f, cr->size_delta.x - vf.size.x), std::max(0.0f, cr->size_delta.y - vf.size.y)};
}

void UiScrollView::set_normalized_position_without_notify(Vec2 p) {
  position_ = {clamp01(p.x), clamp01(p.y)};
  place_content();
}

void UiScrollView::set_normalized_position(Vec2 p) {
  set_normalized_position_without_notify(p);
  detail::fire(on_value_changed, position_);
}

void UiScrollView::place_content() {
  UiRect* cr = content ? content->get_component<UiRect>() : nullptr;
  if (!cr) return;
  Vec2 r = range();
  cr->anchor_min = cr->anchor_max = {0, 1};
  cr->pivot = {0, 1};
  // With a vertical range of 300, position 1 gives offset 0 and position 0 lifts the content by
  // 300 to show its bottom end.
  cr->anchored_position = {-position_.x * r.x, (1 - position_.y) * r.y};
}

void UiScrollView::pointer_drag(const PointerEvent& e) {
  UiFrame vf;
  GameObject* vp = viewport ? viewport.get() : game_object();
  if (!ui_frame_of(vp, vf)) return;
  Vec2 d = vf.m.inverse().apply_vector(e.delta);  // canvas units
  Vec2 r = range();
  Vec2 p = position_;
  // The content follows the finger: 50 units right over a range of 200 lowers the position by
  // 0.25.
  if (horizontal && r.x > 0) p.x -= d.x / r.x;
  if (vertical && r.y > 0) p.y -= d.y / r.y;
  p = {clamp01(p.x), clamp01(p.y)};
  if (p != position_) set_normalized_position(p);
}

}  // namespace hf
