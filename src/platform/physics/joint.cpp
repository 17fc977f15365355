/*
 * Turns joint components into Box2D joints and keeps the two in step. Enabling hands the component
 * to the active world, and disabling or destroying it takes it back. The create overrides fill a
 * Box2D definition through the shared prepare step, which must run before a definition's anchors
 * are read. Setters store their value first, then push it into the live joint or rebuild when the
 * definition has to change, so a setting made without a joint is used at the next build.
 */
#include "platform/physics/joint.h"

#include <algorithm>

#include "platform/physics/shapes.h"
#include "platform/physics/world.h"

namespace hf {

namespace {

// An object's scale as Box2D body frames see it (they carry no scale).
Vec2 body_scale(const b2Body* b) {
  const Rigidbody2D* rb = PhysicsWorld::body_of(b);
  // A body without a Rigidbody2D, such as the world's ground body, counts as unscaled, so world
  // anchors pass through unchanged.
  if (!rb) return {1, 1};
  Vec3 s = rb->transform().lossy_scale();
  return {detail::sane_scale(s.x), detail::sane_scale(s.y)};
}

b2RevoluteJoint* as_hinge(b2Joint* j) { return static_cast<b2RevoluteJoint*>(j); }

}  // namespace

// ---- Joint2D ----------------------------------------------------------------------

Joint2D::~Joint2D() {
  if (link_.world) link_.world->remove_joint(*this);
}

Rigidbody2D* Joint2D::attached_rigidbody() const {
  return game_object() ? game_object()->get_component<Rigidbody2D>() : nullptr;
}

void Joint2D::set_connected_body(Rigidbody2D* body) {
  connected_ = body;
  has_connected_ = body != nullptr;
  // Both flags must be set before the rebuild, because values taken against the old body mean
  // nothing for the new one.
  configure_ = true;
  anchor_dirty_ = true;
  rebuild();
}

void Joint2D::on_enable() { PhysicsWorld::active().add_joint(*this); }

void Joint2D::on_disable() {
  if (link_.world) link_.world->remove_joint(*this);
}

void Joint2D::rebuild() {
  PhysicsWorld* w = link_.world;
  if (!w) return;
  w->remove_joint(*this);
  w->add_joint(*this);
}

// ---- anchors ------------------------------------------------------------------------

void AnchoredJoint2D::set_anchor(Vec2 a) {
  if (!finite(a)) return;
  anchor_ = a;
  anchor_dirty_ = true;
  rebuild();
}

void AnchoredJoint2D::set_connected_anchor(Vec2 a) {
  if (!finite(a)) return;
  // anchor_dirty_ is left alone: setting it here would let an automatic build overwrite this
  // value.
  connected_anchor_ = a;
  rebuild();
}

template <class Def>
void AnchoredJoint2D::prepare(Def& d, b2Body* own, b2Body* connected) {
  // Box2D measures bodyB relative to bodyA.
  d.bodyA = connected;
  d.bodyB = own;
  Vec2 so = body_scale(own);
  // The scale is multiplied in here because the body frame lacks it: with a scale of 2, an anchor
  // x of 0.5 becomes 1.
  d.localAnchorB.Set(anchor_.x * so.x, anchor_.y * so.y);
  bool world = PhysicsWorld::body_of(connected) == nullptr;
  Vec2 sc = body_scale(connected);
  if (auto_anchor_ && anchor_dirty_) {
    b2Vec2 at = own->GetWorldPoint(d.localAnchorB);
    if (world) {
      connected_anchor_ = to_vec(at);
    } else {
      b2Vec2 l = connected->GetLocalPoint(at);
      // Stored in the connected object's own units, so the scale is divided out and multiplied
      // back in below: 3 on a body scaled by 2 is kept as 1.5.
      connected_anchor_ = {l.x / sc.x, l.y / sc.y};
    }
  }
  d.localAnchorA = world ? to_b2(connected_anchor_) : b2Vec2(connected_anchor_.x * sc.x, connected_anchor_.y * sc.y);
  // Builds without configure_ keep the old reference, so moving an anchor on a bent hinge does not
  // redefine its zero angle. A body at 30 degrees joined to one at 10 gives 20.
  if (configure_) reference_ = (own->GetAngle() - connected->GetAngle()) * kRad2Deg;
}

// ---- hinge ----------------------------------------------------------------------------

b2Joint* HingeJoint2D::create(PhysicsWorld& world, b2Body* own, b2Body* connected) {
  b2RevoluteJointDef d;
  prepare(d, own, connected);
  d.referenceAngle = reference_ * kDeg2Rad;
  d.enableLimit = use_limits_;
  // The hinge's angle is the connected body's relative to this one: Box2D's, negated.
  d.lowerAngle = -std::max(limits_.min, limits_.max) * kDeg2Rad;
  // Negating swaps the ends: limits of -10 and 45 become -45 and 10. Taking max and min also
  // accepts limits given in reverse order.
  d.upperAngle = -std::min(limits_.min, limits_.max) * kDeg2Rad;
  d.enableMotor = use_motor_;
  d.motorSpeed = -motor_speed_ * kDeg2Rad;
  d.maxMotorTorque = max_motor_torque_;
  return world.b2().CreateJoint(&d);
}

void HingeJoint2D::set_use_limits(bool u) {
  use_limits_ = u;
  if (joint()) as_hinge(joint())->EnableLimit(u);
}

void HingeJoint2D::set_limits(float min_degrees, float max_degrees) {
  if (!finite(min_degrees) || !finite(max_degrees)) return;
  limits_ = {min_degrees, max_degrees};
  if (joint())
    as_hinge(joint())->SetLimits(-std::max(min_degrees, max_degrees) * kDeg2Rad,
                                 -std::min(min_degrees, max_degrees) * kDeg2Rad);
}

void HingeJoint2D::set_use_motor(bool u) {
  use_motor_ = u;
  if (joint()) as_hinge(joint())->EnableMotor(u);
}

void HingeJoint2D::set_motor_speed(float s) {
  if (!finite(s)) return;
  motor_speed_ = s;
  if (joint()) as_hinge(joint())->SetMotorSpeed(-s * kDeg2Rad);
}

void HingeJoint2D::set_max_motor_torque(float t) {
  if (!finite(t)) return;
  max_motor_torque_ = std::max(0.0f, t);
  if (joint()) as_hinge(joint())->SetMaxMotorTorque(max_motor_torque_);
}

// With a zero reference, this body at 40 degrees and the connected one at 10 read 30 in Box2D and
// -30 here. Without a live joint the answer is 0.
float HingeJoint2D::joint_angle() const { return joint() ? -as_hinge(joint())->GetJointAngle() * kRad2Deg : 0; }

float HingeJoint2D::joint_speed() const { return joint() ? -as_hinge(joint())->GetJointSpeed() * kRad2Deg : 0; }

// ---- fixed ------------------------------------------------------------------------------

b2Joint* FixedJoint2D::create(PhysicsWorld& world, b2Body* own, b2Body* connected) {
  b2WeldJointDef d;
  prepare(d, own, connected);
  d.referenceAngle = reference_ * kDeg2Rad;
  return world.b2().CreateJoint(&d);
}

// ---- distance ---------------------------------------------------------------------------

b2Joint* DistanceJoint2D::create(PhysicsWorld& world, b2Body* own, b2Body* connected) {
  b2DistanceJointDef d;
  prepare(d, own, connected);
  // Measures between the anchors prepare has just filled in, so it cannot move above that call.
  // Without configure_ the stored distance stands.
  if (auto_distance_ && configure_)
    distance_ = b2Distance(connected->GetWorldPoint(d.localAnchorA), own->GetWorldPoint(d.localAnchorB));
  d.length = std::max(distance_, b2_linearSlop);
  d.maxLength = d.length;
  // With a distance of 3, a rope may range from the slop up to 3, while a rod has both bounds at
  // 3.
  d.minLength = max_only_ ? b2_linearSlop : d.length;
  return world.b2().CreateJoint(&d);
}

void DistanceJoint2D::set_distance(float d) {
  if (!finite(d)) return;
  distance_ = std::max(0.0f, d);
  apply_lengths();
}

void DistanceJoint2D::set_max_distance_only(bool m) {
  max_only_ = m;
  apply_lengths();
}

void DistanceJoint2D::apply_lengths() {
  auto* j = static_cast<b2DistanceJoint*>(joint());
  if (!j) return;
  float len = std::max(distance_, b2_linearSlop);
  // Open the range first so that neither bound clamps the other.
  j->SetMinLength(b2_linearSlop);
  // Going from a rod of 2 to one of 5, a minimum of 5 set first would be cut to the old maximum of
  // 2.
  j->SetMaxLength(len);
  j->SetLength(len);
  j->SetMinLength(max_only_ ? b2_linearSlop : len);
  // A sleeping pair is not solved, so without waking both bodies the new length would have no
  // effect yet.
  j->GetBodyA()->SetAwake(true);
  j->GetBodyB()->SetAwake(true);
}

}  // namespace hf
