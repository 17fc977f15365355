// An on/off switch. Setting it from code raises on_value_changed as well.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer.h"

namespace hf {

struct UiToggle : Behaviour<UiToggle>, UiSelectable {
  Ref<GameObject> checkmark;  // shown while on
  std::vector<std::function<void(bool)>> on_value_changed;

  bool is_on() const { return on_; }
  void set_is_on(bool on);
  void set_is_on_without_notify(bool on);
  void add_listener(std::function<void(bool)> fn) { on_value_changed.push_back(std::move(fn)); }

  void start() override { show(); }
  void pointer_click(const PointerEvent&) override;

 private:
  void show();
  bool on_ = false;
  bool notifying_ = false;
};

}  // namespace hf
