/*
 * Stores the on/off state, mirrors it in the checkmark's active flag and then tells listeners; a
 * click takes the same path while the toggle is interactable and enabled.
 */
#include "platform/ui/toggle.h"

#include "platform/engine/object.h"

namespace hf {

void UiToggle::set_is_on_without_notify(bool on) {
  on_ = on;
  show();
}

void UiToggle::set_is_on(bool on) {
  set_is_on_without_notify(on);
  detail::notify_changed(notifying_, on_value_changed, on_);
}

void UiToggle::pointer_click(const PointerEvent&) {
  if (interactable && is_active_and_enabled()) set_is_on(!on_);
}

void UiToggle::show() {
  if (checkmark) checkmark->set_active(on_);
}

}  // namespace hf
