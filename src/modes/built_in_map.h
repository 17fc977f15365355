// What a built-in map sets up beyond its own template: the backdrop, the arena limits, the
// moons and where the fighters stand. The table of maps lives with the map assets; the match
// set-up reads it through GameBegin::hooks().built_in_map.
#pragma once

#include <array>
#include <optional>

#include "platform/engine/math.h"

namespace hf {

enum class Moon { None, Full, Semi };

// Changes to the four limit objects (right, left, top, bottom) of the arena.
struct LimitEdit {
  bool all_off = false;
  bool bottom_off = false;
  Vec3 top_move{};                   // moved along the top limit's own axes
  std::optional<Vec3> top_position;  // placed here instead
  std::optional<float> right_x, left_x, top_y;
  std::optional<float> top_bottom_scale_x;  // x scale of the top and bottom limits
};

struct BuiltInMap {
  int number = 0;
  const char* template_name = "";
  Color backdrop_start, backdrop_end;
  Moon moon = Moon::None;
  std::optional<Vec3> backdrop_scale, backdrop_position;
  bool backdrop_hidden = false;
  LimitEdit limits;
  std::array<Vec2, 4> spawns{};  // feet of the fighters of slots 1 to 4
  float player3_shift_x = 0;     // metres added to slot 3's place
};

}  // namespace hf
