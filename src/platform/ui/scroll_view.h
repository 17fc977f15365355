// A scroll view: content larger than its viewport, dragged by the finger. The normalised
// position runs 0-1 on each axis (x 0 the left end, y 1 the top); setting it from code
// raises on_value_changed as well.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer.h"

namespace hf {

struct UiScrollView : Behaviour<UiScrollView>, UiPointerHandler {
  Ref<GameObject> content;   // its UiRect is pinned to the viewport's top-left corner
  Ref<GameObject> viewport;  // the visible window (with a UiMask); this object when unset
  bool horizontal = false, vertical = true;
  std::vector<std::function<void(Vec2)>> on_value_changed;

  Vec2 normalized_position() const { return position_; }
  void set_normalized_position(Vec2 p);
  void set_normalized_position_without_notify(Vec2 p);
  void add_listener(std::function<void(Vec2)> fn) { on_value_changed.push_back(std::move(fn)); }

  void start() override { place_content(); }
  void late_update() override { place_content(); }
  bool wants_drag() const override { return true; }
  void pointer_drag(const PointerEvent& e) override;

 private:
  // How far the content can move, canvas units.
  Vec2 range() const;
  void place_content();
  Vec2 position_{0, 1};
};

}  // namespace hf
