// Contact reports: which collider pairs began, kept or stopped touching in a step, delivered
// after the step to the components of both objects in a fixed order (by the colliders'
// creation order), never in Box2D's or the heap's order.
#include <algorithm>
#include <tuple>

#include "platform/engine/object.h"
#include "platform/physics/world.h"

namespace hf {

namespace {

// Sort key of a pair, with a expected to have the lower serial. The trigger flag comes last, so
// solid and trigger contact between the same two colliders count as separate pairs, the solid one
// first.
auto pair_key(Collider2D* a, Collider2D* b, bool trigger) { return std::make_tuple(a->serial(), b->serial(), trigger); }

// The receivers of a report about collider c: its object and, when elsewhere, its body's.
template <class Fn>
void for_each_receiver(Collider2D& c, Rigidbody2D* body, Fn&& fn) {
  GameObject* own = c.game_object();
  GameObject* objects[2] = {own, body ? body->game_object() : nullptr};
  // A body on the collider's own object would otherwise have its components told twice.
  if (objects[1] == own) objects[1] = nullptr;
  for (GameObject* o : objects) {
    if (!o || !o->active_in_hierarchy()) continue;
    // By index: a callback may add components.
    for (size_t i = 0; i < o->components().size(); ++i) {
      Component* k = o->components()[i].get();
      if (!k->destroy_pending()) fn(*k);
      // A callback may have deactivated the object; its remaining components then hear nothing.
      if (!o->active_in_hierarchy()) break;
    }
  }
}

}  // namespace

// Box2D calls this inside the step, before the solver changes the velocities. The relative speed
// is B's minus A's at the first contact point: with A moving at (3, 0) and B at rest it is (-3,
// 0).
void PhysicsWorld::BeginContact(b2Contact* contact) {
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  if (fa->IsSensor() || fb->IsSensor()) return;
  // Kept for the enter report: the point, normal and speeds as they were before the solve.
  Begin g;
  g.a = collider_of(fa);
  g.b = collider_of(fb);
  b2WorldManifold wm;
  contact->GetWorldManifold(&wm);
  g.count = std::min(contact->GetManifold()->pointCount, 2);
  for (int i = 0; i < g.count; ++i) g.points[i] = to_vec(wm.points[i]);
  g.normal = to_vec(wm.normal);
  b2Vec2 at = g.count > 0 ? wm.points[0] : fa->GetBody()->GetWorldCenter();
  g.relative = to_vec(fb->GetBody()->GetLinearVelocityFromWorldPoint(at) - fa->GetBody()->GetLinearVelocityFromWorldPoint(at));
  begins_.push_back(g);
}

// Lists the pairs touching now, sorted by key, and merges them with the equally sorted list of the
// step before to queue Enter, Stay and Exit events. Both lists must keep the same order, or the
// merge would report false exits and enters.
void PhysicsWorld::collect_contacts() {
  curr_.clear();
  uint32_t order = 0;
  for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext(), ++order) {
    // The world's list also holds contacts whose bounding boxes overlap while the shapes do not
    // touch.
    if (!c->IsTouching()) continue;
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    Collider2D* a = collider_of(fa);
    Collider2D* b = collider_of(fb);
    // Only the colliders are swapped; the contact keeps its own fixture order, which
    // fill_from_contact() has to check.
    if (a->serial() > b->serial()) std::swap(a, b);
    curr_.push_back({a, b, fa->IsSensor() || fb->IsSensor(), order, c});
  }
  // The place in the world's list breaks ties, so that of several contacts between one pair the
  // earliest is the one kept below.
  std::sort(curr_.begin(), curr_.end(), [](const TouchPair& x, const TouchPair& y) {
    auto kx = pair_key(x.a, x.b, x.trigger), ky = pair_key(y.a, y.b, y.trigger);
    return kx != ky ? kx < ky : x.order < y.order;
  });
  // One entry per collider pair (capsules and chains touch with several fixtures).
  curr_.erase(std::unique(curr_.begin(), curr_.end(),
                          [](const TouchPair& x, const TouchPair& y) {
                            return x.a == y.a && x.b == y.b && x.trigger == y.trigger;
                          }),
              curr_.end());

