/*
 * Turns shapes, polygons, strokes and text into flat vertex, index, text and command arrays.
 * set_state() fixes the tag and clip that later drawing carries. Each triangle method then takes a
 * command from triangles_command(), appends its vertices and indices, and finally sets the
 * command's index count. Text gets a command of its own, so the command list alone gives the draw
 * order.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace hf {

namespace {
// Clamping comes first, as a value outside 0..1 would wrap in eight bits; 0.5 becomes 127.5 and
// rounds to 128.
uint8_t to8(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); }
}  // namespace

ClipRect ClipRect::intersect(const ClipRect& o) const {
  ClipRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  // Rectangles that do not meet collapse to zero size instead of turning inside out: 0..10 with
  // 20..30 gives 20..20.
  if (r.x1 < r.x0) r.x1 = r.x0;
  if (r.y1 < r.y0) r.y1 = r.y0;
  return r;
}

// One segment per two pixels: 40 pixels give 20 segments, while tiny shapes keep 8 and huge ones
// stop at 64.
int segments_for_pixels(float pixels) { return std::clamp(static_cast<int>(pixels * 0.5f), 8, 64); }

// Resets the tag and clip state but leaves clear_color alone, which the frame builder sets itself.
void DrawList::clear() {
  vertices.clear();
  indices.clear();
  texts.clear();
  commands.clear();
  tag_ = 0;
  clipped_ = false;
}

void DrawList::set_state(uint64_t tag, const ClipRect* clip) {
  tag_ = tag;
  clipped_ = clip != nullptr;
  if (clip) clip_ = *clip;
}

// Extends the last command when kind, tag and clip all match, else opens a new one at the current
// end of the indices. Only the last is considered, since joining an earlier one would change the
// draw order. The reference holds only until commands grows, and the caller must set index_count
// after adding its indices.
DrawCommand& DrawList::triangles_command() {
  if (!commands.empty()) {
    DrawCommand& last = commands.back();
    if (last.kind == DrawCommand::Kind::Triangles && last.tag == tag_ && last.clipped == clipped_ &&
        (!clipped_ || last.clip == clip_))
      return last;
  }
  DrawCommand c;
  c.first_index = static_cast<uint32_t>(indices.size());
  c.clipped = clipped_;
  c.clip = clip_;
  c.tag = tag_;
  commands.push_back(c);
  return commands.back();
}

uint32_t DrawList::push_vertex(Vec2 p, Color c) {
  vertices.push_back({p.x, p.y, to8(c.r), to8(c.g), to8(c.b), to8(c.a), 0, 0});
  return static_cast<uint32_t>(vertices.size() - 1);
}

void DrawList::fill_polygon(const std::vector<Vec2>& pts, Color color, bool convex) {
  if (pts.size() < 3 || color.a <= 0) return;
  DrawCommand& cmd = triangles_command();
  // Indices count from the start of the whole vertex array, so each local index is shifted by the
  // vertices already there.
  int base = static_cast<int>(vertices.size());
  for (Vec2 p : pts) push_vertex(p, color);
  if (convex) {
    // A fan from the first point: four points give 0,1,2 and 0,2,3. That covers convex outlines
    // only, hence the triangulation in the other branch.
    for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) indices.insert(indices.end(), {base, base + i, base + i + 1});
  } else {
    triangulate(pts, scratch_idx_);
    for (int i : scratch_idx_) indices.push_back(base + i);
  }
  cmd.index_count = static_cast<uint32_t>(indices.size()) - cmd.first_index;
}

// The corners must run round the edge, in either direction, because the two triangles share the
// diagonal p0-p2.
void DrawList::quad(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Color color) {
  if (color.a <= 0) return;
  DrawCommand& cmd = triangles_command();
  int base = static_cast<int>(vertices.size());
  for (Vec2 p : {p0, p1, p2, p3}) push_vertex(p, color);
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  cmd.index_count = static_cast<uint32_t>(indices.size()) - cmd.first_index;
}

// Puts two vertices at each point, one either side of the path, and joins neighbouring pairs with
// two triangles. widths and colors need an entry for every point.
void DrawList::stroke(const std::vector<Vec2>& pts, const std::vector<float>& widths,
                      const std::vector<Color>& colors, bool closed) {
  const int n = static_cast<int>(pts.size());
  if (n < 2) return;
  DrawCommand& cmd = triangles_command();
  int base = static_cast<int>(vertices.size());
  auto seg_normal = [&](int i, int j) {
    Vec2 d = (pts[j] - pts[i]).normalized();
    return Vec2{-d.y, d.x};
  };
  for (int i = 0; i < n; ++i) {
    bool has_prev = closed || i > 0, has_next = closed || i < n - 1;
    Vec2 np = has_prev ? seg_normal((i + n - 1) % n, i) : Vec2{};
    Vec2 nn = has_next ? seg_normal(i, (i + 1) % n) : Vec2{};
    Vec2 nrm = (np + nn).normalized();
    // Where the path doubles straight back, the two normals cancel; the outgoing one is used
    // instead.
    if (nrm.sqr_length() == 0) nrm = has_next ? nn : np;
    // Mitre: keep the stroke's width across the corner, but cap sharp corners at twice it.
    float cosh = dot(nrm, has_next ? nn : np);
    // At a right-angle corner the cosine is about 0.707, so the half width grows by about 1.41.
    float miter = cosh > 0.5f ? 1.0f / cosh : 2.0f;
    float hw = widths[i] * 0.5f * miter;
    push_vertex(pts[i] + nrm * hw, colors[i]);
    push_vertex(pts[i] - nrm * hw, colors[i]);
  }
  // Four points make three segments when open and four when closed, the modulo below leading the
  // last back to the first.
  int segs = closed ? n : n - 1;
  for (int i = 0; i < segs; ++i) {
    int a = base + 2 * i, b = base + 2 * ((i + 1) % n);
    indices.insert(indices.end(), {a, a + 1, b + 1, a, b + 1, b});
  }
  cmd.index_count = static_cast<uint32_t>(indices.size()) - cmd.first_index;
}

void DrawList::fill_shape(const ShapeSpec& s, const Affine2& m, Color color) {
  if (color.a <= 0) return;
  Vec2 lo, hi;
  shape_bounds(s, lo, hi);
  // The detail follows the size on screen: 2 units at 50 pixels per unit span 100 pixels and ask
  // for 50 segments.
  float px = std::max(hi.x - lo.x, hi.y - lo.y) * m.mean_scale();
  shape_outline(s, segments_for_pixels(px), scratch_);
  if (scratch_.size() < 3) return;
  if (s.outline_width > 0) {
    // Stroke in local units so that the outline scales with the object, then map.
    std::vector<Vec2> local = scratch_;
    const int n = static_cast<int>(local.size());
    DrawCommand& cmd = triangles_command();
    int base = static_cast<int>(vertices.size());
    for (int i = 0; i < n; ++i) {
      Vec2 prev = local[(i + n - 1) % n], cur = local[i], next = local[(i + 1) % n];
      Vec2 d0 = (cur - prev).normalized(), d1 = (next - cur).normalized();
      Vec2 n0{-d0.y, d0.x}, n1{-d1.y, d1.x};
      Vec2 nrm = (n0 + n1).normalized();
      if (nrm.sqr_length() == 0) nrm = n1;
      float c = dot(nrm, n1);
      // The outline straddles the shape's edge, half its width inside and half outside.
      float hw = s.outline_width * 0.5f * (c > 0.5f ? 1.0f / c : 2.0f);
      push_vertex(m.apply(cur + nrm * hw), color);
      push_vertex(m.apply(cur - nrm * hw), color);
    }
    for (int i = 0; i < n; ++i) {
      int a = base + 2 * i, b = base + 2 * ((i + 1) % n);
      indices.insert(indices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    cmd.index_count = static_cast<uint32_t>(indices.size()) - cmd.first_index;
    return;
  }
  for (Vec2& p : scratch_) p = m.apply(p);
  // Every shape but Polygon takes the fan. scratch_ itself is passed as the points, so
  // fill_polygon() must not write to it.
  fill_polygon(scratch_, color, s.shape != SpriteShape::Polygon);
}

void DrawList::text(TextRun run) {
  if (run.text.empty() || run.color.a <= 0 || run.pixel_height < 1) return;
  texts.push_back(std::move(run));
  DrawCommand c;
  c.kind = DrawCommand::Kind::Text;
  c.text = static_cast<uint32_t>(texts.size() - 1);
  c.clipped = clipped_;
  c.clip = clip_;
  c.tag = tag_;
  commands.push_back(c);
}

}  // namespace hf

namespace hf {
// With four copies the angles are 45, 135, 225 and 315 degrees. The outline's alpha is multiplied
// by the run's, so both fade together, and the run goes last to lie on top. Zero copies leave just
// the run.
void outlined_text(DrawList& out, const TextRun& run, int copies, Color outline_color, float offset) {
  for (int i = 0; i < copies; ++i) {
    float a = 2 * kPi * i / copies + kPi / 4;
    TextRun copy = run;
    copy.color = outline_color.with_alpha(outline_color.a * run.color.a);
    copy.anchor = run.anchor + Vec2{std::cos(a), std::sin(a)} * offset;
    out.text(std::move(copy));
  }
  out.text(run);
}
}  // namespace hf
