// The physics world of a scene: owns the Box2D world, keeps the components' bodies, fixtures
// and joints in step with them, and turns Box2D contacts into contact reports. Internal to the
// physics layer; game code uses the components and Physics2D.
#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/engine/scene.h"
#include "platform/physics/physics.h"

namespace hf {

inline b2Vec2 to_b2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 to_vec(b2Vec2 v) { return {v.x, v.y}; }
inline bool finite(float v) { return std::isfinite(v); }
inline bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// The layer matrix (physics2d.cpp).
bool layers_collide(int a, int b);

class PhysicsWorld final : public System,
                           private b2ContactFilter,
                           private b2ContactListener,
                           private b2DestructionListener {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;

  // The world of the active scene, made on first use.
  static PhysicsWorld& active();
  // Every live world (the layer matrix re-filters them all).
  static const std::vector<PhysicsWorld*>& all();

  void fixed_step(float dt) override;
  // Builds what waits to be built (bodies, then colliders, then joints). Does nothing during
  // contact dispatch: what callbacks create takes effect after it.
  void flush();

  b2World& b2() { return world_; }
  b2Body* ground() const { return ground_; }

  // ---- component life cycle. notify = false when the component is being deleted: its
  // contacts end without reports.
  void add_body(Rigidbody2D& rb);
  void remove_body(Rigidbody2D& rb, bool notify = true);
  // Also asks for a rebuild after a shape change.
  void add_collider(Collider2D& c);
  void remove_collider(Collider2D& c, bool notify = true);
  void add_joint(Joint2D& j);
  void remove_joint(Joint2D& j);
  void add_effector(Effector2D& e);
  void remove_effector(Effector2D& e);

  // ---- body changes that reach beyond the body
  void apply_mass(Rigidbody2D& rb);
  void set_simulated(Rigidbody2D& rb, bool simulated);
  // Rebuilds the joint that holds frozen position axes (and the gravity it cancels).
  void update_lock(Rigidbody2D& rb);
  void refilter(Collider2D& c);
  void refilter_layers(unsigned layers);
  // Contacts of the fixture take the fixture's new friction and bounciness.
  static void reset_materials(b2Fixture* f);

  // ---- queries (queries.cpp)
  RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance, unsigned mask);
  RaycastHit2D circle_cast(Vec2 origin, float radius, Vec2 direction, float distance, unsigned mask);
  // Colliders overlapping the shape (or containing the point when shape is null), sorted by
  // creation order without repeats.
  void overlap(const b2Shape* shape, const b2Transform& xf, Vec2 point, unsigned mask, std::vector<Collider2D*>& out);
  static bool query_accepts(const b2Fixture* f, unsigned mask);

  static Collider2D* collider_of(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
  }
  static Rigidbody2D* body_of(const b2Body* b) {
    return reinterpret_cast<Rigidbody2D*>(const_cast<b2Body*>(b)->GetUserData().pointer);
  }

 private:
  // One touching collider pair of a step; a has the lower creation serial.
  struct TouchPair {
    Collider2D* a;
    Collider2D* b;
    bool trigger;
    uint32_t order;        // place in Box2D's contact list, to pick one contact per pair
    b2Contact* contact;    // valid only while the step's reports are built
  };
  enum class Phase : uint8_t { Enter, Stay, Exit };
  struct ContactEvent {
    Phase phase;
    bool trigger;
    Collider2D* a;
    Collider2D* b;
    Rigidbody2D* body_a;
    Rigidbody2D* body_b;
    int count;
    Vec2 points[2];
    Vec2 normal;    // from a into b
    Vec2 relative;  // b's velocity minus a's at the first point
  };
  struct Begin {
    Collider2D* a;  // as Box2D ordered them
    Collider2D* b;
    int count;
    Vec2 points[2];
    Vec2 normal;
    Vec2 relative;
  };
  enum class Op : uint8_t { Body, Collider, Joint };
  struct Deferred {
    Op op;
    Component* c;
  };

  // Box2D callbacks.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
  void BeginContact(b2Contact* contact) override;
  void SayGoodbye(b2Joint* joint) override;
  void SayGoodbye(b2Fixture*) override {}

  // During dispatch, queues a removal for after it (once) and says so.
  bool defer(Op op, Component& c, bool& flag);
  // Empties the component's slot in a list (compacted after the step).
  template <class T>
  void release_slot(std::vector<T*>& list, const T& item, int& index) {
    if (index >= 0 && index < static_cast<int>(list.size()) && list[index] == &item) {
      list[index] = nullptr;
      holes_ = true;
    }
    index = -1;
  }
  void create_body(Rigidbody2D& rb);
  void destroy_body(Rigidbody2D& rb, bool notify);
  void claim_colliders(Rigidbody2D& rb, GameObject* o);
  Rigidbody2D* find_body(const Collider2D& c) const;
  void build_collider(Collider2D& c);
  void detach_fixtures(Collider2D& c);
  void queue_collider(Collider2D& c);
  void queue_mass(Rigidbody2D& rb);
  bool try_create_joint(Joint2D& j);
  void queue_joint(Joint2D& j);
  void unregister_joint(Joint2D& j);
  void rebuild_joints_of(const Rigidbody2D& rb);

  // Step phases.
  void sync_body(Rigidbody2D& rb);
  void sync_static(Collider2D& c);
  void wake_around(const Collider2D& c);
  void check_collider(Collider2D& c, Rigidbody2D* rb, uint64_t stamp);
  void teleport_from_transform(Rigidbody2D& rb);
  void apply_effectors();
  void apply_moves(Rigidbody2D& rb, float dt);
  void after_step(Rigidbody2D& rb, float dt);
  void compact();

  // Contacts.
  void collect_contacts();
  void fill_from_contact(ContactEvent& e, const TouchPair& p) const;
  void forget_contacts(Collider2D& c, bool notify);
  void dispatch();
  void deliver(const ContactEvent& e);
  void run_deferred();

  Scene* scene_;
  b2World world_;
  b2Body* ground_ = nullptr;
  Vec2 gravity_;
  bool dispatching_ = false;

  std::vector<Rigidbody2D*> bodies_;       // creation order; holes until compacted
  std::vector<Collider2D*> statics_;       // colliders on bodies of their own
  std::vector<Joint2D*> joints_;           // built or waiting
  std::vector<Effector2D*> effectors_;
  bool holes_ = false;

  std::vector<Rigidbody2D*> pending_bodies_;
  std::vector<Collider2D*> pending_colliders_;
  std::vector<Joint2D*> pending_joints_;
  std::vector<Rigidbody2D*> pending_mass_;
  std::vector<Collider2D*> rebuild_;       // colliders whose placement changed this step
  std::vector<Deferred> deferred_;

  std::vector<TouchPair> prev_, curr_;
  std::vector<Begin> begins_;
  std::vector<ContactEvent> events_;
  std::vector<Rigidbody2D*> touched_;      // bodies one effector has pushed this step
};

}  // namespace hf
