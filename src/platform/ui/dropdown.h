// A dropdown: a caption showing the chosen option; a tap opens the list of options over
// everything else, and a tap on one chooses it (a tap elsewhere closes the list).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer.h"

namespace hf {

struct UiDropdown : Behaviour<UiDropdown>, UiSelectable {
  std::vector<std::string> options;
  Ref<GameObject> caption;  // a UiText that shows the chosen option
  std::vector<std::function<void(int)>> on_value_changed;
  // Look of the open list, canvas units.
  float item_height = 64;
  float item_font_size = 32;
  Color list_color{0.95f, 0.95f, 0.95f, 1}, item_color{1, 1, 1, 0}, chosen_item_color{0.75f, 0.85f, 1, 1};
  Color item_text_color = Color::black();

  int value() const { return value_; }
  // Clamps to the options, shows it and raises on_value_changed.
  void set_value(int v);
  void set_value_without_notify(int v);
  void clear_options();
  void add_options(const std::vector<std::string>& more);
  void add_listener(std::function<void(int)> fn) { on_value_changed.push_back(std::move(fn)); }
  // Shows options[value] in the caption again (after changing the options).
  void refresh_shown_value();

  bool is_expanded() const { return static_cast<bool>(list_); }
  void show();
  void hide();
  // Whether an object is part of the open list.
  bool owns_list_object(const GameObject* o) const;
  // An item of the open list was tapped.
  void choose(int index);

  void start() override { refresh_shown_value(); }
  void on_disable() override { hide(); }
  void pointer_click(const PointerEvent&) override;

 private:
  int clamp_index(int v) const;
  int value_ = 0;
  Ref<GameObject> list_;
};

// One option of an open dropdown list.
struct UiDropdownItem : Behaviour<UiDropdownItem>, UiSelectable {
  Ref<UiDropdown> dropdown;
  int index = 0;
  void pointer_click(const PointerEvent&) override;
};

}  // namespace hf
