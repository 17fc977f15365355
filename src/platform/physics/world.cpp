/*
 * Mirrors the scene's bodies, colliders, joints and effectors in a Box2D world and carries poses
 * both ways around each step. Registering a body, collider or joint puts it in a queue; flush
 * later builds bodies, then colliders, masses and joints, since each stage needs the one before.
 * fixed_step flushes, takes in transforms changed by code, applies effectors and moves, steps
 * Box2D, writes poses back and then dispatches contact callbacks. While dispatching_ is set,
 * building waits and removals that notify are put on deferred_. Removed entries become null in the
 * lists, so loops must check for it; compact closes the gaps of the registered lists at the end of
 * a step.
 */
#include "platform/physics/world.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/physics/shapes.h"

namespace hf {

namespace {

std::vector<PhysicsWorld*>& worlds() {
  static std::vector<PhysicsWorld*> w;
  return w;
}

// Components of a world that went away while they still lived (persistent objects across a
// scene load); the next world takes them in.
std::vector<Ref<Component>>& orphans() {
  static std::vector<Ref<Component>> o;
  return o;
}

b2BodyType to_b2(BodyType t) {
  switch (t) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

// Box2D limits how far a body travels in one step (b2_maxTranslation, b2_maxRotation); moves
// beyond these are done as a jump before the step.
constexpr float kMaxStepTranslation = 0.98f * b2_maxTranslation;
// The margin keeps a move just under Box2D's own limit, which would otherwise cut it short of its
// target.
constexpr float kMaxStepRotation = 0.98f * b2_maxRotation;
// Inertia per kilogram of a body without any shape (a 1 m wide disc).
constexpr float kShapelessInertia = 0.125f;
// Box2D turns a mass of zero or less into 1 kg, so apply_mass raises the set mass to this much
// first.
constexpr float kMinMass = 1e-4f;
// Mass factor of a body whose position is frozen on both axes.
constexpr float kHeldMassFactor = 1e6f;

// Whether a component should have a presence in physics at this moment. The pointer must not be
// null.
bool live(const Component* c) { return c->game_object() && c->is_active_and_enabled() && !c->destroy_pending(); }

// Leaves a hole instead of erasing, so the other entries keep their places and a loop running by
// index is not disturbed.
template <class T>
void null_out(std::vector<T*>& v, const T* p) {
  for (auto& e : v)
    if (e == p) e = nullptr;
}

// Box2D reports inertia about the body's origin, while torque acts about the centre of mass. With
// mass 2, centre 1 m away and I = 3, the inertia about the centre is 1. A body that cannot turn
// gives 0, which removes torque from the move formulas.
float inv_inertia(const b2Body* b) {
  b2MassData md;
  b->GetMassData(&md);
  float i = md.I - md.mass * b2Dot(md.center, md.center);
  return i > 0 && !b->IsFixedRotation() ? 1.0f / i : 0.0f;
}

}  // namespace

// ---- world life -----------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(&scene), world_(hf::to_b2(Physics2D::gravity())), gravity_(Physics2D::gravity()) {
  world_.SetContactFilter(this);
  world_.SetContactListener(this);
  world_.SetDestructionListener(this);
  b2BodyDef def;
  // A static body without shapes or user data: the fixed end for position locks and for joints
  // that have no connected body.
  ground_ = world_.CreateBody(&def);
  worlds().push_back(this);
  auto adopted = std::move(orphans());
  orphans().clear();
  for (auto& r : adopted) {
    Component* c = r.get();
    // Between two worlds a component may have been destroyed or disabled, so each is checked
    // again. Bodies, colliders and joints are merely queued here; the next flush builds them.
    if (!c || !live(c)) continue;
    if (auto* rb = component_cast<Rigidbody2D>(c)) add_body(*rb);
    else if (auto* col = component_cast<Collider2D>(c)) add_collider(*col);
    else if (auto* j = component_cast<Joint2D>(c)) add_joint(*j);
    else if (auto* e = component_cast<Effector2D>(c)) add_effector(*e);
  }
}

PhysicsWorld::~PhysicsWorld() {
  std::erase(worlds(), this);
  // Whatever is still registered outlives this world; it drops its Box2D state silently.
  auto orphan = [](Component* c) {
    if (c && c->game_object() && !c->destroy_pending() && c->is_active_and_enabled()) orphans().push_back(Ref(c));
  };
  auto drop_collider = [&](Collider2D* c) {
    // A collider can be listed both under its body and in the pending list. The reset clears its
    // world pointer, so the second visit ends here and it is orphaned once.
    if (!c || !c->link_.world) return;
    orphan(c);
    c->link_.reset();
  };
  for (auto* rb : bodies_) {
    if (!rb) continue;
    for (auto* c : rb->link_.colliders) drop_collider(c);
    orphan(rb);
    rb->link_.reset();
  }
  // A body already handled above has lost its world pointer and is skipped. Pending joints need no
  // such pass, because add_joint puts them in joints_ straight away.
  for (auto* rb : pending_bodies_)
    if (rb && rb->link_.world) {
      orphan(rb);
      rb->link_.reset();
    }
  for (auto* c : statics_) drop_collider(c);
  for (auto* c : pending_colliders_) drop_collider(c);
  for (auto* j : joints_)
    if (j) {
      orphan(j);
      j->link_.reset();
    }
  for (auto* e : effectors_)
    if (e) {
      orphan(e);
      e->link_.reset();
    }
}

PhysicsWorld& PhysicsWorld::active() { return engine().active_scene().system_or_create<PhysicsWorld>(); }

const std::vector<PhysicsWorld*>& PhysicsWorld::all() { return worlds(); }

// ---- registration -----------------------------------------------------------------

void PhysicsWorld::add_body(Rigidbody2D& rb) {
  auto& l = rb.link_;
  l.world = this;
  // A repeated add does nothing for a queued or built body. One whose removal is deferred is
  // queued again; flush then creates a new body if the old one is gone by that time.
  if (l.pending || (l.body && !l.drop_deferred)) return;
  l.pending = true;
  pending_bodies_.push_back(&rb);
}

void PhysicsWorld::remove_body(Rigidbody2D& rb, bool notify) {
  auto& l = rb.link_;
  // A body still waiting in the queue is taken out, or flush would later follow a pointer to a
  // removed component.
  if (l.pending) {
    l.pending = false;
    null_out(pending_bodies_, &rb);
  }
  if (!l.body) {
    if (!l.drop_deferred) l.world = nullptr;
    return;
  }
  // Inside a callback the body stays until the deferred operation runs. Without notify the
  // teardown is immediate even then.
  if (notify && defer(Op::Body, rb, l.drop_deferred)) return;
  destroy_body(rb, notify);
  l.world = nullptr;
  // Callbacks may run here, so it comes after the body and its links are gone.
  if (notify) dispatch();
}

void PhysicsWorld::add_collider(Collider2D& c) {
  c.link_.world = this;
  queue_collider(c);
}

void PhysicsWorld::queue_collider(Collider2D& c) {
  // The pending flag keeps a collider from entering the queue twice, however many changes ask for
  // a rebuild.
  if (c.link_.pending) return;
  c.link_.pending = true;
  pending_colliders_.push_back(&c);
}

void PhysicsWorld::remove_collider(Collider2D& c, bool notify) {
  auto& l = c.link_;
  if (l.pending) {
    l.pending = false;
    null_out(pending_colliders_, &c);
  }
  // The rebuild list holds raw pointers as well, so the collider must leave it before it may die.
  null_out(rebuild_, &c);
  if (notify && defer(Op::Collider, c, l.drop_deferred)) return;
  // Also when it has no fixtures just now (waiting for a new home): it may still be touching
  // as far as the reports go.
  forget_contacts(c, notify);
  detach_fixtures(c);
  l.world = nullptr;
  if (notify) dispatch();
}

void PhysicsWorld::add_joint(Joint2D& j) {
  auto& l = j.link_;
  // The joint takes its slot at once, though its Box2D joint may wait long for both bodies. Adding
  // it again merely queues it.
  if (!l.world) {
    l.world = this;
    l.index = static_cast<int>(joints_.size());
    joints_.push_back(&j);
  }
  queue_joint(j);
}

void PhysicsWorld::queue_joint(Joint2D& j) {
  if (j.link_.pending) return;
  j.link_.pending = true;
  pending_joints_.push_back(&j);
}

void PhysicsWorld::remove_joint(Joint2D& j) {
  auto& l = j.link_;
  if (l.pending) {
    l.pending = false;
    null_out(pending_joints_, &j);
  }
  if (l.joint) {
    if (defer(Op::Joint, j, l.drop_deferred)) return;
    // Box2D calls SayGoodbye just for joints that fall with a body, not for this direct call, so
    // the pointer is cleared by hand.
    world_.DestroyJoint(l.joint);
    l.joint = nullptr;
  }
  if (!l.drop_deferred) unregister_joint(j);
}

// Returns false outside dispatch, and the caller carries on. During dispatch it returns true, and
// the caller's own flag ensures that the operation is queued once even if it is asked for
// repeatedly.
bool PhysicsWorld::defer(Op op, Component& c, bool& flag) {
  if (!dispatching_) return false;
  if (!flag) {
    flag = true;
    deferred_.push_back({op, &c});
  }
  return true;
}

void PhysicsWorld::unregister_joint(Joint2D& j) {
  auto& l = j.link_;
  release_slot(joints_, j, l.index);
  l.world = nullptr;
}

// Effectors skip the pending queue, as they own no Box2D object: apply_effectors reads them afresh
// at each step.
void PhysicsWorld::add_effector(Effector2D& e) {
  if (e.link_.world) return;
  e.link_.world = this;
  e.link_.index = static_cast<int>(effectors_.size());
  effectors_.push_back(&e);
}

void PhysicsWorld::remove_effector(Effector2D& e) {
  auto& l = e.link_;
  release_slot(effectors_, e, l.index);
  l.world = nullptr;
}

// ---- building -----------------------------------------------------------------------

void PhysicsWorld::flush() {
  // Callbacks may add components while contacts are being dispatched; these stay queued until the
  // flush that follows dispatch in fixed_step.
  if (dispatching_) return;
  // Bodies first: colliders and joints attach to them.
  for (size_t i = 0; i < pending_bodies_.size(); ++i) {
    Rigidbody2D* rb = pending_bodies_[i];
    if (!rb) continue;
    rb->link_.pending = false;
    if (live(rb) && !rb->link_.body) create_body(*rb);
  }
  pending_bodies_.clear();
  for (size_t i = 0; i < pending_colliders_.size(); ++i) {
    Collider2D* c = pending_colliders_[i];
    if (!c) continue;
    c->link_.pending = false;
    build_collider(*c);
  }
  pending_colliders_.clear();
  // Masses come after all the colliders, so a body that gained five of them has its mass worked
  // out once here.
  for (Rigidbody2D* rb : pending_mass_) {
    if (!rb) continue;
    rb->link_.mass_dirty = false;
    apply_mass(*rb);
  }
  pending_mass_.clear();
  // Joints wait until both of their bodies exist.
  size_t keep = 0;
  for (size_t i = 0; i < pending_joints_.size(); ++i) {
    Joint2D* j = pending_joints_[i];
    if (!j) continue;
    // True means that the joint is finished with, whether built or no longer wanted. The others
    // are packed to the front of the list and tried again at the next flush.
    if (try_create_joint(*j)) {
      j->link_.pending = false;
    } else {
      pending_joints_[keep++] = j;
    }
  }
  pending_joints_.resize(keep);
}

void PhysicsWorld::create_body(Rigidbody2D& rb) {
  auto& l = rb.link_;
  Transform& tf = rb.transform();
  Vec2 p = tf.position2();
  float a = tf.world_rotation_raw() * kDeg2Rad;
  if (!finite(p) || !finite(a)) {
    log::warn("physics: ", rb.game_object()->name(), " has no finite pose; its body starts at the origin");
    p = {};
    a = 0;
  }
  b2BodyDef def;
  def.type = to_b2(rb.type_);
  def.position = hf::to_b2(p);
  def.angle = a;
  def.linearVelocity = hf::to_b2(rb.velocity_);
  def.angularVelocity = (rb.constraints_ & Constraints::FreezeRotation) ? 0 : rb.angular_velocity_ * kDeg2Rad;
  def.linearDamping = rb.linear_drag_;
  def.angularDamping = rb.angular_drag_;
  def.gravityScale = rb.gravity_scale_;
  def.fixedRotation = (rb.constraints_ & Constraints::FreezeRotation) != 0;
  def.enabled = rb.simulated_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
  l.body = world_.CreateBody(&def);
  l.drop_deferred = false;
  // Recording the stamp and pose just used keeps the next sync from taking them for a move made by
  // code.
  l.seen_stamp = tf.world_stamp();
  l.written_pos = p;
  l.written_angle = a;
  Vec3 s = tf.lossy_scale();
  l.scale = {detail::sane_scale(s.x), detail::sane_scale(s.y)};
  l.freeze_ref = p;
  l.index = static_cast<int>(bodies_.size());
  bodies_.push_back(&rb);
  // The body holds its motion from now on.
  rb.velocity_ = {};
  rb.angular_velocity_ = 0;
  // update_lock also sets a first mass, before the colliders are attached. The mass is queued as
  // well, so that it is worked out again once their shapes exist.
  update_lock(rb);
  queue_mass(rb);
  // Colliders below this object may already sit on a static body of their own or on a body further
  // up; they have to move over to this one.
  claim_colliders(rb, rb.game_object());
}

void PhysicsWorld::claim_colliders(Rigidbody2D& rb, GameObject* o) {
  for (auto& comp : o->components()) {
    auto* c = component_cast<Collider2D>(comp.get());
    // This just queues; build_collider looks for the owner again. A collider queued before a
    // nearer body turns up on the same object therefore still goes to that body if it is built.
    if (c && c->link_.world == this && c->link_.rigidbody != &rb && live(c)) queue_collider(*c);
    // A nearer body below keeps its own colliders.
    if (o != rb.game_object())
      if (auto* other = component_cast<Rigidbody2D>(comp.get()); other && live(other)) return;
  }
  for (GameObject* ch : o->children())
    if (ch->active_in_hierarchy()) claim_colliders(rb, ch);
}

void PhysicsWorld::destroy_body(Rigidbody2D& rb, bool notify) {
  auto& l = rb.link_;
  // Colliders that stay on find a new home at the next build; the others leave physics.
  auto colliders = std::move(l.colliders);
  l.colliders.clear();
  for (Collider2D* c : colliders) {
    bool stays = notify && c->link_.world == this && live(c);
    // A collider that stays on keeps its reported contacts while it changes owner; one that leaves
    // has them ended now.
    if (!stays) forget_contacts(*c, notify);
    for (b2Fixture* f : c->link_.fixtures) l.body->DestroyFixture(f);
    c->link_.fixtures.clear();
    c->link_.rigidbody = nullptr;
    if (stays) queue_collider(*c);
    else if (!c->link_.pending) c->link_.world = nullptr;
  }
  // SayGoodbye ignores locks, as they carry no user pointer, so the lock has to be destroyed and
  // cleared before the body goes.
  if (l.lock) {
    world_.DestroyJoint(l.lock);
    l.lock = nullptr;
  }
  if (l.mass_dirty) {
    null_out(pending_mass_, &rb);
    l.mass_dirty = false;
  }
  world_.DestroyBody(l.body);  // joints on it say goodbye and wait for it
  l.body = nullptr;
  l.drop_deferred = false;
  release_slot(bodies_, rb, l.index);
  l.move_pos_set = l.move_rot_set = false;
  l.restore_v = l.restore_w = false;
  l.step_force = {};
  l.step_torque = 0;
  // A body that comes back starts at rest where its transform is.
  rb.velocity_ = {};
  rb.angular_velocity_ = 0;
}

// Searches from the collider's own object upwards, so the nearest body wins. Bodies not yet built
// do not count, which is why flush makes them first. Null means that the collider gets a static
// body of its own.
Rigidbody2D* PhysicsWorld::find_body(const Collider2D& c) const {
  for (const GameObject* o = c.game_object(); o; o = o->parent_object())
    for (auto& comp : o->components())
      if (auto* rb = component_cast<Rigidbody2D>(comp.get()); rb && rb->link_.body && rb->link_.world == this && live(rb))
        return rb;
  return nullptr;
}

namespace {

// One fixture definition serves all the shapes of a collider. CreateFixture clones the shape, so
// pointing at a caller's local is enough.
struct FixtureSink final : detail::ShapeSink {
  b2Body* body;
  b2FixtureDef def;
  std::vector<b2Fixture*>* out;
  void add(const b2Shape& s) override {
    def.shape = &s;
    out->push_back(body->CreateFixture(&def));
  }
};

// The placement of a collider's object in its body's frame.
detail::ShapeFrame frame_in(const Collider2D& c, const Rigidbody2D* rb) {
  const Transform& ct = c.transform();
  Vec3 s = ct.lossy_scale();
  Vec2 scale{detail::sane_scale(s.x), detail::sane_scale(s.y)};
  // A collider on the body's own object, or one with its own static body, shares that body's pose,
  // leaving just the scale to apply.
  if (!rb || rb->game_object() == c.game_object()) return detail::ShapeFrame::make(scale, 0, {});
  const Transform& bt = rb->transform();
  float body_rot = bt.world_rotation_raw();
  float angle = (ct.world_rotation_raw() - body_rot) * kDeg2Rad;
  // The world offset is turned back by the body's rotation: a child 1 m to the right of a body
  // turned by 90 degrees lies at (0, -1) in the body's frame.
  Vec2 origin = rotate(ct.position2() - bt.position2(), -body_rot);
  if (!finite(angle)) angle = 0;
  if (!finite(origin)) origin = {};
  return detail::ShapeFrame::make(scale, angle, origin);
}

bool same_frame(const detail::ShapeFrame& f, const detail::ColliderLink& l) {
  // The tolerance grows with the value, about 1e-5 near 0 and 1e-3 near 100. Rounding while a
  // whole hierarchy moves would otherwise count as a change and rebuild the shapes.
  constexpr float eps = 1e-5f;
  auto near = [](float a, float b) { return std::fabs(a - b) <= eps * (1 + std::fabs(a)); };
  return near(f.scale.x, l.scale.x) && near(f.scale.y, l.scale.y) && near(std::atan2(f.s, f.c), l.angle) &&
         near(f.origin.x, l.origin.x) && near(f.origin.y, l.origin.y);
}

}  // namespace

void PhysicsWorld::build_collider(Collider2D& c) {
  // Clearing the old fixtures first lets the same call serve a first build, a rebuild and a change
  // of owner. A collider that is no longer live ends up with none.
  detach_fixtures(c);
  if (c.link_.world != this || !live(&c)) return;
  auto& l = c.link_;
  Rigidbody2D* rb = find_body(c);
  b2Body* body;
  if (rb) {
    body = rb->link_.body;
    rb->link_.colliders.push_back(&c);
    l.rigidbody = rb;
    queue_mass(*rb);
  } else {
    Transform& tf = c.transform();
    Vec2 p = tf.position2();
    float a = tf.world_rotation_raw() * kDeg2Rad;
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = finite(p) ? hf::to_b2(p) : b2Vec2_zero;
    def.angle = finite(a) ? a : 0;
    l.own = body = world_.CreateBody(&def);
    l.index = static_cast<int>(statics_.size());
    statics_.push_back(&c);
  }
  detail::ShapeFrame f = frame_in(c, rb);
  // The frame used for the shapes is remembered, so check_collider can tell later whether they
  // still fit.
  l.scale = f.scale;
  l.angle = std::atan2(f.s, f.c);
  l.origin = f.origin;
  l.seen_stamp = c.transform().world_stamp();
  l.layer = c.game_object()->layer();
  FixtureSink sink;
  sink.body = body;
  sink.out = &l.fixtures;
  sink.def.friction = c.friction_;
  sink.def.restitution = c.bounciness_;
  // Zero density keeps triggers out of the body's mass: apply_mass skips such fixtures.
  sink.def.density = c.trigger_ ? 0 : c.density_;
  sink.def.isSensor = c.trigger_;
  sink.def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  c.build_shapes(f, sink);
  // New shapes must be noticed by sleeping neighbours (and a sleeping owner).
  if (rb) body->SetAwake(true);
  else wake_around(c);
}

void PhysicsWorld::detach_fixtures(Collider2D& c) {
  auto& l = c.link_;
  if (Rigidbody2D* rb = l.rigidbody) {
    for (b2Fixture* f : l.fixtures) rb->link_.body->DestroyFixture(f);
    std::erase(rb->link_.colliders, &c);
    // The owner has lost a shape, so its mass has to be worked out again.
    queue_mass(*rb);
    l.rigidbody = nullptr;
  }
  if (l.own) {
    // Destroying the static body takes its fixtures along, so they are not destroyed one by one.
    world_.DestroyBody(l.own);
    l.own = nullptr;
    release_slot(statics_, c, l.index);
  }
  l.fixtures.clear();
  l.drop_deferred = false;
}

void PhysicsWorld::queue_mass(Rigidbody2D& rb) {
  if (rb.link_.mass_dirty) return;
  rb.link_.mass_dirty = true;
  pending_mass_.push_back(&rb);
}

void PhysicsWorld::apply_mass(Rigidbody2D& rb) {
  auto& l = rb.link_;
  b2Body* b = l.body;
  if (!b) return;
  if (b->GetType() == b2_dynamicBody) {
    // What the shapes give, about the body origin.
    b2MassData md{0, b2Vec2_zero, 0};
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
      if (f->GetDensity() <= 0) continue;
      b2MassData fm;
      detail::shape_mass(*f->GetShape(), f->GetDensity(), &fm);
      md.mass += fm.mass;
      md.center += fm.mass * fm.center;
      // Box2D gives each shape's inertia about the body origin, so these can be summed directly;
      // masses and weighted centres are summed beside them.
      md.I += fm.I;
    }
    const float shaped = md.mass;
    if (shaped > 0) md.center *= 1.0f / shaped;
    float m = std::max(rb.mass_, kMinMass);
    float inertia;  // about the centre of mass
    if (shaped > 0) {
      // The inertia scales with the density, and so with the mass.
      inertia = (md.I - md.mass * b2Dot(md.center, md.center)) * (m / md.mass);
    } else {
      md.center = b2Vec2_zero;
      inertia = m * kShapelessInertia;
    }
    // Held on both axes, the body must not give way to what hits it: the solver sees it
    // very heavy (it still turns with its own inertia).
    if ((rb.constraints_ & Constraints::FreezePosition) == Constraints::FreezePosition) m *= kHeldMassFactor;
    md.mass = m;
    // SetMassData expects inertia about the origin and subtracts this same term. It must use the
    // raised mass, or a held body would end up with the wrong inertia.
    md.I = inertia + m * b2Dot(md.center, md.center);
    b->SetMassData(&md);
  }
  // Pushes given before the body existed, now that it has its mass.
  if (l.early_impulse.sqr_length() > 0) b->ApplyLinearImpulseToCenter(hf::to_b2(l.early_impulse), true);
  if (l.early_angular_impulse != 0) b->ApplyAngularImpulse(l.early_angular_impulse, true);
  if (l.early_force.sqr_length() > 0) {
    b->ApplyForceToCenter(hf::to_b2(l.early_force), true);
    // Noted a second time because apply_moves has to cancel the continuous force, and Box2D's own
    // sum is not readable.
    l.step_force += l.early_force;
  }
  if (l.early_torque != 0) {
    b->ApplyTorque(l.early_torque, true);
    l.step_torque += l.early_torque;
  }
  // apply_mass runs again whenever the colliders change; without clearing, the early pushes would
  // be given again.
  l.early_impulse = l.early_force = {};
  l.early_angular_impulse = l.early_torque = 0;
}

