/*
 * Turns a shape description into geometry: an outline of points, triangles that index into that
 * outline, and a bounding box. The functions keep no state and replace whatever the output vectors
 * held. Outlines run counter-clockwise, and the ear clipping relies on that direction to tell
 * convex corners from reflex ones, so it checks the winding again for polygons handed to it
 * directly.
 */
#include "platform/render/shape.h"

#include <algorithm>
#include <cmath>

namespace hf {

namespace {
// Appends segments + 1 points, both ends included: 0 to 90 degrees in 2 segments gives 0, 45 and
// 90. segments must be above zero, as it is the divisor.
void arc(Vec2 centre, Vec2 radius, float from_deg, float to_deg, int segments, std::vector<Vec2>& out) {
  for (int i = 0; i <= segments; ++i) {
    float a = (from_deg + (to_deg - from_deg) * i / segments) * kDeg2Rad;
    out.push_back({centre.x + radius.x * std::cos(a), centre.y + radius.y * std::sin(a)});
  }
}

// Shoelace sum: positive for counter-clockwise points, negative for clockwise. The modulo closes
// the last edge.
float signed_area(const std::vector<Vec2>& p) {
  float s = 0;
  for (size_t i = 0, n = p.size(); i < n; ++i) s += cross(p[i], p[(i + 1) % n]);
  return s * 0.5f;
}

// Expects a, b, c counter-clockwise. Points on an edge count as inside, so a vertex touching a
// candidate ear blocks it.
bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}
}  // namespace

void shape_outline(const ShapeSpec& s, int segments_per_turn, std::vector<Vec2>& out) {
  out.clear();
  float hx = std::fabs(s.size.x) * 0.5f, hy = std::fabs(s.size.y) * 0.5f;
  int quarter = std::max(2, segments_per_turn / 4);
  switch (s.shape) {
    case SpriteShape::Box:
      out = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
      break;
    case SpriteShape::RoundedBox: {
      // The radius stops at half the shorter side so that opposite corners cannot cross: a 2 by 1
      // box asking for 0.8 gets 0.5. A radius near zero becomes a plain box instead of piles of
      // equal points.
      float r = std::clamp(s.corner_radius, 0.0f, std::min(hx, hy));
      if (r <= 1e-6f) {
        out = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
        break;
      }
      // Only the corners are cut; the straight sides appear where one arc's end joins the next
      // arc's start.
      arc({hx - r, -hy + r}, {r, r}, -90, 0, quarter, out);
      arc({hx - r, hy - r}, {r, r}, 0, 90, quarter, out);
      arc({-hx + r, hy - r}, {r, r}, 90, 180, quarter, out);
      arc({-hx + r, -hy + r}, {r, r}, 180, 270, quarter, out);
      break;
    }
    case SpriteShape::Circle:
      arc({0, 0}, {hx, hy}, 0, 360, std::max(8, segments_per_turn), out);
      out.pop_back();  // the last point repeats the first
      break;
    case SpriteShape::Capsule: {
      // Vertical: round ends of radius half the width; a capsule shorter than it is wide is a circle.
      float r = hx;
      // Half the length of the straight sides: a 1 by 3 capsule has radius 0.5 and straight 1, so
      // its ends are centred at y -1 and 1.
      float straight = std::max(0.0f, hy - r);
      float ry = std::min(r, hy);
      arc({0, -straight}, {r, ry}, 180, 360, quarter * 2, out);
      arc({0, straight}, {r, ry}, 0, 180, quarter * 2, out);
      break;
    }
    case SpriteShape::Polygon:
      if (s.points) out = *s.points;
      if (out.size() >= 3 && signed_area(out) < 0) std::reverse(out.begin(), out.end());
      break;
  }
}

void triangulate(const std::vector<Vec2>& poly, std::vector<int>& out) {
  out.clear();
  const int n = static_cast<int>(poly.size());
  if (n < 3) return;
  // Ear clipping on a counter-clockwise polygon; plenty for the few dozen points a shape has.
  std::vector<int> idx(n);
  for (int i = 0; i < n; ++i) idx[i] = i;
  // Reverses the indices and not the points, so the triangles still refer to the caller's outline.
  if (signed_area(poly) < 0) std::reverse(idx.begin(), idx.end());
  int guard = n * n;
  while (idx.size() > 3 && guard-- > 0) {
    bool clipped = false;
    const int m = static_cast<int>(idx.size());
    for (int i = 0; i < m; ++i) {
      int ia = idx[(i + m - 1) % m], ib = idx[i], ic = idx[(i + 1) % m];
      Vec2 a = poly[ia], b = poly[ib], c = poly[ic];
      if (cross(b - a, c - b) <= 0) continue;  // reflex or flat corner
      bool empty = true;
      for (int j : idx) {
        if (j == ia || j == ib || j == ic) continue;
        if (inside_triangle(poly[j], a, b, c)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      out.insert(out.end(), {ia, ib, ic});
      idx.erase(idx.begin() + i);
      clipped = true;
      break;
    }
    if (!clipped) break;  // self-intersecting: fill what is left as a fan
  }
  // Normally three indices remain and this adds the last triangle: five points give two ears and
  // this one.
  for (size_t i = 1; i + 1 < idx.size(); ++i) out.insert(out.end(), {idx[0], idx[i], idx[i + 1]});
}

void shape_bounds(const ShapeSpec& s, Vec2& lo, Vec2& hi) {
  if (s.shape == SpriteShape::Polygon) {
    lo = hi = Vec2{};
    if (!s.points || s.points->empty()) return;
    lo = hi = s.points->front();
    for (Vec2 p : *s.points) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
  } else {
    Vec2 h{std::fabs(s.size.x) * 0.5f, std::fabs(s.size.y) * 0.5f};
    lo = -h;
    hi = h;
  }
  // Half of an outline lies outside the edge, so a width of 0.2 adds 0.1 on each side.
  float w = std::max(0.0f, s.outline_width) * 0.5f;
  lo -= Vec2{w, w};
  hi += Vec2{w, w};
}

}  // namespace hf
