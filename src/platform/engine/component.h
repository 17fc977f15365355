// Behaviour components and their callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace hf {

// Defined by the physics layer; the engine only passes them through.
class Collider2D;
struct Collision2D;

using RoutineId = uint64_t;

namespace detail {
// The number of a concrete component type, given the first time one of that type is attached.
uint32_t component_type_number(const std::type_info& type);

// Whether each concrete component type (by its number) is a T, and where the T sits in it.
// Filled in on the first cast to T of a component of that type, so that later casts never
// walk the type's bases nor compare type names. Objects are only touched from the main thread.
template <class T>
struct ComponentCast {
  static constexpr int32_t kUnknown = INT32_MIN, kNotT = INT32_MIN + 1;
  // Per type number: kUnknown, kNotT, or the byte offset from the Component to the T.
  static inline std::vector<int32_t> offsets;
};
}  // namespace detail

class Component : public EngineObject {
 public:
  Component() = default;
  Component(const Component& o);
  ~Component() override;

  GameObject* game_object() const { return owner_; }
  Transform& transform() const { return owner_->transform(); }
  bool enabled() const { return enabled_; }
  void set_enabled(bool e);
  // Enabled and on an object active in the hierarchy.
  bool is_active_and_enabled() const { return enabled_ && owner_ && owner_->active_in_hierarchy(); }
  bool destroy_pending() const { return destroy_pending_; }

  template <class T>
  T* get_component() const { return owner_->get_component<T>(); }
  template <class T>
  T* get_component_in_parent() const { return owner_->get_component_in_parent<T>(); }
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const {
    return owner_->get_component_in_children<T>(include_inactive);
  }

  // Delayed calls in scaled seconds. They keep running while this component is switched off
  // or its object is inactive, and never run after it is destroyed. With this_life_only, the
  // call is dropped if the object has been switched off and on again in the meantime.
  void invoke(const std::string& name, float delay, std::function<void()> fn, bool this_life_only = false);
  void invoke_repeating(const std::string& name, float first_delay, float period, std::function<void()> fn);
  void cancel_invoke(const std::string& name);
  void cancel_invoke();
  bool is_invoking(const std::string& name) const;

  // Starts a routine; it runs at once up to its first wait.
  RoutineId start_routine(Routine r);
  void stop_routine(RoutineId id);
  void stop_all_routines();

  // A deep copy of this component for cloning an object tree.
  virtual std::unique_ptr<Component> clone() const { return nullptr; }

  // Callbacks. All default to nothing.
  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void fixed_update() {}
  virtual void update() {}
  virtual void late_update() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}
  // Contacts reach a component while it is switched off, as long as its object is active.
  virtual void on_collision_enter(const Collision2D&) {}
  virtual void on_collision_stay(const Collision2D&) {}
  virtual void on_collision_exit(const Collision2D&) {}
  virtual void on_trigger_enter(Collider2D&) {}
  virtual void on_trigger_stay(Collider2D&) {}
  virtual void on_trigger_exit(Collider2D&) {}
  virtual void on_application_pause(bool /*paused*/) {}
  virtual void on_became_visible() {}
  virtual void on_became_invisible() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enable_sent_ = false;  // on_enable delivered without a matching on_disable
  bool destroy_pending_ = false;
  uint32_t type_number_ = UINT32_MAX;  // of its concrete type, set when it is attached

  template <class T>
  friend T* component_cast(Component* c);
};

template <class T>
T* component_cast(Component* c) {
  if (!c) return nullptr;
  using Cast = detail::ComponentCast<T>;
  if (c->type_number_ == UINT32_MAX) return dynamic_cast<T*>(c);  // not attached yet
  if (c->type_number_ >= Cast::offsets.size()) Cast::offsets.resize(c->type_number_ + 1, Cast::kUnknown);
  int32_t& offset = Cast::offsets[c->type_number_];
  if (offset == Cast::kUnknown) {
    T* t = dynamic_cast<T*>(c);
    offset = t ? static_cast<int32_t>(reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c))
               : Cast::kNotT;
  }
  if (offset == Cast::kNotT) return nullptr;
  if constexpr (std::is_base_of_v<Component, T>)
    return static_cast<T*>(c);
  else  // an interface beside Component: the same place in every object of the type
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}

// Base for game components that can be cloned with their object tree.
template <class Derived>
class Behaviour : public Component {
 public:
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace hf
