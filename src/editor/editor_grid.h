// The editor's grid: placing snaps to 2.5 m cells, the release of a move to 1.25 m cells.
#pragma once

#include <cmath>

namespace hf::editor_grid {

inline constexpr float kPlaceCell = 2.5f;  // metres
inline constexpr float kMoveCell = 1.25f;  // metres

// The whole number nearest to v; a value exactly halfway goes to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline float Near(float v) { return std::nearbyint(v); }

// Rounds v first to a whole number, then to the cell: snap(6.5, 2.5) = 5, since 6.5 -> 6
// before 6 / 2.5 = 2.4 -> 2.
inline float snap(float v, float cell) { return Near(Near(v) / cell) * cell; }

}  // namespace hf::editor_grid