void PhysicsWorld::set_simulated(Rigidbody2D& rb, bool simulated) {
  b2Body* b = rb.link_.body;
  // Without a body there is nothing to switch; create_body reads the simulated flag when it makes
  // one.
  if (!b || b->IsEnabled() == simulated) return;
  if (!simulated)
    for (Collider2D* c : rb.link_.colliders) forget_contacts(*c, true);
  // Disabling makes Box2D drop the body's contacts, so they are ended in the reports first, and
  // dispatch follows once the body is off.
  b->SetEnabled(simulated);
  if (!simulated) dispatch();
}

void PhysicsWorld::update_lock(Rigidbody2D& rb) {
  auto& l = rb.link_;
  b2Body* b = l.body;
  if (!b) return;
  if (l.lock) {
    world_.DestroyJoint(l.lock);
    l.lock = nullptr;
  }
  unsigned k = rb.constraints_ & Constraints::FreezePosition;
  // Held on both axes, gravity would only sag the body against its lock.
  b->SetGravityScale(k == Constraints::FreezePosition ? 0 : rb.gravity_scale_);
  // The raised mass of a held body depends on the constraints, so it has to follow each change of
  // them, including a release.
  apply_mass(rb);
  // The body is held where it is now. Calling this after a teleport therefore moves the hold to
  // the new place.
  l.freeze_ref = to_vec(b->GetPosition());
  if (!k) return;
  if (k == Constraints::FreezePosition) {
    b2RevoluteJointDef d;
    // Pinning the body's origin stops both axes and still leaves it free to turn.
    d.Initialize(ground_, b, b->GetPosition());
    l.lock = world_.CreateJoint(&d);
  } else {
    // A wheel joint keeps the body on a line through its position and lets it turn.
    b2WheelJointDef d;
    // The axis given is the one left free: freezing x lets the body slide along (0, 1).
    d.Initialize(ground_, b, b->GetPosition(), k == Constraints::FreezePositionX ? b2Vec2(0, 1) : b2Vec2(1, 0));
    // No spring acts along the free axis, so the body slides there without being pulled back.
    d.stiffness = 0;
    d.damping = 0;
    l.lock = world_.CreateJoint(&d);
  }
  // The motion it had along a frozen axis must go, or the new lock would have to absorb it in the
  // next step.
  b2Vec2 v = b->GetLinearVelocity();
  if (k & Constraints::FreezePositionX) v.x = 0;
  if (k & Constraints::FreezePositionY) v.y = 0;
  b->SetLinearVelocity(v);
}

