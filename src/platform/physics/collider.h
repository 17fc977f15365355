// Colliders: the shapes of bodies. A collider belongs to the nearest body on its object or
// above it; without one it becomes a static body of its own. Sizes follow the object's scale.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/physics/types.h"

class b2Body;
class b2Fixture;

namespace hf {

class PhysicsWorld;

namespace detail {
struct ShapeFrame;
class ShapeSink;

// The collider's state inside the world.
struct ColliderLink {
  PhysicsWorld* world = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // the body it is part of, or null
  b2Body* own = nullptr;             // its own static body when it has no rigid body
  std::vector<b2Fixture*> fixtures;
  int index = -1;                    // slot in the world's static list (own body only)
  bool pending = false;              // (re)build waiting for the world
  bool drop_deferred = false;
  uint64_t seen_stamp = 0;
  int layer = 0;                     // object layer the filter last saw
  // Placement in the body the fixtures were built for.
  Vec2 scale;
  float angle = 0;  // radians, relative to the body
  Vec2 origin;      // object origin in the body's frame
};

// Gives Derived a clone() that copies it.
template <class Derived, class Base>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};
}  // namespace detail

class Collider2D : public Component {
 public:
  Collider2D();
  Collider2D(const Collider2D& o);
  ~Collider2D() override;

  // A trigger reports overlaps (on_trigger_*) and pushes nothing.
  bool is_trigger() const { return trigger_; }
  void set_trigger(bool t);
  float friction() const { return friction_; }
  void set_friction(float f);
  float bounciness() const { return bounciness_; }
  void set_bounciness(float b);
  // Shape centre in the object's local space (scaled with it).
  Vec2 offset() const { return offset_; }
  void set_offset(Vec2 o);
  // Kilograms per square metre; only the share of each collider in its body's mass matters.
  float density() const { return density_; }
  void set_density(float d);

  // The Rigidbody2D on this object or the nearest parent, or null.
  Rigidbody2D* attached_rigidbody() const;
  // World box around the shape as it stands now.
  Bounds2D bounds() const;
  // Creation order, used to order contact reports.
  uint64_t serial() const { return serial_; }

  void on_enable() override;
  void on_disable() override;

  // Emits the shape, in the object's unscaled local space, through the frame into the sink.
  virtual void build_shapes(const detail::ShapeFrame& frame, detail::ShapeSink& sink) const = 0;

 protected:
  // Subclasses call this when their size or points change.
  void shape_changed();

 private:
  friend class PhysicsWorld;
  void set_material(float& field, float v, void (b2Fixture::*apply)(float));
  bool trigger_ = false;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  float density_ = 1;
  Vec2 offset_;
  uint64_t serial_;
  detail::Fresh<detail::ColliderLink> link_;
};

class BoxCollider2D final : public detail::Cloneable<BoxCollider2D, Collider2D> {
 public:
  Vec2 size() const { return size_; }
  void set_size(Vec2 s);
  // Rounds the corners outward by this many metres.
  float edge_radius() const { return edge_radius_; }
  void set_edge_radius(float r);
  void build_shapes(const detail::ShapeFrame& frame, detail::ShapeSink& sink) const override;

 private:
  Vec2 size_{1, 1};
  float edge_radius_ = 0;
};

class CircleCollider2D final : public detail::Cloneable<CircleCollider2D, Collider2D> {
 public:
  float radius() const { return radius_; }
  void set_radius(float r);
  void build_shapes(const detail::ShapeFrame& frame, detail::ShapeSink& sink) const override;

 private:
  float radius_ = 0.5f;
};

// A vertical capsule: size.x is its width (twice the end radius), size.y its full height.
class CapsuleCollider2D final : public detail::Cloneable<CapsuleCollider2D, Collider2D> {
 public:
  Vec2 size() const { return size_; }
  void set_size(Vec2 s);
  void build_shapes(const detail::ShapeFrame& frame, detail::ShapeSink& sink) const override;

 private:
  Vec2 size_{0.5f, 1};
};

// A closed polygon in local space; concave outlines are split into convex pieces.
class PolygonCollider2D final : public detail::Cloneable<PolygonCollider2D, Collider2D> {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void set_points(std::vector<Vec2> points);
  void build_shapes(const detail::ShapeFrame& frame, detail::ShapeSink& sink) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// An open chain of two-sided segments.
class EdgeCollider2D final : public detail::Cloneable<EdgeCollider2D, Collider2D> {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void set_points(std::vector<Vec2> points);
  void build_shapes(const detail::ShapeFrame& frame, detail::ShapeSink& sink) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace hf
