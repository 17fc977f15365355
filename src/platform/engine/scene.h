// Scenes: what is loaded at a time. Each scene owns its objects and its systems (the physics
// world lives in one); objects moved to the persistent scene survive loads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/object.h"

namespace hf {

// A per-scene or per-engine service stepped with the game loop (physics, tweens, rendering).
class System {
 public:
  virtual ~System() = default;
  // After every component's per-step callback, once per physics step.
  virtual void fixed_step(float /*dt*/) {}
  // After every component's per-frame callback and the delayed calls.
  virtual void update(float /*dt*/) {}
  // After every component's late per-frame callback.
  virtual void late_update(float /*dt*/) {}
};

class Scene {
 public:
  Scene(std::string name, int build_index) : name_(std::move(name)), build_index_(build_index) {}
  ~Scene();
  Scene(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int build_index() const { return build_index_; }

  // Roots and every descendant, in creation order.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  std::vector<GameObject*> root_objects() const;

  template <class T>
  T* system() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  // The scene's system of this type, made on first use.
  template <class T>
  T& system_or_create() {
    if (auto* t = system<T>()) return *t;
    auto s = std::make_unique<T>(*this);
    T& ref = *s;
    systems_.push_back(std::move(s));
    return ref;
  }
  const std::vector<std::unique_ptr<System>>& systems() const { return systems_; }

 private:
  friend class Engine;
  friend class GameObject;
  std::string name_;
  int build_index_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<System>> systems_;
};

}  // namespace hf
