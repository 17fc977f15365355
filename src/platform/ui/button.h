// Buttons, and raw pointer events for touch surfaces.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/ui/pointer.h"

namespace hf {

struct UiButton : Behaviour<UiButton>, UiSelectable {
  std::vector<std::function<void()>> on_click;

  void add_listener(std::function<void()> fn) { on_click.push_back(std::move(fn)); }
  void remove_all_listeners() { on_click.clear(); }
  // Runs the click handlers, as a tap does when the button is interactable.
  void click();

  void pointer_click(const PointerEvent&) override;
};

// Forwards the pointer events of its object (which needs an image to be hit) to handlers:
// a full-screen touch surface, or a drag area.
struct UiEventTrigger : Behaviour<UiEventTrigger>, UiPointerHandler {
  using Handler = std::function<void(const PointerEvent&)>;
  std::vector<Handler> on_pointer_down, on_pointer_up, on_drag, on_click;
  bool follow_drag = true;  // keeps the finger even when it moves off (a drag surface)

  bool wants_drag() const override { return follow_drag; }
  void pointer_down(const PointerEvent& e) override;
  void pointer_drag(const PointerEvent& e) override;
  void pointer_up(const PointerEvent& e) override;
  void pointer_click(const PointerEvent& e) override;
};

}  // namespace hf
