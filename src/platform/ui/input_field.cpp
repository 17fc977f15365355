/*
 * Edits one line of UTF-8 text while the field has focus. Every change that adds text passes
 * through limited, and show, run on each late_update, copies the result to the display with a "|"
 * as caret.
 */
#include "platform/ui/input_field.h"

#include "platform/engine/object.h"
#include "platform/ui/graphics.h"
#include "platform/ui/ui_system.h"

namespace hf {

namespace {
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}  // namespace

std::string UiInputField::limited(const std::string& t) const {
  // Control characters never enter a one-line field.
  std::string out;
  int chars = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(t[i]);
    if (c < 0x20 || c == 0x7F) continue;
    if (!continuation(c)) {
      // Stops at the start of the first character over the limit, so the last one kept has all its
      // bytes: limit 2 on "héllo" gives "hé", 3 bytes.
      if (character_limit > 0 && chars >= character_limit) break;
      ++chars;
    }
    out += t[i];
  }
  while (!out.empty() && !continuation(static_cast<unsigned char>(out.back())) &&
         static_cast<unsigned char>(out.back()) >= 0xC0)
    out.pop_back();  // a lead byte cut from its character
  return out;
}

void UiInputField::set_text_without_notify(const std::string& t) { text_ = limited(t); }

void UiInputField::set_text(const std::string& t) {
  set_text_without_notify(t);
  detail::fire(on_value_changed, text_);
}

void UiInputField::type(const std::string& utf8) {
  if (!focused_ || utf8.empty()) return;
  std::string before = text_;
  set_text_without_notify(text_ + utf8);
  // Input that was wholly filtered out or over the limit raises no event.
  if (text_ != before) detail::fire(on_value_changed, text_);
}

void UiInputField::backspace() {
  if (!focused_ || text_.empty()) return;
  // Steps back over continuation bytes to the lead byte, so "é" goes as a whole, both bytes at
  // once.
  size_t n = text_.size() - 1;
  while (n > 0 && continuation(static_cast<unsigned char>(text_[n]))) --n;
  text_.erase(n);
  detail::fire(on_value_changed, text_);
}

void UiInputField::activate() {
  if (focused_ || !interactable) return;
  focused_ = true;
  UiSystem::get().set_focus(this);
}

void UiInputField::deactivate() {
  if (!focused_) return;
  // Cleared before anything else is called, so a nested deactivate() returns at once and does not
  // end the edit twice.
  focused_ = false;
  if (UiSystem* s = UiSystem::find(); s && s->focus() == this) s->set_focus(nullptr);
  // Removes the caret now instead of at the next late_update, before the handlers run.
  show();
  detail::fire(on_end_edit, text_);
}

void UiInputField::pointer_click(const PointerEvent&) {
  if (is_active_and_enabled()) activate();
}

void UiInputField::show() {
  if (text_display)
    if (auto* t = text_display->get_component<UiText>()) t->text = focused_ ? text_ + "|" : text_;
  if (placeholder) placeholder->set_active(text_.empty() && !focused_);
}

}  // namespace hf
