// Shapes drawn by code: the game has no image files, so every sprite is one of these.
#pragma once

#include <vector>

#include "platform/engine/math.h"

namespace hf {

enum class SpriteShape { Box, RoundedBox, Circle, Capsule, Polygon };

// One shape in local units, centred on the local origin (a polygon uses its own points).
struct ShapeSpec {
  SpriteShape shape = SpriteShape::Box;
  Vec2 size{1, 1};
  float corner_radius = 0.1f;                 // RoundedBox, local units
  const std::vector<Vec2>* points = nullptr;  // Polygon, local units, either winding
  float outline_width = 0;                    // > 0: only an outline this wide, centred on the edge
};

// The closed edge of a shape, counter-clockwise. segments_per_turn sets how finely curves
// are cut (a full circle gets that many edges).
void shape_outline(const ShapeSpec& s, int segments_per_turn, std::vector<Vec2>& out);
// Triangles (index triples into the outline) that fill a simple polygon.
void triangulate(const std::vector<Vec2>& polygon, std::vector<int>& out);
// Axis-aligned local bounds of the shape: min and max corners.
void shape_bounds(const ShapeSpec& s, Vec2& lo, Vec2& hi);

}  // namespace hf