void PhysicsWorld::refilter(Collider2D& c) {
  // Makes Box2D ask ShouldCollide again for pairs that already have a contact; otherwise the
  // earlier answer would stand.
  for (b2Fixture* f : c.link_.fixtures) f->Refilter();
}

void PhysicsWorld::refilter_layers(unsigned layers) {
  auto touch = [&](Collider2D* c) {
    if (c && (Layers::mask(c->game_object()->layer()) & layers)) refilter(*c);
  };
  for (auto* rb : bodies_)
    if (rb)
      for (auto* c : rb->link_.colliders) touch(c);
  for (auto* c : statics_) touch(c);
}

void PhysicsWorld::reset_materials(b2Fixture* f) {
  // Each contact keeps the friction and restitution mixed when it was created, so a changed
  // fixture has to have them mixed again on the contacts it takes part in.
  for (b2ContactEdge* e = f->GetBody()->GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    if (c->GetFixtureA() != f && c->GetFixtureB() != f) continue;
    c->ResetFriction();
    c->ResetRestitution();
  }
}

// Returns true when the joint needs no more attention and false when it should stay queued, for
// example because one of its bodies is not built yet.
bool PhysicsWorld::try_create_joint(Joint2D& j) {
  if (j.link_.joint) return true;
  if (j.link_.world != this || !live(&j)) return true;  // nothing to build any more
  Rigidbody2D* own = j.attached_rigidbody();
  if (!own || !own->link_.body || own->link_.world != this) return false;
  b2Body* other = ground_;
  if (Rigidbody2D* conn = j.connected_.get()) {
    if (!conn->link_.body || conn->link_.world != this) return false;
    other = conn->link_.body;
  } else if (j.has_connected_) {
    return false;  // its connected body is gone; wait for a new one
  }
  // Box2D cannot join a body to itself, so such a joint waits until its two ends differ.
  if (other == own->link_.body) return false;
  b2Joint* bj = j.create(*this, own->link_.body, other);
  bj->GetUserData().pointer = reinterpret_cast<uintptr_t>(&j);
  j.link_.joint = bj;
  j.link_.drop_deferred = false;
  j.configure_ = false;
  j.anchor_dirty_ = false;
  return true;
}