  auto event = [&](Phase phase, const TouchPair& p) {
    ContactEvent e{};
    e.phase = phase;
    e.trigger = p.trigger;
    e.a = p.a;
    e.b = p.b;
    e.body_a = p.a->link_.rigidbody;
    e.body_b = p.b->link_.rigidbody;
    if (phase != Phase::Exit && !p.trigger) fill_from_contact(e, p);
    events_.push_back(e);
  };
  // With 1-2 and 1-3 before, and 1-3 and 2-3 now, this queues Exit 1-2, Stay 1-3 and Enter 2-3.
  size_t i = 0, j = 0;
  while (i < prev_.size() || j < curr_.size()) {
    if (j == curr_.size() ||
        (i < prev_.size() && pair_key(prev_[i].a, prev_[i].b, prev_[i].trigger) < pair_key(curr_[j].a, curr_[j].b, curr_[j].trigger))) {
      event(Phase::Exit, prev_[i++]);
    } else if (i == prev_.size() ||
               pair_key(curr_[j].a, curr_[j].b, curr_[j].trigger) < pair_key(prev_[i].a, prev_[i].b, prev_[i].trigger)) {
      event(Phase::Enter, curr_[j++]);
    } else {
      event(Phase::Stay, curr_[j++]);
      ++i;
    }
  }
  prev_.swap(curr_);
  // Box2D may destroy a contact before the next collection, and exits need only the colliders, so
  // the pointers are not kept.
  for (auto& p : prev_) p.contact = nullptr;
}

// An Enter takes the values BeginContact() saved, as the solver has since changed the speeds. A
// Stay, or an Enter with no saved record, reads the live contact. Either way the normal runs from
// e.a to e.b and the speed is b's minus a's, so both are negated or swapped when Box2D has the
// pair reversed.
void PhysicsWorld::fill_from_contact(ContactEvent& e, const TouchPair& p) const {
  if (e.phase == Phase::Enter)
    for (const Begin& g : begins_) {
      bool same = g.a == e.a && g.b == e.b;
      if (!same && !(g.a == e.b && g.b == e.a)) continue;
      e.count = g.count;
      e.points[0] = g.points[0];
      e.points[1] = g.points[1];
      e.normal = same ? g.normal : -g.normal;
      e.relative = same ? g.relative : -g.relative;
      return;
    }
  b2Contact* c = p.contact;
  b2WorldManifold wm;
  c->GetWorldManifold(&wm);
  bool same = collider_of(c->GetFixtureA()) == e.a;
  e.count = std::min(c->GetManifold()->pointCount, 2);
  for (int i = 0; i < e.count; ++i) e.points[i] = to_vec(wm.points[i]);
  e.normal = same ? to_vec(wm.normal) : -to_vec(wm.normal);
  b2Body* ba = (same ? c->GetFixtureA() : c->GetFixtureB())->GetBody();
  b2Body* bb = (same ? c->GetFixtureB() : c->GetFixtureA())->GetBody();
  b2Vec2 at = e.count > 0 ? wm.points[0] : ba->GetWorldCenter();
  e.relative = to_vec(bb->GetLinearVelocityFromWorldPoint(at) - ba->GetLinearVelocityFromWorldPoint(at));
}

// Drops the pairs of c from the remembered list, closing the gaps in place so the sorted order
// survives. With notify each one queues an Exit. A pair left behind would make the next collection
// read the serial of a collider that may be gone.
void PhysicsWorld::forget_contacts(Collider2D& c, bool notify) {
  size_t w = 0;
  for (size_t i = 0; i < prev_.size(); ++i) {
    TouchPair& p = prev_[i];
    if (p.a != &c && p.b != &c) {
      prev_[w++] = p;
      continue;
    }
    if (!notify) continue;
    ContactEvent e{};
    e.phase = Phase::Exit;
    e.trigger = p.trigger;
    e.a = p.a;
    e.b = p.b;
    e.body_a = p.a->link_.rigidbody;
    e.body_b = p.b->link_.rigidbody;
    events_.push_back(e);
  }
  prev_.resize(w);
}

