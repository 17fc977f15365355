/*
 * Pushes rigid bodies with forces, from effectors that are registered with the active world while
 * enabled. Each push() works out the force on one body from the effector's settings and transform,
 * and adds it only when finite.
 */
#include "platform/physics/effector.h"

#include <algorithm>

#include "platform/engine/random.h"
#include "platform/physics/world.h"

namespace hf {

namespace {
// Nearest distance the inverse modes divide by, metres: a body at the centre is not flung off
// to infinity.
constexpr float kMinEffectorDistance = 0.01f;
}  // namespace

Effector2D::~Effector2D() {
  if (link_.world) link_.world->remove_effector(*this);
}

void Effector2D::on_enable() { PhysicsWorld::active().add_effector(*this); }

void Effector2D::on_disable() {
  if (link_.world) link_.world->remove_effector(*this);
}

void AreaEffector2D::push(Rigidbody2D& body) {
  float angle = force_angle_ + (use_global_angle_ ? 0 : transform().world_rotation_raw());
  float magnitude = force_magnitude_;
  if (force_variation_ != 0) magnitude += rng().range(-force_variation_, force_variation_);
  Vec2 f = rotate(Vec2{1, 0}, angle) * magnitude;
  // Scaling by mass makes the slowdown the same for light and heavy bodies: drag 2 at speed 3
  // gives 6 m/s² whatever the mass.
  if (drag_ > 0) f -= body.velocity() * (drag_ * body.mass());
  if (finite(f)) body.add_force(f);
  if (angular_drag_ > 0) {
    float torque = -angular_drag_ * body.angular_velocity() * kDeg2Rad * body.inertia();
    if (finite(torque)) body.add_torque(torque);
  }
}

void PointEffector2D::push(Rigidbody2D& body) {
  Vec2 d = body.world_center_of_mass() - transform().position2();
  float dist = d.length();
  if (!(dist > 1e-6f)) return;  // no direction to push along
  float f = force_magnitude_;
  // With magnitude 10, scale 1 and distance 0.5, the linear mode gives 20 and the squared mode 40;
  // other modes keep 10.
  float scaled = std::max(dist * distance_scale_, kMinEffectorDistance);
  if (force_mode_ == EffectorForceMode::InverseLinear) f /= scaled;
  if (force_mode_ == EffectorForceMode::InverseSquared) f /= scaled * scaled;
  Vec2 force = d * (f / dist);
  if (finite(force)) body.add_force(force);
}

}  // namespace hf
