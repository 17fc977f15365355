// A one-line text field: a tap gives it the focus and typing goes into it; Enter, or a tap
// elsewhere, ends the edit and raises on_end_edit.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer.h"

namespace hf {

struct UiInputField : Behaviour<UiInputField>, UiSelectable {
  Ref<GameObject> text_display;  // a UiText showing the text
  Ref<GameObject> placeholder;   // shown while the text is empty and the field has no focus
  int character_limit = 0;       // characters (not bytes); 0 for no limit
  std::vector<std::function<void(const std::string&)>> on_value_changed, on_end_edit;

  const std::string& text() const { return text_; }
  void set_text(const std::string& t);  // raises on_value_changed
  void set_text_without_notify(const std::string& t);
  bool is_focused() const { return focused_; }
  void activate();    // takes the focus
  void deactivate();  // ends the edit: on_end_edit with the text
  void add_end_edit_listener(std::function<void(const std::string&)> fn) { on_end_edit.push_back(std::move(fn)); }

  // Typing, while focused.
  void type(const std::string& utf8);
  void backspace();

  void late_update() override { show(); }
  void on_disable() override { deactivate(); }
  void pointer_click(const PointerEvent&) override;

 private:
  void show();
  std::string limited(const std::string& t) const;
  std::string text_;
  bool focused_ = false;
};

}  // namespace hf
