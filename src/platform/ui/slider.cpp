/*
 * Keeps a slider's value within its limits, shows it by rewriting the anchors of the fill and
 * handle, and turns pointer positions into values. Changes from a pointer and from code both pass
 * through clamp_value and show before listeners are told.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/engine/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace hf {

float UiSlider::clamp_value(float v) const {
  if (!std::isfinite(v)) v = min_value;
  // The limits may be reversed: min 10 and max 0 still clamp to 0-10, and normalized_value then
  // runs from 0 at 10 to 1 at 0.
  float lo = std::fmin(min_value, max_value), hi = std::fmax(min_value, max_value);
  v = clamp(v, lo, hi);
  return whole_numbers ? std::round(v) : v;
}

float UiSlider::normalized_value() const {
  return max_value != min_value ? clamp01((value_ - min_value) / (max_value - min_value)) : 0;
}

void UiSlider::set_value_without_notify(float v) {
  value_ = clamp_value(v);
  show();
}

void UiSlider::set_value(float v) {
  set_value_without_notify(v);
  detail::notify_changed(notifying_, on_value_changed, value_);
}

void UiSlider::follow(const PointerEvent& e) {
  if (!interactable) return;
  UiFrame f;
  if (!ui_frame_of(game_object(), f)) return;
  Vec2 n = f.normalized(e.position);
  float t = clamp01(direction == Direction::LeftToRight ? n.x : n.y);
  float v = clamp_value(lerp(min_value, max_value, t));
  // Compared after rounding: with whole numbers over 0-10, moving from 0.52 to 0.54 of the length
  // stays at 5 and notifies nobody.
  if (v != value_) set_value(v);
}

void UiSlider::show() {
  float n = normalized_value();
  bool h = direction == Direction::LeftToRight;
  if (fill)
    if (auto* r = fill->get_component<UiRect>()) {
      r->anchor_min = {0, 0};
      r->anchor_max = h ? Vec2{n, 1} : Vec2{1, n};
    }
  if (handle)
    if (auto* r = handle->get_component<UiRect>()) {
      r->anchor_min = h ? Vec2{n, 0} : Vec2{0, n};
      r->anchor_max = h ? Vec2{n, 1} : Vec2{1, n};
    }
}

}  // namespace hf
