// The authored arena layouts: the static surfaces of a built-in map and where the four
// fighters stand on it. Metres; the ground's top is at y = 0 unless a layout says otherwise.
#pragma once

#include <array>

#include "platform/engine/math.h"

namespace hf {
class GameObject;
}

namespace hf::assets::maps {

enum class Layout;

// Feet positions of the fighters of slots 1 to 4.
std::array<Vec2, 4> spawn_points(Layout layout);
// Builds the layout's surfaces under parent (the map template's root).
void build_layout(Layout layout, GameObject* parent);
// Registers the templates Map1 .. Map41 with the current engine, each building its layout.
void register_map_templates();

}  // namespace hf::assets::maps
