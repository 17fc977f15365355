// A rigid body: the object's transform follows it after each physics step.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/physics/types.h"

class b2Body;
class b2Joint;

namespace hf {

class Collider2D;
class PhysicsWorld;

namespace detail {
// The body's state inside the world.
struct BodyLink {
  PhysicsWorld* world = nullptr;
  b2Body* body = nullptr;
  b2Joint* lock = nullptr;        // holds frozen position axes against the world
  std::vector<Collider2D*> colliders;
  int index = -1;                 // slot in the world's body list
  bool pending = false;           // waiting for the world to create it
  bool drop_deferred = false;     // removal asked for during contact dispatch
  bool mass_dirty = false;        // mass to be set again once the colliders are built
  uint64_t seen_stamp = 0;        // transform stamp when the pose was last taken or written
  Vec2 written_pos;
  float written_angle = 0;        // radians
  Vec2 scale{1, 1};               // object scale the joints were built for
  Vec2 freeze_ref;                // where frozen axes are held
  // Move-to targets for the next step.
  bool move_pos_set = false, move_rot_set = false;
  Vec2 move_pos;
  float move_angle = 0;  // radians
  bool restore_v = false, restore_w = false;
  Vec2 saved_v;
  float saved_w = 0;
  // Continuous force and torque added this step (Box2D keeps them too; the moves need them).
  Vec2 step_force;
  float step_torque = 0;
  // Pushes given before the body exists, applied when it is created.
  Vec2 early_force, early_impulse;
  float early_torque = 0, early_angular_impulse = 0;
};
}  // namespace detail

class Rigidbody2D : public Behaviour<Rigidbody2D> {
 public:
  Rigidbody2D() = default;
  ~Rigidbody2D() override;

  BodyType body_type() const { return type_; }
  void set_body_type(BodyType t);
  // A body that is not simulated keeps its state but neither moves nor touches anything.
  bool simulated() const { return simulated_; }
  void set_simulated(bool s);
  // Kilograms. The inertia follows the colliders' shapes, scaled to this mass.
  float mass() const { return mass_; }
  void set_mass(float m);
  float linear_drag() const { return linear_drag_; }
  void set_linear_drag(float d);
  float angular_drag() const { return angular_drag_; }
  void set_angular_drag(float d);
  float gravity_scale() const { return gravity_scale_; }
  void set_gravity_scale(float s);

  // World position of the body's origin (the object's position) and its rotation in degrees,
  // not wrapped. Setting them teleports the body.
  Vec2 position() const;
  void set_position(Vec2 p);
  float rotation() const;
  void set_rotation(float degrees);
  Vec2 velocity() const;  // metres per second
  void set_velocity(Vec2 v);
  float angular_velocity() const;  // degrees per second
  void set_angular_velocity(float degrees_per_second);

  void add_force(Vec2 force, ForceMode mode = ForceMode::Force);
  void add_force_at_position(Vec2 force, Vec2 point, ForceMode mode = ForceMode::Force);
  // Newton-metres (Force) or newton-metre-seconds (Impulse).
  void add_torque(float torque, ForceMode mode = ForceMode::Force);

  // The body gets the velocity that brings it to the target in the next step, then its own
  // motion resumes. The later call before a step wins.
  void move_position(Vec2 target);
  void move_rotation(float degrees);

  unsigned constraints() const { return constraints_; }
  void set_constraints(unsigned c);
  Vec2 world_center_of_mass() const;
  // Rotational inertia about the centre of mass, kilogram square metres (0 while frozen).
  float inertia() const;

  // Bodies sharing a non-zero group never collide with each other (a fighter's own parts).
  uint32_t collision_group() const { return group_; }
  void set_collision_group(uint32_t g);

  bool is_awake() const;
  void wake_up();

  void on_enable() override;
  void on_disable() override;

 private:
  friend class PhysicsWorld;
  BodyType type_ = BodyType::Dynamic;
  bool simulated_ = true;
  float mass_ = 1;
  float linear_drag_ = 0;
  float angular_drag_ = 0.05f;
  float gravity_scale_ = 1;
  unsigned constraints_ = Constraints::None;
  uint32_t group_ = 0;
  Vec2 velocity_;           // used until the body exists
  float angular_velocity_ = 0;
  detail::Fresh<detail::BodyLink> link_;
};

}  // namespace hf
