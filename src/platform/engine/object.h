// Scene objects: a tree of named objects, each with a transform and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace hf {

class Component;
class GameObject;
class Scene;

// `c` as a T, or null when it is not one: dynamic_cast for components without its cost (defined
// in component.h).
template <class T>
T* component_cast(Component* c);

// Position, rotation about z (degrees) and scale, local to the parent. World values follow
// the parent chain: position through the full scale-rotate-translate of each parent,
// rotation as the sum of rotations, scale as the product of scales.
class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  GameObject* game_object() const { return owner_; }

  Vec3 local_position() const { return local_pos_; }
  void set_local_position(Vec3 p);
  void set_local_position(Vec2 p) { set_local_position(Vec3{p, local_pos_.z}); }
  Vec3 position() const;
  Vec2 position2() const { return position().xy(); }
  void set_position(Vec3 p);
  // Keeps the depth.
  void set_position(Vec2 p) { set_position(Vec3{p, position().z}); }

  // Euler angle about z, read back in [0, 360).
  float local_rotation() const { return wrap_degrees(local_rot_); }
  void set_local_rotation(float degrees);
  float rotation() const { return wrap_degrees(world_rotation_raw()); }
  void set_rotation(float degrees);
  // z component of the rotation quaternion, sin(angle / 2).
  float rotation_quat_z() const;
  float local_rotation_quat_z() const;
  void rotate(float degrees) { set_local_rotation(local_rot_ + degrees); }
  void translate(Vec3 d) { set_position(position() + d); }

  Vec3 local_scale() const { return local_scale_; }
  void set_local_scale(Vec3 s);
  void set_local_scale(Vec2 s) { set_local_scale(Vec3{s.x, s.y, local_scale_.z}); }
  Vec3 lossy_scale() const;

  Vec2 right() const;  // world x axis of this object (rotation only)
  Vec2 up() const;
  Vec2 transform_point(Vec2 local) const;
  Vec3 transform_point(Vec3 local) const;
  Vec2 inverse_transform_point(Vec2 world) const;
  Vec2 transform_direction(Vec2 local) const;  // rotation only
  Vec2 inverse_transform_direction(Vec2 world) const;
  Vec2 transform_vector(Vec2 local) const;     // rotation and scale

  Transform* parent() const;
  // Keeps the world pose when world_position_stays, else keeps the local values.
  void set_parent(Transform* parent, bool world_position_stays = true);
  int child_count() const;
  Transform* child(int index) const;
  // Direct child by name; "a/b" walks down the path.
  Transform* find(std::string_view name) const;
  int sibling_index() const;
  void set_sibling_index(int index);
  Transform* root() const;
  bool is_child_of(const Transform* other) const;

  // Raised on every change made from outside the physics layer, here or in an ancestor;
  // the physics layer compares it with the value it saw when it last wrote the pose.
  uint64_t world_stamp() const;
  // Used by the physics layer to write a simulated pose without raising the stamp.
  void set_world_pose_from_physics(Vec2 position, float rotation_degrees);

  float world_rotation_raw() const;

  // Affine map local -> world: x' = a*x + c*y + tx, y' = b*x + d*y + ty; z' = sz*z + tz.
  struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0, sz = 1;
  };
  Affine world_affine() const;

 private:
  friend class GameObject;
  friend class Engine;
  void touch();
  Affine local_affine() const;

  GameObject* owner_;
  Vec3 local_pos_{};
  float local_rot_ = 0;  // raw, unwrapped degrees
  Vec3 local_scale_{1, 1, 1};
  uint64_t stamp_ = 0;
};

class GameObject final : public EngineObject {
 public:
  GameObject(Scene* scene, std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  bool compare_tag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void set_layer(int layer);
  // Sets this object's layer and that of every object below it.
  void set_layer_recursive(int layer);

  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  void set_active(bool active);
  // Number of times this object has become active in the hierarchy; a delayed call can be
  // tied to the activation it was made in, so that a pooled object's later life is untouched.
  uint64_t activation_count() const { return activation_count_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  bool destroy_pending() const { return destroy_pending_; }

  template <class T, class... Args>
  T* add_component(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  template <class T>
  T* get_component() const {
    for (size_t i = 0; i < components_.size(); ++i)
      if (T* t = component_as<T>(i)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_components() const {
    std::vector<T*> out;
    for (size_t i = 0; i < components_.size(); ++i)
      if (T* t = component_as<T>(i)) out.push_back(t);
    return out;
  }
  // Searches this object, then its parents.
  template <class T>
  T* get_component_in_parent(bool include_inactive = true) const {
    for (const GameObject* o = this; o; o = o->parent_object())
      if (include_inactive || o->active_in_hierarchy())
        if (auto* t = o->get_component<T>()) return t;
    return nullptr;
  }
  // Searches this object, then its descendants depth first.
  template <class T>
  T* get_component_in_children(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy()) return nullptr;
    if (auto* t = get_component<T>()) return t;
    for (auto* ch : children_)
      if (auto* t = ch->get_component_in_children<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> get_components_in_children(bool include_inactive = false) const {
    std::vector<T*> out;
    collect_in_children<T>(out, include_inactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  const std::vector<GameObject*>& children() const { return children_; }
  GameObject* parent_object() const { return parent_; }

 private:
  friend class Transform;
  friend class Scene;
  friend class Engine;
  friend class Component;
  template <class T>
  void collect_in_children(std::vector<T*>& out, bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy()) return;
    for (auto* t : get_components<T>()) out.push_back(t);
    for (auto* ch : children_) ch->collect_in_children<T>(out, include_inactive);
  }
  static bool component_dead(const Component* c);
  // Component i as a T, or null when it is not one or is already gone.
  template <class T>
  T* component_as(size_t i) const {
    Component* c = components_[i].get();
    T* t = component_cast<T>(c);
    return t && !component_dead(c) ? t : nullptr;
  }
  void attach(std::unique_ptr<Component> c);
  void refresh_active(bool parent_active);

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool destroy_pending_ = false;
  uint64_t activation_count_ = 1;
  Transform transform_{this};
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace hf

// The lookups above need the component type itself.
#include "platform/engine/component.h"
