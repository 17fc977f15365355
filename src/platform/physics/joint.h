// Joints between the body on this object and a connected body (or the world when none).
// A joint exists in the simulation while it is enabled on an active object and both of its
// bodies exist; switching it off removes it, switching it on builds it again.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/physics/collider.h"
#include "platform/physics/types.h"

class b2Body;
class b2Joint;

namespace hf {

class PhysicsWorld;
class Rigidbody2D;

namespace detail {
struct JointLink {
  PhysicsWorld* world = nullptr;
  b2Joint* joint = nullptr;
  int index = -1;
  bool pending = false;
  bool drop_deferred = false;
};
}  // namespace detail

struct JointLimits {
  float min = 0, max = 0;  // degrees
};

class Joint2D : public Component {
 public:
  ~Joint2D() override;

  // The body on this object.
  Rigidbody2D* attached_rigidbody() const;
  // Null joins the body to the world.
  Rigidbody2D* connected_body() const { return connected_.get(); }
  void set_connected_body(Rigidbody2D* body);

  void on_enable() override;
  void on_disable() override;

 protected:
  friend class PhysicsWorld;
  // Builds the Box2D joint; own and connected are live bodies (connected is the world's ground
  // body when connected_body() is null).
  virtual b2Joint* create(PhysicsWorld& world, b2Body* own, b2Body* connected) = 0;
  // Drops the Box2D joint and builds it again at the next chance (its definition changed).
  void rebuild();
  b2Joint* joint() const { return link_.joint; }
  // Take the automatic values (reference angle, distance) at the next build: at the first
  // build and whenever the connected body changes.
  bool configure_ = true;
  // Place the automatic connected anchor at the next build (also after an anchor change).
  bool anchor_dirty_ = true;

 private:
  Ref<Rigidbody2D> connected_;
  bool has_connected_ = false;  // a connected body was set (it may since have gone)
  detail::Fresh<detail::JointLink> link_;
};

// A joint with an anchor on each body.
class AnchoredJoint2D : public Joint2D {
 public:
  // In the object's local space.
  Vec2 anchor() const { return anchor_; }
  void set_anchor(Vec2 a);
  // In the connected object's local space, or world space when joined to the world.
  Vec2 connected_anchor() const { return connected_anchor_; }
  void set_connected_anchor(Vec2 a);
  // When set, each build places the connected anchor on top of the anchor.
  bool auto_configure_connected_anchor() const { return auto_anchor_; }
  void set_auto_configure_connected_anchor(bool a) { auto_anchor_ = a; }

 protected:
  // Fills in a Box2D joint definition's bodies and anchors (connected body as A, this one as
  // B); places the automatic connected anchor and takes the reference angle when due.
  template <class Def>
  void prepare(Def& def, b2Body* own, b2Body* connected);
  float reference_ = 0;  // degrees, this body's angle less the connected one's when built

 private:
  Vec2 anchor_;
  Vec2 connected_anchor_;
  bool auto_anchor_ = true;
};

class HingeJoint2D final : public detail::Cloneable<HingeJoint2D, AnchoredJoint2D> {
 public:
  bool use_limits() const { return use_limits_; }
  void set_use_limits(bool u);
  JointLimits limits() const { return limits_; }
  void set_limits(float min_degrees, float max_degrees);
  void set_limits(JointLimits l) { set_limits(l.min, l.max); }
  bool use_motor() const { return use_motor_; }
  void set_use_motor(bool u);
  // Degrees per second of the connected body relative to this one.
  float motor_speed() const { return motor_speed_; }
  void set_motor_speed(float degrees_per_second);
  float max_motor_torque() const { return max_motor_torque_; }  // newton-metres
  void set_max_motor_torque(float t);
  // The connected body's angle minus this body's, less the reference angle, in degrees: a
  // limb turning counter-clockwise against its parent reads negative. Limits use the same sense.
  float joint_angle() const;
  float joint_speed() const;  // degrees per second
  // The relative angle at which the joint was built, in degrees.
  float reference_angle() const { return reference_; }

 protected:
  b2Joint* create(PhysicsWorld& world, b2Body* own, b2Body* connected) override;

 private:
  bool use_limits_ = false;
  JointLimits limits_;
  bool use_motor_ = false;
  float motor_speed_ = 0;
  float max_motor_torque_ = 10000;
};

// Welds the two bodies at their relative pose when built.
class FixedJoint2D final : public detail::Cloneable<FixedJoint2D, AnchoredJoint2D> {
 public:
  float reference_angle() const { return reference_; }

 protected:
  b2Joint* create(PhysicsWorld& world, b2Body* own, b2Body* connected) override;
};

// Keeps the anchors at a distance, or only within it (a rope) with max_distance_only. Its
// connected anchor is taken as set (the connected body's origin unless told otherwise).
class DistanceJoint2D final : public detail::Cloneable<DistanceJoint2D, AnchoredJoint2D> {
 public:
  DistanceJoint2D() { set_auto_configure_connected_anchor(false); }
  float distance() const { return distance_; }  // metres
  void set_distance(float d);
  // When set, each build takes the anchors' current distance.
  bool auto_configure_distance() const { return auto_distance_; }
  void set_auto_configure_distance(bool a) { auto_distance_ = a; }
  bool max_distance_only() const { return max_only_; }
  void set_max_distance_only(bool m);

 protected:
  b2Joint* create(PhysicsWorld& world, b2Body* own, b2Body* connected) override;

 private:
  void apply_lengths();
  float distance_ = 1;
  bool auto_distance_ = true;
  bool max_only_ = false;
};

}  // namespace hf
