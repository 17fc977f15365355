/*
 * Gives a rigid body component one interface over two states. While a Box2D body exists, calls act
 * on it; otherwise motion, forces and impulses are kept in the component and its link. Angles and
 * spins are in degrees here and in radians in Box2D, so they are converted at each crossing.
 * Setters ignore numbers that are not finite, since one NaN would spread through the simulation.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>

#include "platform/physics/world.h"

namespace hf {

Rigidbody2D::~Rigidbody2D() {
  if (link_.world) link_.world->remove_body(*this, false);
}

void Rigidbody2D::on_enable() { PhysicsWorld::active().add_body(*this); }

void Rigidbody2D::on_disable() {
  if (link_.world) link_.world->remove_body(*this);
}

void Rigidbody2D::set_body_type(BodyType t) {
  if (type_ == t) return;
  type_ = t;
  b2Body* b = link_.body;
  if (!b) return;
  b->SetType(t == BodyType::Dynamic ? b2_dynamicBody : t == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody);
  // SetType makes Box2D recompute mass from the fixtures, so the component's mass has to be
  // applied again afterwards.
  link_.world->apply_mass(*this);
}

void Rigidbody2D::set_simulated(bool s) {
  simulated_ = s;
  if (link_.body) link_.world->set_simulated(*this, s);
}

void Rigidbody2D::set_mass(float m) {
  // A mass of zero or less is ignored and the old one kept, unlike drag, which is clamped to zero.
  if (!finite(m) || m <= 0) return;
  mass_ = m;
  if (link_.body) link_.world->apply_mass(*this);
}

void Rigidbody2D::set_linear_drag(float d) {
  if (!finite(d)) return;
  linear_drag_ = std::max(0.0f, d);
  if (link_.body) link_.body->SetLinearDamping(linear_drag_);
}

void Rigidbody2D::set_angular_drag(float d) {
  if (!finite(d)) return;
  angular_drag_ = std::max(0.0f, d);
  if (link_.body) link_.body->SetAngularDamping(angular_drag_);
}

void Rigidbody2D::set_gravity_scale(float s) {
  if (!finite(s)) return;
  // Stored even when the live body does not take it. Freezing one axis still passes it on, as both
  // position bits must be set to hold it back.
  gravity_scale_ = s;
  // A body held on both axes keeps gravity off (see PhysicsWorld::update_lock).
  if (link_.body && (constraints_ & Constraints::FreezePosition) != Constraints::FreezePosition)
    link_.body->SetGravityScale(s);
}

Vec2 Rigidbody2D::position() const { return link_.body ? to_vec(link_.body->GetPosition()) : transform().position2(); }

void Rigidbody2D::set_position(Vec2 p) {
  if (!finite(p)) return;
  b2Body* b = link_.body;
  // Without a body the transform is the only holder of the pose, and position() reads it back from
  // there.
  if (!b) {
    transform().set_position(p);
    return;
  }
  b->SetTransform(to_b2(p), b->GetAngle());
  if (b->GetType() != b2_staticBody) b->SetAwake(true);
  // The body, the recorded pose and the transform are written together so that all three agree
  // after a teleport.
  link_.written_pos = p;
  transform().set_world_pose_from_physics(p, b->GetAngle() * kRad2Deg);
  // Runs last because the body must already stand at its new place when the lock is updated.
  if (constraints_ & Constraints::FreezePosition) link_.world->update_lock(*this);
}

float Rigidbody2D::rotation() const {
  return link_.body ? link_.body->GetAngle() * kRad2Deg : transform().world_rotation_raw();
}

void Rigidbody2D::set_rotation(float degrees) {
  if (!finite(degrees)) return;
  b2Body* b = link_.body;
  if (!b) {
    transform().set_rotation(degrees);
    return;
  }
  // The angle is not wrapped: 450 degrees stays 450 and does not become 90.
  float a = degrees * kDeg2Rad;
  b->SetTransform(b->GetPosition(), a);
  if (b->GetType() != b2_staticBody) b->SetAwake(true);
  link_.written_angle = a;
  transform().set_world_pose_from_physics(to_vec(b->GetPosition()), degrees);
}

Vec2 Rigidbody2D::velocity() const { return link_.body ? to_vec(link_.body->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::set_velocity(Vec2 v) {
  if (!finite(v)) return;
  // Frozen axes are cleared before either store, so (3, 4) with x frozen becomes (0, 4) with or
  // without a body.
  if (constraints_ & Constraints::FreezePositionX) v.x = 0;
  if (constraints_ & Constraints::FreezePositionY) v.y = 0;
  if (link_.body) link_.body->SetLinearVelocity(to_b2(v));
  else velocity_ = v;
}

float Rigidbody2D::angular_velocity() const {
  return link_.body ? link_.body->GetAngularVelocity() * kRad2Deg : angular_velocity_;
}

void Rigidbody2D::set_angular_velocity(float w) {
  if (!finite(w)) return;
  // Box2D would still turn a fixed-rotation body that has a spin.
  if (constraints_ & Constraints::FreezeRotation) w = 0;
  if (link_.body) link_.body->SetAngularVelocity(w * kDeg2Rad);
  else angular_velocity_ = w;
}

void Rigidbody2D::add_force(Vec2 f, ForceMode mode) {
  if (!finite(f)) return;
  b2Body* b = link_.body;
  // An impulse changes the velocity at once, so it stays out of step_force, which sums the
  // continuous forces that act over the step.
  if (mode == ForceMode::Impulse) {
    if (b) b->ApplyLinearImpulseToCenter(to_b2(f), true);
    else link_.early_impulse += f;
    return;
  }
  if (b) {
    b->ApplyForceToCenter(to_b2(f), true);
    link_.step_force += f;
  } else {
    link_.early_force += f;
  }
}

void Rigidbody2D::add_force_at_position(Vec2 f, Vec2 point, ForceMode mode) {
  if (!finite(f) || !finite(point)) return;
  b2Body* b = link_.body;
  if (!b) {
    // Before the body exists its centre is taken as the object's position.
    float torque = cross(point - transform().position2(), f);
    // The turning part is kept beside the push, or an off-centre push would lose its spin: (0, 10)
    // applied 2 to the right gives a torque of 20.
    if (mode == ForceMode::Impulse) {
      link_.early_impulse += f;
      link_.early_angular_impulse += torque;
    } else {
      link_.early_force += f;
      link_.early_torque += torque;
    }
    return;
  }
  if (mode == ForceMode::Impulse) {
    b->ApplyLinearImpulse(to_b2(f), to_b2(point), true);
    return;
  }
  b->ApplyForce(to_b2(f), to_b2(point), true);
  link_.step_force += f;
  // Taken about the centre of mass, as Box2D does, so the sum matches the torque the body was
  // given.
  link_.step_torque += cross(point - to_vec(b->GetWorldCenter()), f);
}

void Rigidbody2D::add_torque(float t, ForceMode mode) {
  if (!finite(t)) return;
  b2Body* b = link_.body;
  if (mode == ForceMode::Impulse) {
    if (b) b->ApplyAngularImpulse(t, true);
    else link_.early_angular_impulse += t;
    return;
  }
  if (b) {
    b->ApplyTorque(t, true);
    link_.step_torque += t;
  } else {
    link_.early_torque += t;
  }
}

void Rigidbody2D::move_position(Vec2 target) {
  if (!finite(target)) return;
  // Only records the target; the body does not move in this call, and a second call before the
  // target is used replaces the first.
  link_.move_pos = target;
  link_.move_pos_set = true;
}

void Rigidbody2D::move_rotation(float degrees) {
  if (!finite(degrees)) return;
  link_.move_angle = degrees * kDeg2Rad;
  link_.move_rot_set = true;
}

void Rigidbody2D::set_constraints(unsigned c) {
  c &= Constraints::FreezeAll;
  // Holds just the bits that differ, so adding a rotation freeze to a frozen x axis leaves the
  // position lock untouched.
  unsigned changed = c ^ constraints_;
  constraints_ = c;
  // Clears the stored speeds too, so that a frozen axis does not keep an old one for when there is
  // no body.
  if (c & Constraints::FreezeRotation) angular_velocity_ = 0;
  if (c & Constraints::FreezePositionX) velocity_.x = 0;
  if (c & Constraints::FreezePositionY) velocity_.y = 0;
  b2Body* b = link_.body;
  if (!b || !changed) return;
  if (changed & Constraints::FreezeRotation) {
    b->SetFixedRotation((c & Constraints::FreezeRotation) != 0);
    // SetFixedRotation also makes Box2D recompute the mass data, so the component's mass is
    // applied again after it.
    link_.world->apply_mass(*this);
  }
  if (changed & Constraints::FreezePosition) link_.world->update_lock(*this);
}

Vec2 Rigidbody2D::world_center_of_mass() const {
  return link_.body ? to_vec(link_.body->GetWorldCenter()) : transform().position2();
}

float Rigidbody2D::inertia() const {
  b2Body* b = link_.body;
  if (!b) return 0;
  b2Vec2 c = b->GetLocalCenter();
  // Box2D reports inertia about the body's origin; subtracting mass times squared offset moves it
  // to the centre of mass. With inertia 20, mass 2 and an offset of 3, 20 - 18 leaves 2. The max
  // absorbs rounding below zero.
  return std::max(0.0f, b->GetInertia() - b->GetMass() * b2Dot(c, c));
}

void Rigidbody2D::set_collision_group(uint32_t g) {
  if (group_ == g) return;
  group_ = g;
  // The group belongs to the body but filtering is done per collider, so each attached one is
  // refiltered.
  for (Collider2D* c : link_.colliders) link_.world->refilter(*c);
}

// A body that is missing or disabled counts as not awake, whatever its sleep flag says.
bool Rigidbody2D::is_awake() const { return link_.body && link_.body->IsEnabled() && link_.body->IsAwake(); }

void Rigidbody2D::wake_up() {
  if (link_.body) link_.body->SetAwake(true);
}

}  // namespace hf
