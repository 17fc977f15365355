/*
 * Runs a dropdown from tap to choice. A tap on the field toggles between show, which builds the
 * list as child objects, and hide, which destroys it; a tap on an item goes through choose, which
 * closes the list and sets the value. list_ doubles as the open flag, and UiSystem is told which
 * dropdown is expanded.
 */
#include "platform/ui/dropdown.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/ui/builders.h"
#include "platform/ui/graphics.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_system.h"

namespace hf {

int UiDropdown::clamp_index(int v) const {
  // Without options the upper bound would be -1, which std::clamp does not allow below a lower
  // bound of 0.
  if (options.empty()) return 0;
  return std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void UiDropdown::set_value_without_notify(int v) {
  value_ = clamp_index(v);
  refresh_shown_value();
}

void UiDropdown::set_value(int v) {
  set_value_without_notify(v);
  detail::fire(on_value_changed, value_);
}

void UiDropdown::clear_options() {
  options.clear();
  value_ = 0;
  refresh_shown_value();
}

void UiDropdown::add_options(const std::vector<std::string>& more) {
  options.insert(options.end(), more.begin(), more.end());
  refresh_shown_value();
}

// Clamps for display only: if options was shortened directly, value_ keeps its old number.
void UiDropdown::refresh_shown_value() {
  if (!caption) return;
  if (auto* t = caption->get_component<UiText>())
    t->text = options.empty() ? std::string() : options[static_cast<size_t>(clamp_index(value_))];
}

void UiDropdown::pointer_click(const PointerEvent&) {
  if (!interactable || !is_active_and_enabled()) return;
  if (is_expanded())
    hide();
  else
    show();
}

void UiDropdown::show() {
  if (is_expanded() || options.empty()) return;
  Engine& e = engine();
  Engine::BuildScope scope(e);
  const float h = item_height;
  const int n = static_cast<int>(options.size());
  UiRect r;
  r.anchor_min = {0, 0};
  r.anchor_max = {1, 0};
  // Anchored to the field's bottom edge with the pivot at its own top, the list hangs below; 5
  // items of 64 make it 320 high.
  r.pivot = {0.5f, 1};
  r.size_delta = {0, h * n};
  r.draw_on_top = true;
  GameObject* list = ui::make_image(game_object(), "Dropdown List", r, list_color);
  for (int i = 0; i < n; ++i) {
    UiRect ir;
    ir.anchor_min = {0, 1};
    ir.anchor_max = {1, 1};
    ir.pivot = {0.5f, 1};
    // Items stack downward from the list's top: item 2 sits at -128 when items are 64 high.
    ir.anchored_position = {0, -h * i};
    ir.size_delta = {0, h};
    GameObject* item = ui::make_image(list, "Item " + std::to_string(i), ir, i == value_ ? chosen_item_color : item_color);
    auto* di = item->add_component<UiDropdownItem>();
    di->dropdown = this;
    di->index = i;
    ui::make_text(item, "Item Label", options[static_cast<size_t>(i)], UiRect::stretch(8), item_font_size,
                  item_text_color);
  }
  list_ = list;
  UiSystem::get().set_expanded(this);
}

void UiDropdown::hide() {
  if (!list_) return;
  destroy(list_.get());
  list_.reset();
  // Clears the record only if it still names this dropdown, so another one opened since is left
  // alone.
  if (UiSystem* s = UiSystem::find(); s && s->expanded() == this) s->set_expanded(nullptr);
}

bool UiDropdown::owns_list_object(const GameObject* o) const {
  return list_ && o && o->transform().is_child_of(&list_->transform());
}

void UiDropdown::choose(int index) {
  // Closes first, so the value handlers already see the list as collapsed.
  hide();
  set_value(index);
}

void UiDropdownItem::pointer_click(const PointerEvent&) {
  if (UiDropdown* d = dropdown.get()) d->choose(index);
}

}  // namespace hf
