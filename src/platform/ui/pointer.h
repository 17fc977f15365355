// What a widget hears from a finger (or the mouse). The UI gives each press to the topmost
// widget under it that takes presses; the click follows when the finger lifts over it again.
#pragma once

#include <vector>

#include "platform/engine/math.h"

namespace hf {

struct PointerEvent {
  int finger = 0;
  Vec2 position;        // logical screen pixels, origin bottom-left
  Vec2 press_position;  // where the finger went down
  Vec2 delta;           // moved since the last event
};

class UiPointerHandler {
 public:
  UiPointerHandler() = default;
  UiPointerHandler(const UiPointerHandler&) {}
  UiPointerHandler& operator=(const UiPointerHandler&) { return *this; }
  virtual ~UiPointerHandler() = default;

  // False: presses pass it by to the widget below it in the hierarchy (a disabled button
  // still blocks them, as it is drawn).
  virtual bool takes_pointer() const { return true; }
  // Widgets that follow a drag (sliders, scroll views); a press on anything else inside a
  // scroll view turns into a scroll once the finger has moved far enough.
  virtual bool wants_drag() const { return false; }
  virtual void pointer_down(const PointerEvent&) {}
  virtual void pointer_drag(const PointerEvent&) {}
  virtual void pointer_up(const PointerEvent&) {}
  virtual void pointer_click(const PointerEvent&) {}
  // Colour the widget's own image is multiplied by (pressed, switched off).
  virtual Color tint() const { return Color::white(); }

 protected:
  bool pressed_ = false;
  friend class UiSystem;
};

// The shared state of buttons, toggles and the like: interactable, and the tint that shows it.
class UiSelectable : public UiPointerHandler {
 public:
  bool interactable = true;
  Color tint() const override;
};

namespace detail {
// Runs event handlers; they may add or remove handlers, so the list runs as it was.
template <class Fn, class... Args>
void fire(const std::vector<Fn>& list, const Args&... args) {
  std::vector<Fn> copy = list;
  for (auto& f : copy)
    if (f) f(args...);
}
// Raises a value-changed event, except from inside its own handlers (a handler that sets the
// value again does not start another round).
template <class Fn, class T>
void notify_changed(bool& notifying, const std::vector<Fn>& list, const T& value) {
  if (notifying) return;
  notifying = true;
  fire(list, value);
  notifying = false;
}
}  // namespace detail

}  // namespace hf
