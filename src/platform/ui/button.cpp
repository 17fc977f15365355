/*
 * Turns pointer callbacks into handler calls; a button's tap counts only while it is interactable
 * and active, but calling click() directly skips that check.
 */
#include "platform/ui/button.h"

namespace hf {

using detail::fire;

void UiButton::click() { fire(on_click); }

void UiButton::pointer_click(const PointerEvent&) {
  if (interactable && is_active_and_enabled()) click();
}

void UiEventTrigger::pointer_down(const PointerEvent& e) { fire(on_pointer_down, e); }
void UiEventTrigger::pointer_drag(const PointerEvent& e) { fire(on_drag, e); }
void UiEventTrigger::pointer_up(const PointerEvent& e) { fire(on_pointer_up, e); }
void UiEventTrigger::pointer_click(const PointerEvent& e) { fire(on_click, e); }

}  // namespace hf
