// Behaviour components and their callbacks.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace hf {

// Defined by the physics layer; the engine only passes them through.
class Collider2D;
struct Collision2D;

using RoutineId = uint64_t;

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
};

// Base for game components that can be cloned with their object tree.
template <class Derived>
class Behaviour : public Component {
 public:
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace hf
