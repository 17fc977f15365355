// Shape building shared by every collider: maps a collider's local outline into its body's
// frame and hands Box2D only shapes it accepts.
#pragma once

#include <box2d/box2d.h>

#include "platform/engine/math.h"

namespace hf::detail {

// Degenerate sizes (0, NaN, infinite) are raised to this many metres; physics never receives
// a shape thinner than that.
inline constexpr float kMinExtent = 0.01f;
inline constexpr float kMaxExtent = 1e4f;

// A scale factor made safe for shape building: finite, at least 0.001 and at most 10000 in
// size, sign kept (a negative scale mirrors).
float sane_scale(float s);
// A length made safe: finite and within [min, kMaxExtent].
float sane_length(float v, float min);

// Maps the collider's object space (before its scale) into the body frame.
struct ShapeFrame {
  Vec2 scale{1, 1};
  float c = 1, s = 0;  // rotation of the object in the body frame
  Vec2 origin;         // object origin in the body frame

  static ShapeFrame make(Vec2 scale, float angle_radians, Vec2 origin);
  // A point in object space.
  b2Vec2 map(Vec2 p) const { return place({p.x * scale.x, p.y * scale.y}); }
  // A point already scaled.
  b2Vec2 place(Vec2 q) const { return {origin.x + c * q.x - s * q.y, origin.y + s * q.x + c * q.y}; }
  float max_scale() const;
};

class ShapeSink {
 public:
  virtual ~ShapeSink() = default;
  virtual void add(const b2Shape& shape) = 0;
};

void add_circle(ShapeSink& sink, b2Vec2 center, float radius);
// Any simple outline (convex or not, either winding); split into convex pieces as needed.
void add_polygon(ShapeSink& sink, const b2Vec2* points, int count, float radius = b2_polygonRadius);
// Two-sided segments between consecutive points.
void add_segments(ShapeSink& sink, const b2Vec2* points, int count);
// A stadium around the segment a-b: one rounded polygon, so that Box2D keeps one proxy and
// one contact for it where a box and two circles would cost three of each.
void add_capsule(ShapeSink& sink, b2Vec2 a, b2Vec2 b, float radius);

// A polygon grown by more than Box2D's skin (a capsule, a box with rounded edges) collides as
// a whole in Box2D, but Box2D's mass, point test and ray cast see only its core polygon.
// These see the whole shape, and are Box2D's own for every other shape.
bool rounded(const b2Shape& s);
void shape_mass(const b2Shape& s, float density, b2MassData* out);
bool shape_contains(const b2Shape& s, const b2Transform& xf, b2Vec2 p);
bool shape_ray_cast(const b2Shape& s, int child, const b2Transform& xf, const b2RayCastInput& in,
                    b2RayCastOutput* out);

}  // namespace hf::detail
