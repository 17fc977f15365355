/*
 * Turns circles, outlines, segment chains and capsules into Box2D shapes and hands each one to a
 * ShapeSink, repairing or replacing sizes and outlines that Box2D would reject. An outline is
 * cleaned, turned counter-clockwise, and then tried whole, as triangles, as its convex hull and
 * finally as a box, stopping at the first form that works. The second half computes mass,
 * containment and ray hits for polygons with a large radius, treating them as a core plus a band
 * of that radius. Nothing here keeps state between calls; shapes are built on the stack and passed
 * on at once.
 */
#include "platform/physics/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

namespace hf::detail {

namespace {

// Points closer than this are one point (Box2D itself merges at half of it).
constexpr float kWeld = b2_linearSlop;
// Smallest area of a polygon piece, square metres.
constexpr float kMinArea = kMinExtent * kMinExtent * 0.1f;
constexpr float kMinScale = 1e-3f;
constexpr float kMaxScale = 1e4f;

using Tri = std::array<b2Vec2, 3>;

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a.
// For (0,0), (1,0), (0,1) it is 1; swapping the last two gives -1.
float turn(b2Vec2 o, b2Vec2 a, b2Vec2 b) { return b2Cross(a - o, b - o); }

// Shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one, 0 for an
// empty one.
float signed_area(const std::vector<b2Vec2>& p) {
  float a = 0;
  for (size_t i = 0; i < p.size(); ++i) a += b2Cross(p[i], p[(i + 1) % p.size()]);
  return a * 0.5f;
}

// Drops repeated points and points lying on the line between their neighbours.
void clean(std::vector<b2Vec2>& p) {
  std::vector<b2Vec2> q;
  for (const b2Vec2& v : p)
    if (q.empty() || b2DistanceSquared(v, q.back()) > kWeld * kWeld) q.push_back(v);
  while (q.size() > 1 && b2DistanceSquared(q.front(), q.back()) <= kWeld * kWeld) q.pop_back();
  // Dropping a point gives its neighbours a new line to be tested against, so passes repeat until
  // one removes nothing or fewer than three points remain.
  for (bool changed = true; changed && q.size() >= 3;) {
    changed = false;
    for (size_t i = 0; i < q.size() && q.size() >= 3; ++i) {
      const b2Vec2& a = q[(i + q.size() - 1) % q.size()];
      const b2Vec2& c = q[(i + 1) % q.size()];
      // The cross product is base times height, so this asks whether q[i] is within kWeld of the
      // line a-c without dividing. A spike whose neighbours coincide gives 0 <= 0 and goes too.
      if (std::fabs(turn(a, q[i], c)) <= kWeld * (c - a).Length()) {
        q.erase(q.begin() + static_cast<long>(i));
        changed = true;
      }
    }
  }
  p = std::move(q);
}

// Emits a convex counter-clockwise piece when Box2D will take it as it is.
bool emit_checked(ShapeSink& sink, const b2Vec2* p, int n, float radius) {
  if (n < 3 || n > b2_maxPolygonVertices) return false;
  float area = 0;
  for (int i = 0; i < n; ++i) {
    // A right turn or a straight corner rejects the outline, which also turns away clockwise
    // input.
    if (turn(p[i], p[(i + 1) % n], p[(i + 2) % n]) <= 0) return false;
    for (int j = i + 1; j < n; ++j)
      if (b2DistanceSquared(p[i], p[j]) <= kWeld * kWeld) return false;
    area += b2Cross(p[i], p[(i + 1) % n]);
  }
  if (area * 0.5f < kMinArea) return false;
  b2PolygonShape s;
  s.Set(p, n);
  s.m_radius = radius;
  // The shape is a local, so the sink must have finished with it or cloned it by the time add
  // returns.
  sink.add(s);
  return true;
}

// Expects a counter-clockwise triangle. Points on the border count as inside, so a vertex merely
// touching a candidate ear blocks it.
bool in_triangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
  return turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
}

// Ear clipping of a simple counter-clockwise outline.
bool triangulate(const std::vector<b2Vec2>& p, std::vector<Tri>& out) {
  // Holds the indices of the corners not yet cut off. Each cut removes one, so n points give n - 2
  // triangles (5 give 3); the caller guarantees at least three.
  std::vector<int> v(p.size());
  std::iota(v.begin(), v.end(), 0);
  while (v.size() > 3) {
    bool cut = false;
    for (size_t i = 0; i < v.size() && !cut; ++i) {
      int ia = v[(i + v.size() - 1) % v.size()], ib = v[i], ic = v[(i + 1) % v.size()];
      if (turn(p[ia], p[ib], p[ic]) <= 0) continue;
      bool blocked = false;
      for (int k : v)
        if (k != ia && k != ib && k != ic && in_triangle(p[k], p[ia], p[ib], p[ic])) {
          blocked = true;
          break;
        }
      if (blocked) continue;
      out.push_back({p[ia], p[ib], p[ic]});
      v.erase(v.begin() + static_cast<long>(i));
      cut = true;
    }
    // A full round without an ear means that the outline crosses itself or is degenerate. The
    // triangles found so far stay in out, and the caller discards them.
    if (!cut) return false;
  }
  out.push_back({p[v[0]], p[v[1]], p[v[2]]});
  return true;
}

// Monotone chain over points sorted by x, then y: the first pass builds the lower side, the second
// the upper, giving a counter-clockwise hull. Fewer than three points come back as they are.
std::vector<b2Vec2> convex_hull(std::vector<b2Vec2> p) {
  std::sort(p.begin(), p.end(), [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (p.size() < 3) return p;
  std::vector<b2Vec2> h(2 * p.size());
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && turn(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // The last sorted point is already on the hull, so the way back starts one before it; t keeps
  // this pass from popping the finished lower side.
  for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
    while (k >= t && turn(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // The second pass ends on the starting point again, so that repeat is cut off.
  h.resize(k - 1);
  return h;
}

// Emits the pieces of a counter-clockwise outline; false when nothing usable came out.
bool emit_outline(ShapeSink& sink, const std::vector<b2Vec2>& p, float radius) {
  if (p.size() < 3) return false;
  if (emit_checked(sink, p.data(), static_cast<int>(p.size()), radius)) return true;
  std::vector<Tri> tris;
  if (!triangulate(p, tris)) return false;
  bool any = false;
  // Slivers are dropped and the other triangles kept. A false result means that the sink received
  // nothing, so add_polygon can try its next form without doubling shapes.
  for (const Tri& t : tris) any |= emit_checked(sink, t.data(), 3, radius);
  return any;
}

}  // namespace

// Zero becomes 0.001, -0.0002 becomes -0.001 and infinity becomes 10000. NaN is caught first
// because it would pass through the clamp.
float sane_scale(float s) {
  if (std::isnan(s)) return kMinScale;
  return std::copysign(std::clamp(std::fabs(s), kMinScale, kMaxScale), s);
}

float sane_length(float v, float min) {
  if (std::isnan(v)) return min;
  return std::clamp(v, min, kMaxExtent);
}

ShapeFrame ShapeFrame::make(Vec2 scale, float angle, Vec2 origin) {
  ShapeFrame f;
  f.scale = scale;
  f.c = std::cos(angle);
  f.s = std::sin(angle);
  f.origin = origin;
  return f;
}

float ShapeFrame::max_scale() const { return std::max(std::fabs(scale.x), std::fabs(scale.y)); }

void add_circle(ShapeSink& sink, b2Vec2 center, float radius) {
  if (!center.IsValid()) return;
  b2CircleShape s;
  s.m_p = center;
  s.m_radius = sane_length(std::fabs(radius), kMinExtent * 0.5f);
  sink.add(s);
}

void add_polygon(ShapeSink& sink, const b2Vec2* in, int count, float radius) {
  std::vector<b2Vec2> p;
  for (int i = 0; i < count; ++i)
    if (in[i].IsValid()) p.push_back(in[i]);
  // The outline is cleaned in a copy; the hull and the last-resort box start from all the valid
  // input points.
  std::vector<b2Vec2> outline = p;
  clean(outline);
  // A mirroring scale flips the winding, and the steps below expect counter-clockwise order.
  if (signed_area(outline) < 0) std::reverse(outline.begin(), outline.end());
  if (emit_outline(sink, outline, radius)) return;
  // Self-crossing or degenerate: its convex hull, or at least a tiny box where it was.
  std::vector<b2Vec2> hull = convex_hull(p);
  clean(hull);
  if (emit_outline(sink, hull, radius)) return;
  b2Vec2 lo(0, 0), hi(0, 0);
  if (!p.empty()) {
    lo = hi = p[0];
    for (const b2Vec2& v : p) {
      lo = b2Min(lo, v);
      hi = b2Max(hi, v);
    }
  }
  float half = kMinExtent * 0.5f;
  b2PolygonShape box;
  // Points spanning 2 m in x and nothing in y give half sizes of 1 and 0.005. Without one valid
  // point, the box sits at the body's origin.
  box.SetAsBox(std::max(half, (hi.x - lo.x) * 0.5f), std::max(half, (hi.y - lo.y) * 0.5f), 0.5f * (lo + hi), 0);
  box.m_radius = radius;
  sink.add(box);
}

void add_segments(ShapeSink& sink, const b2Vec2* p, int count) {
  for (int i = 0; i + 1 < count; ++i) {
    // A bad point removes both segments that touch it and leaves a gap; the points around it are
    // not joined.
    if (!p[i].IsValid() || !p[i + 1].IsValid() || b2DistanceSquared(p[i], p[i + 1]) <= kWeld * kWeld) continue;
    b2EdgeShape e;
    e.SetTwoSided(p[i], p[i + 1]);
    sink.add(e);
  }
}

void add_capsule(ShapeSink& sink, b2Vec2 a, b2Vec2 b, float radius) {
  if (!a.IsValid() || !b.IsValid()) return;
  float r = sane_length(std::fabs(radius), kMinExtent * 0.5f);
  b2Vec2 u = b - a;
  // Normalize returns the old length and makes u a unit vector. Ends that nearly coincide give no
  // usable direction, so a circle stands in.
  if (u.Normalize() <= kWeld) {
    add_circle(sink, 0.5f * (a + b), r);
    return;
  }
  // The core is a thin box reaching half its width past each end, so that the grown shape
  // has the capsule's exact length and width.
  const float w = kMinExtent * 0.5f;
  b2Vec2 n(-u.y, u.x);
  b2Vec2 lo = a - w * u, hi = b + w * u;
  b2Vec2 core[4] = {lo - w * n, lo + w * n, hi + w * n, hi - w * n};
  // With r = 0.5 the core reaches 0.005 from the axis and the radius adds 0.495. The corners are
  // listed clockwise; add_polygon reverses them.
  add_polygon(sink, core, 4, std::max(r - w, b2_polygonRadius));
}

bool rounded(const b2Shape& s) { return s.GetType() == b2Shape::e_polygon && s.m_radius > b2_polygonRadius; }

void shape_mass(const b2Shape& s, float density, b2MassData* out) {
  s.ComputeMass(out, density);
  if (!rounded(s)) return;
  // The core, a rectangle outside each edge and a circular sector at each corner.
  const auto& p = static_cast<const b2PolygonShape&>(s);
  const float r = p.m_radius;
  float mass = out->mass, inertia = out->I;
  b2Vec2 moment = out->mass * out->center;
  auto add = [&](float m, b2Vec2 c, float i_about_c) {
    mass += m;
    moment += m * c;
    // Box2D gives inertia about the shape's origin, so each part's own inertia is moved there by
    // the parallel axis theorem before it is summed.
    inertia += i_about_c + m * b2Dot(c, c);
  };
  for (int i = 0; i < p.m_count; ++i) {
    b2Vec2 v0 = p.m_vertices[i], v1 = p.m_vertices[(i + 1) % p.m_count];
    b2Vec2 n = p.m_normals[i], before = p.m_normals[(i + p.m_count - 1) % p.m_count];
    float len = (v1 - v0).Length();
    float m = density * len * r;
    add(m, 0.5f * (v0 + v1) + 0.5f * r * n, m * (len * len + r * r) / 12.0f);
    // The sector spans the angle between neighbouring edge normals. Around a square these are four
    // quarters: a 1 by 1 core with r = 0.5 and density 1 weighs 1 + 2 + 0.785 = 3.785.
    float angle = std::atan2(b2Cross(before, n), b2Dot(before, n));
    if (angle <= 0) continue;
    b2Vec2 mid = before + n;
    mid.Normalize();
    float ms = density * 0.5f * r * r * angle;
    float d = 4.0f * r * std::sin(0.5f * angle) / (3.0f * angle);  // centroid from the corner
    add(ms, v0 + d * mid, ms * (0.5f * r * r - d * d));
  }
  out->mass = mass;
  out->center = mass > 0 ? (1.0f / mass) * moment : b2Vec2_zero;
  out->I = inertia;
}

namespace {

// Distance from p to the core polygon, 0 inside it.
float core_distance(const b2PolygonShape& s, b2Vec2 p) {
  bool inside = true;
  float best = b2_maxFloat;
  for (int i = 0; i < s.m_count; ++i) {
    b2Vec2 a = s.m_vertices[i], b = s.m_vertices[(i + 1) % s.m_count];
    // A point in front of just one edge is outside; the distance to the nearest edge then counts.
    if (b2Dot(s.m_normals[i], p - a) > 0) inside = false;
    b2Vec2 e = b - a;
    float t = std::clamp(b2Dot(p - a, e) / std::max(b2Dot(e, e), b2_epsilon), 0.0f, 1.0f);
    best = std::min(best, b2Distance(p, a + t * e));
  }
  return inside ? 0 : best;
}

}  // namespace

bool shape_contains(const b2Shape& s, const b2Transform& xf, b2Vec2 p) {
  if (!rounded(s)) return s.TestPoint(xf, p);
  const auto& poly = static_cast<const b2PolygonShape&>(s);
  return core_distance(poly, b2MulT(xf, p)) <= poly.m_radius;
}

bool shape_ray_cast(const b2Shape& s, int child, const b2Transform& xf, const b2RayCastInput& in,
                    b2RayCastOutput* out) {
  if (!rounded(s)) return s.RayCast(out, in, xf, child);
  // The grown shape is the core, a rectangle outside each edge and a circle at each corner;
  // a ray from outside enters it through an offset edge or a corner circle.
  const auto& poly = static_cast<const b2PolygonShape&>(s);
  const float r = poly.m_radius;
  // The ray is taken into the shape's own frame. d keeps its full length, so t is directly the
  // fraction Box2D expects.
  b2Vec2 p1 = b2MulT(xf, in.p1), d = b2MulT(xf.q, in.p2 - in.p1);
  float best = in.maxFraction;
  b2Vec2 normal;
  bool hit = false;
  for (int i = 0; i < poly.m_count; ++i) {
    b2Vec2 a = poly.m_vertices[i], b = poly.m_vertices[(i + 1) % poly.m_count];
    b2Vec2 n = poly.m_normals[i];
    float toward = b2Dot(n, d);
    if (toward < 0) {
      // Where the ray meets the edge's line pushed out by r. The next test compares against the
      // squared edge length, which avoids normalizing e.
      float t = b2Dot(n, a + r * n - p1) / toward;
      b2Vec2 e = b - a;
      float along = b2Dot(p1 + t * d - a, e);
      if (t >= 0 && t <= best && along >= 0 && along <= b2Dot(e, e)) {
        best = t;
        normal = n;
        hit = true;
      }
    }
    // The corner circle: |p1 + t d - a| = r, the nearer root.
    b2Vec2 m = p1 - a;
    float qa = b2Dot(d, d), qb = b2Dot(m, d), qc = b2Dot(m, m) - r * r;
    float disc = qb * qb - qa * qc;
    // Skips a ray without length, one that misses the circle and one that starts within it.
    if (qa <= b2_epsilon || disc < 0 || qc < 0) continue;
    float t = (-qb - std::sqrt(disc)) / qa;
    if (t >= 0 && t <= best) {
      best = t;
      normal = m + t * d;
      normal.Normalize();
      hit = true;
    }
  }
  if (!hit) return false;
  out->fraction = best;
  out->normal = b2Mul(xf.q, normal);
  return true;
}

}  // namespace hf::detail