void PhysicsWorld::SayGoodbye(b2Joint* joint) {
  auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer);
  if (!j) return;  // a position lock; its body clears it
  j->link_.joint = nullptr;
  // The deferred removal still has to run and will finish the joint, so it is neither queued nor
  // unregistered here.
  if (j->link_.drop_deferred) return;
  if (live(j)) queue_joint(*j);
  else unregister_joint(*j);
}

void PhysicsWorld::rebuild_joints_of(const Rigidbody2D& rb) {
  for (Joint2D* j : joints_) {
    if (!j || !j->link_.joint) continue;
    if (j->attached_rigidbody() != &rb && j->connected_.get() != &rb) continue;
    // A direct destroy brings no SayGoodbye call, so the pointer is cleared here. The new joint is
    // made by a later flush.
    world_.DestroyJoint(j->link_.joint);
    j->link_.joint = nullptr;
    queue_joint(*j);
  }
}

// ---- the step -------------------------------------------------------------------------

void PhysicsWorld::fixed_step(float dt) {
  // Written this way round so that NaN is turned away together with zero and negative steps.
  if (!(dt > 0)) return;
  flush();
  Vec2 g = Physics2D::gravity();
  if (!(g == gravity_)) {
    gravity_ = g;
    world_.SetGravity(hf::to_b2(g));
  }
  // Poses and shapes moved by code since the last step.
  for (size_t i = 0; i < statics_.size(); ++i)
    if (Collider2D* c = statics_[i]) sync_static(*c);
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (Rigidbody2D* rb = bodies_[i]) sync_body(*rb);
  // Colliders that no longer fit are collected first and rebuilt here, since a rebuild edits the
  // very collider list that sync_body loops over.
  if (!rebuild_.empty()) {
    auto list = std::move(rebuild_);
    rebuild_.clear();
    for (Collider2D* c : list)
      if (c) build_collider(*c);
    flush();  // masses of the rebuilt bodies
  }
  // Effectors come before the moves, which have to know the forces of this step to cancel them.
  apply_effectors();
  // Most bodies are not being moved: skip them without a call.
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (Rigidbody2D* rb = bodies_[i]; rb && (rb->link_.move_pos_set || rb->link_.move_rot_set)) apply_moves(*rb, dt);

  begins_.clear();
  world_.Step(dt, 8, 3);

  // Poses go back to the transforms before contacts are reported, so callbacks find objects where
  // the step left them.
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (Rigidbody2D* rb = bodies_[i]) after_step(*rb, dt);
  collect_contacts();
  dispatch();
  flush();  // what the callbacks made
  // Closing the gaps comes last, as it changes the slots that the loops above run through.
  compact();
}

