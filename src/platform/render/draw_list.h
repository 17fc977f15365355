// One frame's drawing, device-free: coloured triangles in output pixels and text runs, in
// the order they are drawn. The frame builder fills it; a backend (SDL) only replays it, so
// tests and headless runs can inspect a frame without a window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/render/affine.h"
#include "platform/render/shape.h"

namespace hf {

// Same layout as the backend's vertex (position, 8-bit colour, texture coordinate).
struct Vertex {
  float x, y;
  uint8_t r, g, b, a;
  float u, v;
};

struct ClipRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // output pixels, x0 <= x1, y0 <= y1
  bool operator==(const ClipRect&) const = default;
  ClipRect intersect(const ClipRect& o) const;
};

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextRun {
  std::string text;
  float pixel_height = 20;  // line height in output pixels
  Color color;
  Vec2 anchor;              // output pixels; the aligned point of the text block
  float rotation = 0;       // degrees counter-clockwise on screen
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  Vec2 box;                 // > 0: the block is laid out in a box this size (pixels) around the anchor
};

struct DrawCommand {
  enum class Kind { Triangles, Text } kind = Kind::Triangles;
  uint32_t first_index = 0, index_count = 0;  // Triangles
  uint32_t text = 0;                          // Text: index into texts
  bool clipped = false;
  ClipRect clip;
  uint64_t tag = 0;  // who drew it (tests read the draw order from it)
};

class DrawList {
 public:
  Color clear_color = Color::black();
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<TextRun> texts;
  std::vector<DrawCommand> commands;

  void clear();
  // Everything appended after this carries the tag and the clip (none when clip is null).
  void set_state(uint64_t tag, const ClipRect* clip);

  // A filled shape mapped by m (local units -> output pixels).
  void fill_shape(const ShapeSpec& s, const Affine2& m, Color color);
  // A filled simple polygon (any winding) already in output pixels.
  void fill_polygon(const std::vector<Vec2>& points, Color color, bool convex);
  // A stroke along points (output pixels) with a width and colour per point.
  void stroke(const std::vector<Vec2>& points, const std::vector<float>& widths, const std::vector<Color>& colors,
              bool closed);
  void quad(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Color color);
  void text(TextRun run);

  size_t triangle_count() const { return indices.size() / 3; }

 private:
  DrawCommand& triangles_command();
  uint32_t push_vertex(Vec2 p, Color c);
  uint64_t tag_ = 0;
  bool clipped_ = false;
  ClipRect clip_;
  std::vector<Vec2> scratch_;
  std::vector<int> scratch_idx_;
};

// How finely to cut the curves of a shape that spans this many output pixels.
int segments_for_pixels(float pixels);

}  // namespace hf

namespace hf {
// The run, preceded by `copies` copies in outline_color spread evenly round it at offset pixels.
void outlined_text(DrawList& out, const TextRun& run, int copies, Color outline_color, float offset);
}  // namespace hf
