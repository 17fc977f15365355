// A slider (also a scroll bar used as one): a value between min_value and max_value set by
// dragging along it. Setting the value from code raises on_value_changed as well.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer.h"

namespace hf {

struct UiSlider : Behaviour<UiSlider>, UiSelectable {
  enum class Direction { LeftToRight, BottomToTop };

  float min_value = 0, max_value = 1;
  bool whole_numbers = false;
  Direction direction = Direction::LeftToRight;
  // Moved to show the value: the fill's rectangle spans up to it, the handle sits on it.
  Ref<GameObject> fill, handle;
  std::vector<std::function<void(float)>> on_value_changed;

  float value() const { return value_; }
  // Clamps, then raises on_value_changed (even when the value stays the same).
  void set_value(float v);
  void set_value_without_notify(float v);
  float normalized_value() const;
  void add_listener(std::function<void(float)> fn) { on_value_changed.push_back(std::move(fn)); }

  void start() override { show(); }
  bool wants_drag() const override { return true; }
  void pointer_down(const PointerEvent& e) override { follow(e); }
  void pointer_drag(const PointerEvent& e) override { follow(e); }

 private:
  float clamp_value(float v) const;
  void follow(const PointerEvent& e);
  void show();
  float value_ = 0;
  bool notifying_ = false;
};

}  // namespace hf