void PhysicsWorld::sync_body(Rigidbody2D& rb) {
  auto& l = rb.link_;
  uint64_t stamp = rb.transform().world_stamp();
  if (stamp != l.seen_stamp) {
    l.seen_stamp = stamp;
    teleport_from_transform(rb);
  }
  GameObject* o = rb.game_object();
  // A collider on the body's own object shares its transform, so the stamp already read is reused.
  for (Collider2D* c : l.colliders)
    check_collider(*c, &rb, c->game_object() == o ? stamp : c->transform().world_stamp());
}

void PhysicsWorld::sync_static(Collider2D& c) {
  auto& l = c.link_;
  uint64_t stamp = c.transform().world_stamp();
  // The new stamp is deliberately not stored here: check_collider compares the same stamp and
  // would otherwise return before testing the scale.
  if (stamp != l.seen_stamp) {
    Vec2 p = c.transform().position2();
    float a = c.transform().world_rotation_raw() * kDeg2Rad;
    if (finite(p) && finite(a) && (!(to_vec(l.own->GetPosition()) == p) || l.own->GetAngle() != a)) {
      l.own->SetTransform(hf::to_b2(p), a);
      wake_around(c);
    }
  }
  check_collider(c, nullptr, stamp);
}

void PhysicsWorld::wake_around(const Collider2D& c) {
  // Box2D leaves sleeping bodies asleep when a static shape is put onto them; they would
  // never notice it.
  struct Waker final : b2QueryCallback {
    bool ReportFixture(b2Fixture* f) override {
      if (f->GetBody()->GetType() == b2_dynamicBody) f->GetBody()->SetAwake(true);
      return true;
    }
  } waker;
  for (b2Fixture* f : c.link_.fixtures)
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) world_.QueryAABB(&waker, f->GetAABB(i));
}

