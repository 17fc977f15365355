/*
 * Helpers that the weapon builds call to make roots, object pools, indicators, particle trails and
 * held-back shots. They keep no state: each adds objects or components under what it is given and
 * returns a pointer or a list for the caller to wire into its script. Spare objects come back
 * switched off, so they stay idle until a script turns them on.
 */
#include "assets/legacy/legacy_parts.h"

#include "platform/engine/engine.h"
#include "platform/physics/effector.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace hf::assets::legacy {

// kit_root has to supply the Rigidbody2D, since it is used here without a check. The hinge anchor
// at the origin is what makes the local origin the grip.
GameObject* held_root(const std::string& name, GameObject* parent, float mass, Vec2 size, Vec2 centre) {
  GameObject* root = kit_root(name, parent, mass);
  root->get_component<Rigidbody2D>()->set_angular_drag(0.5f);
  auto* box = root->add_component<BoxCollider2D>();
  box->set_size(size);
  box->set_offset(centre);
  root->add_component<HingeJoint2D>()->set_anchor({0, 0});
  return root;
}

// With no hinge on the root, mount() only places it at the hand and connects nothing.
GameObject* free_disc(const std::string& name, GameObject* parent, float mass, float radius, float drag) {
  GameObject* root = kit_root(name, parent, mass);
  root->get_component<Rigidbody2D>()->set_linear_drag(drag);
  root->add_component<CircleCollider2D>()->set_radius(radius);
  return root;
}

// A null from make is kept in its slot, so the result always has n entries and entry i comes from
// make(i). A count of zero or less gives an empty list.
std::vector<Ref<GameObject>> pool(int n, const std::function<GameObject*(int)>& make) {
  std::vector<Ref<GameObject>> out;
  for (int i = 0; i < n; ++i) {
    GameObject* o = make(i);
    if (o) o->set_active(false);
    out.emplace_back(o);
  }
  return out;
}

// The first list is taken by value, so the caller's own stays as it was. Both lists then refer to
// the same objects, not to copies of them.
std::vector<Ref<GameObject>> joined(std::vector<Ref<GameObject>> a, const std::vector<Ref<GameObject>>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

SpriteRenderer* indicator(GameObject* root, Vec2 at, float size) {
  SpriteRenderer* s = add_sprite(root, "Ready", at, {size, size}, Color::white(), kKitSorting + 1);
  s->shape = SpriteShape::Circle;
  return s;
}

ParticleSystem* steady_trail(GameObject* o, Color c, float rate, float speed, float size) {
  auto* ps = o->add_component<ParticleSystem>();
  ParticleConfig& k = ps->config;
  k.start_color = c;
  k.rate_over_time = rate;
  // Speeds start at a quarter of the maximum: the wand's 0.8 gives particles of 0.2 to 0.8 m/s.
  k.start_speed_min = speed * 0.25f;
  k.start_speed_max = speed;
  k.start_lifetime_min = 0.2f;
  k.start_lifetime_max = 0.5f;
  k.start_size_min = size * 0.45f;
  k.start_size_max = size;
  k.color_over_lifetime = true;
  // Fades to the same colour at zero alpha, so the hue does not shift on the way out.
  k.color_end = c.with_alpha(0);
  k.sorting_order = kEffectSorting;
  return ps;
}

// The collider is a trigger, so it marks the reach without blocking bodies. The out pointer is
// written unconditionally and must not be null.
PointEffector2D* knock_back(GameObject* o, CircleCollider2D** reach) {
  auto* c = o->add_component<CircleCollider2D>();
  c->set_trigger(true);
  auto* e = o->add_component<PointEffector2D>();
  *reach = c;
  return e;
}

// Asks for the template before instantiating, so an unregistered name gives null and callers have
// to allow for it.
GameObject* instance(const char* name, GameObject* parent) {
  Engine& e = engine();
  if (!e.has_template(name)) return nullptr;
  GameObject* o = e.instantiate(name, {}, 0, parent);
  if (o) o->set_active(false);
  return o;
}

GameObject* waiting_blast(GameObject* parent, const std::string& name, const BlastTuning& t) {
  GameObject* b = build_blast_template(parent, name, t);
  if (b) b->set_active(false);
  return b;
}

GameObject* waiting_bomb(const char* name, GameObject* parent) {
  GameObject* b = instance(name, parent);
  if (b)
    if (auto* sp = b->get_component<SpriteRenderer>()) sp->set_enabled(false);
  return b;
}

}  // namespace hf::assets::legacy
