/*
 * Keeps the settings of colliders and has the physics world turn them into Box2D fixtures.
 * Enabling registers a collider with the active world; disabling or destroying it removes it from
 * the world held in link_. Changes of size, points or offset make the world take the collider in
 * again, while trigger, friction, bounciness and density go straight to the existing fixtures. The
 * subclasses' build_shapes() emits geometry through a frame into a sink, which bounds() also uses
 * to measure a shape without fixtures.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/physics/shapes.h"
#include "platform/physics/world.h"

namespace hf {

namespace {

uint64_t g_serial = 0;

// A size from game code: finite and not negative.
float sane_size(float v) { return finite(v) ? std::fabs(v) : 0.0f; }

// Merges the boxes of the shapes it is given. They arrive already placed by the frame, so an
// identity transform is enough; any stays false when nothing was emitted.
struct BoundsSink final : detail::ShapeSink {
  b2AABB box;
  bool any = false;
  void add(const b2Shape& s) override {
    b2Transform id(b2Vec2_zero, b2Rot(0));
    for (int i = 0; i < s.GetChildCount(); ++i) {
      b2AABB a;
      s.ComputeAABB(&a, id, i);
      if (any) box.Combine(a);
      else box = a;
      any = true;
    }
  }
};

// Outline points moved by the offset and mapped into the body frame.
std::vector<b2Vec2> placed(const std::vector<Vec2>& points, Vec2 offset, const detail::ShapeFrame& f) {
  std::vector<b2Vec2> p;
  p.reserve(points.size());
  for (Vec2 v : points) p.push_back(f.map(v + offset));
  return p;
}

}  // namespace

Collider2D::Collider2D() : serial_(++g_serial) {}

// The copy takes a new serial, because contact pairs are sorted by it, and link_ is left out so
// that the copy starts unlinked instead of sharing the source's fixtures.
Collider2D::Collider2D(const Collider2D& o)
    : Component(o),
      trigger_(o.trigger_),
      friction_(o.friction_),
      bounciness_(o.bounciness_),
      density_(o.density_),
      offset_(o.offset_),
      serial_(++g_serial) {}

Collider2D::~Collider2D() {
  if (link_.world) link_.world->remove_collider(*this, false);
}

void Collider2D::on_enable() { PhysicsWorld::active().add_collider(*this); }

void Collider2D::on_disable() {
  if (link_.world) link_.world->remove_collider(*this);
}

void Collider2D::shape_changed() {
  if (link_.world) link_.world->add_collider(*this);
}

void Collider2D::set_trigger(bool t) {
  if (trigger_ == t) return;
  trigger_ = t;
  for (b2Fixture* f : link_.fixtures) {
    f->SetSensor(t);
    // Triggers carry no mass.
    f->SetDensity(t ? 0 : density_);
  }
  // Box2D keeps a body's mass until it is recomputed, so new fixture densities alone would not
  // change it.
  if (link_.rigidbody && link_.world) link_.world->apply_mass(*link_.rigidbody);
}

void Collider2D::set_friction(float f) { set_material(friction_, f, &b2Fixture::SetFriction); }

void Collider2D::set_bounciness(float b) { set_material(bounciness_, b, &b2Fixture::SetRestitution); }

void Collider2D::set_material(float& field, float v, void (b2Fixture::*apply)(float)) {
  if (!finite(v)) return;
  field = std::max(0.0f, v);
  for (b2Fixture* x : link_.fixtures) {
    (x->*apply)(field);
    // Box2D contacts hold the friction and restitution mixed when they were created, so existing
    // ones need a reset to see the new value.
    PhysicsWorld::reset_materials(x);
  }
}

void Collider2D::set_offset(Vec2 o) {
  if (!finite(o)) return;
  offset_ = o;
  shape_changed();
}

void Collider2D::set_density(float d) {
  if (!finite(d)) return;
  density_ = std::max(0.0f, d);
  // A trigger's fixtures stay at density 0; the stored value reaches them once set_trigger(false)
  // runs.
  if (trigger_) return;
  for (b2Fixture* f : link_.fixtures) f->SetDensity(density_);
  if (link_.rigidbody && link_.world) link_.world->apply_mass(*link_.rigidbody);
}

// In a world the link answers. Otherwise the search climbs from this object through its parents,
// passing over bodies that wait to be destroyed.
Rigidbody2D* Collider2D::attached_rigidbody() const {
  if (link_.world) return link_.rigidbody;
  for (const GameObject* o = game_object(); o; o = o->parent_object())
    if (auto* rb = o->get_component<Rigidbody2D>(); rb && !rb->destroy_pending()) return rb;
  return nullptr;
}

// Live fixtures are measured at their body's current transform. If no shape results either way,
// the box has zero size and sits at the object's position, or at the origin without an object.
Bounds2D Collider2D::bounds() const {
  BoundsSink sink;
  if (!link_.fixtures.empty()) {
    for (b2Fixture* f : link_.fixtures)
      for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
        b2AABB a;
        f->GetShape()->ComputeAABB(&a, f->GetBody()->GetTransform(), i);
        if (sink.any) sink.box.Combine(a);
        else sink.box = a;
        sink.any = true;
      }
  } else if (game_object()) {
    // Not in a world yet: the shape where the transform puts it.
    const Transform& t = transform();
    Vec3 s = t.lossy_scale();
    Vec2 origin = t.position2();
    float angle = t.world_rotation_raw() * kDeg2Rad;
    if (finite(origin) && finite(angle))
      build_shapes(detail::ShapeFrame::make({detail::sane_scale(s.x), detail::sane_scale(s.y)}, angle, origin), sink);
  }
  if (!sink.any) {
    Vec2 p = game_object() ? transform().position2() : Vec2{};
    return {p, p};
  }
  return {to_vec(sink.box.lowerBound), to_vec(sink.box.upperBound)};
}

// ---- shapes -----------------------------------------------------------------------

void BoxCollider2D::set_size(Vec2 s) {
  size_ = {sane_size(s.x), sane_size(s.y)};
  shape_changed();
}

void BoxCollider2D::set_edge_radius(float r) {
  edge_radius_ = sane_size(r);
  shape_changed();
}

void BoxCollider2D::build_shapes(const detail::ShapeFrame& f, detail::ShapeSink& sink) const {
  Vec2 o = offset(), h = size_ * 0.5f;
  b2Vec2 corners[4] = {f.map(o + Vec2{-h.x, -h.y}), f.map(o + Vec2{h.x, -h.y}), f.map(o + Vec2{h.x, h.y}),
                       f.map(o + Vec2{-h.x, h.y})};
  detail::add_polygon(sink, corners, 4, b2_polygonRadius + edge_radius_);
}

void CircleCollider2D::set_radius(float r) {
  radius_ = sane_size(r);
  shape_changed();
}

void CircleCollider2D::build_shapes(const detail::ShapeFrame& f, detail::ShapeSink& sink) const {
  detail::add_circle(sink, f.map(offset()), radius_ * f.max_scale());
}

void CapsuleCollider2D::set_size(Vec2 s) {
  size_ = {sane_size(s.x), sane_size(s.y)};
  shape_changed();
}

void CapsuleCollider2D::build_shapes(const detail::ShapeFrame& f, detail::ShapeSink& sink) const {
  // Width and height are scaled before the radius is taken, so the ends stay round under uneven
  // scale. The default 0.5 by 1 at scale 1 gives r = 0.25 and half_side = 0.25, hence end centres
  // 0.25 above and below the middle. At scale (2, 1) r is 0.5 and half_side 0, so a single circle
  // is emitted.
  float w = size_.x * std::fabs(f.scale.x), h = size_.y * std::fabs(f.scale.y);
  float r = std::max(w * 0.5f, detail::kMinExtent * 0.5f);
  float half_side = h * 0.5f - r;  // half the straight part
  Vec2 c{offset().x * f.scale.x, offset().y * f.scale.y};
  if (half_side <= detail::kMinExtent * 0.5f) {
    detail::add_circle(sink, f.place(c), r);
    return;
  }
  detail::add_capsule(sink, f.place(c + Vec2{0, -half_side}), f.place(c + Vec2{0, half_side}), r);
}

void PolygonCollider2D::set_points(std::vector<Vec2> points) {
  points_ = std::move(points);
  shape_changed();
}

void PolygonCollider2D::build_shapes(const detail::ShapeFrame& f, detail::ShapeSink& sink) const {
  std::vector<b2Vec2> p = placed(points_, offset(), f);
  detail::add_polygon(sink, p.data(), static_cast<int>(p.size()));
}

void EdgeCollider2D::set_points(std::vector<Vec2> points) {
  points_ = std::move(points);
  shape_changed();
}

void EdgeCollider2D::build_shapes(const detail::ShapeFrame& f, detail::ShapeSink& sink) const {
  std::vector<b2Vec2> p = placed(points_, offset(), f);
  detail::add_segments(sink, p.data(), static_cast<int>(p.size()));
}

}  // namespace hf