void PhysicsWorld::check_collider(Collider2D& c, Rigidbody2D* rb, uint64_t stamp) {
  auto& l = c.link_;
  int layer = c.game_object()->layer();
  // The layer is compared before the stamp, because a layer can change while the transform stays
  // as it was.
  if (layer != l.layer) {
    l.layer = layer;
    refilter(c);
  }
  if (stamp == l.seen_stamp) return;
  l.seen_stamp = stamp;
  // A child moving along with its body has a new stamp but the same frame, so it keeps its
  // fixtures.
  if (!same_frame(frame_in(c, rb), l)) rebuild_.push_back(&c);
}

void PhysicsWorld::teleport_from_transform(Rigidbody2D& rb) {
  auto& l = rb.link_;
  b2Body* b = l.body;
  Transform& tf = rb.transform();
  Vec2 p = tf.position2();
  float a = tf.world_rotation_raw() * kDeg2Rad;
  if (!finite(p) || !finite(a)) {
    log::warn("physics: ", rb.game_object()->name(), " was moved to a non-finite pose; the body stays");
  } else if (!(p == l.written_pos) || a != l.written_angle) {
    b->SetTransform(hf::to_b2(p), a);
    if (b->GetType() != b2_staticBody) b->SetAwake(true);
    l.written_pos = p;
    l.written_angle = a;
    // The lock is tied to the old place and would drag the body back, so it is made anew here.
    if (rb.constraints_ & Constraints::FreezePosition) update_lock(rb);
  }
  Vec3 s3 = tf.lossy_scale();
  Vec2 s{detail::sane_scale(s3.x), detail::sane_scale(s3.y)};
  // Joints were built for the old scale, so they are replaced; a change of pose alone leaves them
  // in place.
  if (!(s == l.scale)) {
    l.scale = s;
    rebuild_joints_of(rb);
  }
}

