// The authored arenas of the built-in maps: the surfaces, props and hazards of each map and
// where the four fighters stand on it. Metres; the ground's top is at y = 0 unless an arena
// says otherwise.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace hf {
class GameObject;
}

namespace hf::assets::maps {

using ArenaBuilder = void (*)(GameObject* root);

struct Arena {
  ArenaBuilder build = nullptr;
  std::array<Vec2, 4> spawns{};  // feet of the fighters of slots 1 to 4
};

// The arena of built-in map `number` (0 to 41 but 21); an empty arena for other numbers.
Arena arena_of(int number);
// The arenas of each group of maps, by map number.
Arena arena_first(int number);   // 0 to 10
Arena arena_second(int number);  // 11 to 20
Arena arena_third(int number);   // 22 to 31
Arena arena_fourth(int number);  // 32 to 41

// Registers the templates Map1 .. Map41 with the current engine, each building its arena.
void register_map_templates();

// ---- the pieces the arenas are made of (under `root`, in its frame) ----
// A walkable box whose top edge runs from x0 to x1 at height top.
GameObject* slab(GameObject* root, const char* name, float x0, float x1, float top, float thickness = 2);
// A solid outline given by its corners (counter-clockwise), for slopes and bowls.
GameObject* hill(GameObject* root, const char* name, std::vector<Vec2> corners);
// A level tile of template id `id`, at `at`, stretched by `scale`, with its play behaviour on.
GameObject* tile(GameObject* root, int id, Vec2 at, Vec2 scale = {1, 1}, float degrees = 0);
// A closed box: floor top at y 0 from x0 to x1, walls up to `height`, a roof when `roof`.
void enclosure(GameObject* root, float x0, float x1, float height, bool roof);

}  // namespace hf::assets::maps
