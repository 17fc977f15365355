// Effectors push the bodies whose colliders overlap a trigger collider on the same object,
// once per body and physics step, with a continuous force.
#pragma once

#include "platform/engine/component.h"
#include "platform/physics/collider.h"
#include "platform/physics/types.h"

namespace hf {

class PhysicsWorld;
class Rigidbody2D;

namespace detail {
struct EffectorLink {
  PhysicsWorld* world = nullptr;
  int index = -1;
};
}  // namespace detail

class Effector2D : public Component {
 public:
  ~Effector2D() override;
  // Layers of the colliders it acts on.
  unsigned collider_mask() const { return collider_mask_; }
  void set_collider_mask(unsigned m) { collider_mask_ = m; }

  void on_enable() override;
  void on_disable() override;

 protected:
  friend class PhysicsWorld;
  // Pushes one overlapping body for this step.
  virtual void push(Rigidbody2D& body) = 0;

 private:
  unsigned collider_mask_ = Layers::all;
  detail::Fresh<detail::EffectorLink> link_;
};

class AreaEffector2D final : public detail::Cloneable<AreaEffector2D, Effector2D> {
 public:
  // Degrees counter-clockwise from the x axis; in the object's frame unless global.
  float force_angle() const { return force_angle_; }
  void set_force_angle(float degrees) { force_angle_ = degrees; }
  bool use_global_angle() const { return use_global_angle_; }
  void set_use_global_angle(bool g) { use_global_angle_ = g; }
  float force_magnitude() const { return force_magnitude_; }  // newtons
  void set_force_magnitude(float f) { force_magnitude_ = f; }
  // A random amount in [-variation, variation] added to the magnitude each step.
  float force_variation() const { return force_variation_; }
  void set_force_variation(float v) { force_variation_ = v; }
  // Slows bodies inside: per second, velocity loses this share (angular likewise).
  float drag() const { return drag_; }
  void set_drag(float d) { drag_ = d; }
  float angular_drag() const { return angular_drag_; }
  void set_angular_drag(float d) { angular_drag_ = d; }

 protected:
  void push(Rigidbody2D& body) override;

 private:
  float force_angle_ = 0;
  bool use_global_angle_ = false;
  float force_magnitude_ = 0;
  float force_variation_ = 0;
  float drag_ = 0;
  float angular_drag_ = 0;
};

enum class EffectorForceMode { Constant, InverseLinear, InverseSquared };

// Pushes away from its object's position (pulls when the magnitude is negative).
class PointEffector2D final : public detail::Cloneable<PointEffector2D, Effector2D> {
 public:
  float force_magnitude() const { return force_magnitude_; }  // newtons
  void set_force_magnitude(float f) { force_magnitude_ = f; }
  // Multiplies the distance before the inverse modes divide by it.
  float distance_scale() const { return distance_scale_; }
  void set_distance_scale(float s) { distance_scale_ = s; }
  EffectorForceMode force_mode() const { return force_mode_; }
  void set_force_mode(EffectorForceMode m) { force_mode_ = m; }

 protected:
  void push(Rigidbody2D& body) override;

 private:
  float force_magnitude_ = 0;
  float distance_scale_ = 1;
  EffectorForceMode force_mode_ = EffectorForceMode::Constant;
};

}  // namespace hf