void PhysicsWorld::apply_moves(Rigidbody2D& rb, float dt) {
  auto& l = rb.link_;
  b2Body* b = l.body;
  unsigned k = rb.constraints_;
  // A disabled body does not move, and its targets are dropped at the end rather than kept for
  // later.
  if ((l.move_pos_set || l.move_rot_set) && b->IsEnabled()) {
    bool rot = l.move_rot_set && !(k & Constraints::FreezeRotation);
    if (b->GetType() == b2_staticBody) {
      b2Vec2 p = l.move_pos_set ? hf::to_b2(l.move_pos) : b->GetPosition();
      float a = rot ? l.move_angle : b->GetAngle();
      b->SetTransform(p, a);
    } else {
      bool dynamic = b->GetType() == b2_dynamicBody;
      float angle = b->GetAngle();
      if (rot) {
        float d = l.move_angle - angle;
        if (std::fabs(d) > kMaxStepRotation) {
          b->SetTransform(b->GetPosition(), l.move_angle);
          angle = l.move_angle;
          d = 0;
        }
        // The body's own spin is set aside; after_step restores it once the step has turned the
        // body.
        l.saved_w = b->GetAngularVelocity();
        l.restore_w = true;
        // Box2D adds the torque's spin and then applies the damping; aim so that the result
        // turns the body exactly onto the target.
        float w = d / dt;
        // Undoes in advance what Box2D will do. To turn at 2 rad/s with damping 0.5, dt 0.02 and
        // no torque, it sets 2.02, which the damping divides by 1.01 back to 2.
        if (dynamic) w = w * (1 + dt * b->GetAngularDamping()) - dt * inv_inertia(b) * l.step_torque;
        b->SetAngularVelocity(w);
      }
      if (l.move_pos_set) {
        b2Vec2 target = hf::to_b2(l.move_pos);
        b2Vec2 pos = b->GetPosition();
        if (k & Constraints::FreezePositionX) target.x = pos.x;
        if (k & Constraints::FreezePositionY) target.y = pos.y;
        // Box2D moves the centre of mass: aim it where the target origin puts it.
        float end_angle = rot ? l.move_angle : angle + b->GetAngularVelocity() * dt;
        b2Vec2 lc = b->GetLocalCenter();
        // With the centre 1 m right of the origin and a turn from 0 to 90 degrees on the spot, the
        // centre still has to travel by (-1, 1).
        b2Vec2 d = target + b2Mul(b2Rot(end_angle), lc) - b->GetWorldCenter();
        if (d.Length() > kMaxStepTranslation) {
          b->SetTransform(target, b->GetAngle());
          // After the jump just the centre's shift caused by the turn is left for the solver.
          d = b2Mul(b2Rot(end_angle), lc) - b2Mul(b2Rot(b->GetAngle()), lc);
        }
        l.saved_v = to_vec(b->GetLinearVelocity());
        l.restore_v = true;
        b2Vec2 v = (1.0f / dt) * d;
        if (dynamic) {
          b2Vec2 pull = b->GetGravityScale() * world_.GetGravity() + (1.0f / b->GetMass()) * hf::to_b2(l.step_force);
          // With gravity -10, dt 0.02 and no damping, moving up 0.1 m needs 5 m/s, so 5.2 is set
          // and gravity takes off 0.2 during the step.
          v = (1 + dt * b->GetLinearDamping()) * v - dt * pull;
        }
        b->SetLinearVelocity(v);
      }
      // A sleeping body is skipped by the solver, and a zero velocity would not wake it.
      b->SetAwake(true);
    }
  }
  l.move_pos_set = l.move_rot_set = false;
}