void PhysicsWorld::dispatch() {
  // A call made from within a callback returns here; the loop already running checks the size
  // again each pass and reaches the added events.
  if (dispatching_ || events_.empty()) return;
  dispatching_ = true;
  for (size_t i = 0; i < events_.size(); ++i) {
    ContactEvent e = events_[i];  // a copy: callbacks may add events
    deliver(e);
  }
  events_.clear();
  dispatching_ = false;
  // Removals wait until the event list is empty, since queued events hold plain pointers to
  // colliders and bodies.
  run_deferred();
}

void PhysicsWorld::deliver(const ContactEvent& e) {
  if (e.trigger) {
    auto send = [&](Collider2D& receiver, Rigidbody2D* body, Collider2D& other) {
      for_each_receiver(receiver, body, [&](Component& k) {
        switch (e.phase) {
          case Phase::Enter: k.on_trigger_enter(other); break;
          case Phase::Stay: k.on_trigger_stay(other); break;
          case Phase::Exit: k.on_trigger_exit(other); break;
        }
      });
    };
    send(*e.a, e.body_a, *e.b);
    send(*e.b, e.body_b, *e.a);
    return;
  }
  // The stored speed is b's minus a's and the normal runs from a to b, so each receiver needs its
  // own sign. For ground a under ball b with normal (0, 1), the ball is given (0, 1) and the
  // ground (0, -1).
  auto send = [&](Collider2D& receiver, Rigidbody2D* body, Collider2D& other, Rigidbody2D* other_body, float sign) {
    Collision2D col;
    col.collider = &other;
    col.other_collider = &receiver;
    col.game_object = other.game_object();
    col.rigidbody = other_body;
    // The normal runs from the other body into the receiver.
    col.relative_velocity = e.relative * sign;
    col.contact_count = e.count;
    for (int i = 0; i < 2; ++i) col.contacts[i] = {e.points[i], e.normal * -sign};
    for_each_receiver(receiver, body, [&](Component& k) {
      switch (e.phase) {
        case Phase::Enter: k.on_collision_enter(col); break;
        case Phase::Stay: k.on_collision_stay(col); break;
        case Phase::Exit: k.on_collision_exit(col); break;
      }
    });
  };
  send(*e.a, e.body_a, *e.b, e.body_b, 1);
  send(*e.b, e.body_b, *e.a, e.body_a, -1);
}

void PhysicsWorld::run_deferred() {
  while (!deferred_.empty()) {
    // The list is taken out first, so operations queued while this batch runs land in a new one,
    // handled by the next pass.
    auto ops = std::move(deferred_);
    deferred_.clear();
    for (const Deferred& d : ops) {
      switch (d.op) {
        case Op::Body: {
          auto* rb = static_cast<Rigidbody2D*>(d.c);
          // A cleared flag means the removal no longer applies, so the entry is skipped.
          if (!rb->link_.drop_deferred) break;
          rb->link_.drop_deferred = false;
          if (rb->link_.body) destroy_body(*rb, true);
          // A rebuild still waiting needs the world link, so it is cut only when none is pending.
          if (!rb->link_.pending) rb->link_.world = nullptr;
          break;
        }
        case Op::Collider: {
          auto* c = static_cast<Collider2D*>(d.c);
          if (!c->link_.drop_deferred) break;
          // Exits are queued before the fixtures come off, so they record the rigid body the
          // collider was linked to.
          forget_contacts(*c, true);
          detach_fixtures(*c);
          if (!c->link_.pending) c->link_.world = nullptr;
          break;
        }
        case Op::Joint: {
          auto* j = static_cast<Joint2D*>(d.c);
          if (!j->link_.drop_deferred) break;
          j->link_.drop_deferred = false;
          if (j->link_.joint) {
            world_.DestroyJoint(j->link_.joint);
            j->link_.joint = nullptr;
          }
          if (!j->link_.pending) unregister_joint(*j);
          break;
        }
      }
    }
    dispatch();  // the exits of what was just removed
  }
}

}  // namespace hf