void PhysicsWorld::after_step(Rigidbody2D& rb, float dt) {
  auto& l = rb.link_;
  b2Body* b = l.body;
  if (!b->IsEnabled()) return;
  bool dynamic = b->GetType() == b2_dynamicBody;
  // A solver blow-up (a joint or contact asked for more than a float holds) leaves the body
  // without a finite pose. Box2D never recovers and its time-of-impact search then crawls
  // through every later step: put the body back on its last pose, at rest, with fresh contacts
  // and joints (theirs carry the broken impulses into the next step).
  if (!finite(to_vec(b->GetPosition())) || !finite(b->GetAngle()) || !finite(to_vec(b->GetLinearVelocity())) ||
      !finite(b->GetAngularVelocity())) {
    log::warn("physics: ", rb.game_object()->name(), " blew up in the solver; it goes back to its last pose");
    b->SetTransform(hf::to_b2(l.written_pos), l.written_angle);
    b->SetLinearVelocity(b2Vec2_zero);
    b->SetAngularVelocity(0);
    // Switching the body off and on again makes Box2D throw away its contacts along with their
    // stored impulses.
    b->SetEnabled(false);
    b->SetEnabled(true);
    rebuild_joints_of(rb);
    // The saved velocities are dropped too, or the lines below would set the body moving again.
    l.restore_v = l.restore_w = false;
  }
  // After a move the body goes on with its own motion, advanced by this step's pushes.
  if (l.restore_v) {
    l.restore_v = false;
    b2Vec2 v = hf::to_b2(l.saved_v);
    if (dynamic) {
      // The same sum as in apply_moves, so step_force must not be cleared before this point. A
      // body saved at (3, 0) under gravity -10 with dt 0.02 and no damping goes on at (3, -0.2).
      b2Vec2 pull = b->GetGravityScale() * world_.GetGravity() + (1.0f / b->GetMass()) * hf::to_b2(l.step_force);
      v = (1.0f / (1 + dt * b->GetLinearDamping())) * (v + dt * pull);
    }
    b->SetLinearVelocity(v);
  }
  if (l.restore_w) {
    l.restore_w = false;
    float w = l.saved_w;
    if (dynamic) w = (w + dt * inv_inertia(b) * l.step_torque) / (1 + dt * b->GetAngularDamping());
    b->SetAngularVelocity(w);
  }
  l.step_force = {};
  l.step_torque = 0;
  unsigned k = rb.constraints_ & Constraints::FreezePosition;
  // The lock joint lets the solver drift a little; the frozen coordinates are put back exactly so
  // that the error cannot build up.
  if (k && b->IsAwake()) {
    b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
    bool off = false;
    if (k & Constraints::FreezePositionX) {
      off |= p.x != l.freeze_ref.x;
      p.x = l.freeze_ref.x;
      v.x = 0;
    }
    if (k & Constraints::FreezePositionY) {
      off |= p.y != l.freeze_ref.y;
      p.y = l.freeze_ref.y;
      v.y = 0;
    }
    if (off) b->SetTransform(p, b->GetAngle());
    b->SetLinearVelocity(v);
  }
  if (b->GetType() == b2_staticBody) return;
  b2Vec2 p = b->GetPosition();
  float a = b->GetAngle();
  // A body that did not move leaves its transform untouched, which spares dependants a needless
  // change.
  if (p.x != l.written_pos.x || p.y != l.written_pos.y || a != l.written_angle) {
    rb.transform().set_world_pose_from_physics(to_vec(p), a * kRad2Deg);
    l.written_pos = to_vec(p);
    l.written_angle = a;
  }
}

void PhysicsWorld::apply_effectors() {
  struct Query final : b2QueryCallback {
    PhysicsWorld* w;
    Effector2D* e;
    b2Fixture* zone;
    int child;
    bool ReportFixture(b2Fixture* f) override {
      if (f->IsSensor()) return true;
      b2Body* b = f->GetBody();
      if (b == zone->GetBody() || b->GetType() != b2_dynamicBody) return true;
      Rigidbody2D* rb = body_of(b);
      if (!rb) return true;
      if (!(Layers::mask(collider_of(f)->game_object()->layer()) & e->collider_mask())) return true;
      // A body with several fixtures, or one standing in several zones, is pushed once per
      // effector; the list is cleared before each effector starts.
      if (std::find(w->touched_.begin(), w->touched_.end(), rb) != w->touched_.end()) return true;
      const b2Transform& xz = zone->GetBody()->GetTransform();
      // The query matches bounding boxes, which may overlap while the shapes do not, so the real
      // shapes are tested before pushing.
      for (int j = 0; j < f->GetShape()->GetChildCount(); ++j)
        if (b2TestOverlap(zone->GetShape(), child, f->GetShape(), j, xz, b->GetTransform())) {
          w->touched_.push_back(rb);
          e->push(*rb);
          break;
        }
      return true;
    }
  };
  for (size_t i = 0; i < effectors_.size(); ++i) {
    Effector2D* e = effectors_[i];
    if (!e || !live(e)) continue;
    touched_.clear();
    for (auto& comp : e->game_object()->components()) {
      auto* zone = component_cast<Collider2D>(comp.get());
      // The trigger colliders on the effector's own object are its zones; solid ones there do not
      // count.
      if (!zone || !zone->trigger_) continue;
      for (b2Fixture* f : zone->link_.fixtures) {
        if (!f->GetBody()->IsEnabled()) continue;
        for (int ci = 0; ci < f->GetShape()->GetChildCount(); ++ci) {
          Query q;
          q.w = this;
          q.e = e;
          q.zone = f;
          q.child = ci;
          world_.QueryAABB(&q, f->GetAABB(ci));
        }
      }
    }
  }
}

void PhysicsWorld::compact() {
  if (!holes_) return;
  holes_ = false;
  // Moves live entries forward in their old order and rewrites their slots: A, null, B becomes A,
  // B, with B's index going from 2 to 1.
  auto squeeze = [](auto& v, auto&& link_of) {
    size_t w = 0;
    for (size_t i = 0; i < v.size(); ++i)
      if (v[i]) {
        link_of(v[i]).index = static_cast<int>(w);
        v[w++] = v[i];
      }
    v.resize(w);
  };
  squeeze(bodies_, [](Rigidbody2D* rb) -> detail::BodyLink& { return rb->link_; });
  squeeze(statics_, [](Collider2D* c) -> detail::ColliderLink& { return c->link_; });
  squeeze(joints_, [](Joint2D* j) -> detail::JointLink& { return j->link_; });
  squeeze(effectors_, [](Effector2D* e) -> detail::EffectorLink& { return e->link_; });
}

// ---- filtering ----------------------------------------------------------------------------

bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
  Collider2D* a = collider_of(fa);
  Collider2D* b = collider_of(fb);
  // Fixtures without a collider touch nothing.
  if (!a || !b) return false;
  if (!layers_collide(a->game_object()->layer(), b->game_object()->layer())) return false;
  Rigidbody2D* ra = a->link_.rigidbody;
  Rigidbody2D* rb = b->link_.rigidbody;
  // Group 0 means no group, so two ungrouped bodies still collide, and a collider without a body
  // is never held back by a group.
  return !(ra && rb && ra->group_ != 0 && ra->group_ == rb->group_);
}

}  // namespace hf
