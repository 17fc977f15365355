// The tile templates of the level editor and of level maps, ids 0 to 27: one list, in one
// order, for the editor, the loader and the match. Each is a unit-sized tile (a record's scale
// stretches it) drawn so that its kind shows at a glance.
#pragma once

#include <string>

#include "platform/engine/math.h"

namespace hf {
class GameObject;
struct SaveData;
struct TileData;
}  // namespace hf

namespace hf::assets::tiles {

inline constexpr int kTileCount = 28;

// The editor's sky before a map sets its own (the colour tiles put these back when removed),
// and the water's colour of each type 0, 1, 2.
inline constexpr Color kSkyTop{0.35f, 0.55f, 0.85f, 1};
inline constexpr Color kSkyBottom{0.75f, 0.85f, 0.95f, 1};
inline constexpr Color kWaterColours[3] = {{0.2f, 0.45f, 0.9f, 0.7f}, {0.2f, 0.75f, 0.35f, 0.7f}, {0.95f, 0.35f, 0.1f, 0.8f}};

// Registers the 28 templates with the current engine.
void register_tile_templates();
// The template name of a tile id (valid ids only).
std::string template_name(int id);
inline constexpr bool valid_id(int id) { return id >= 0 && id < kTileCount; }

// Places every record of a level in the scene at depth 0 and switches on its play behaviour;
// records whose id has no template are skipped and logged. Editor markers (spawn point,
// water and backdrop colours) are neither drawn nor solid. Returns the number of tiles built.
int build_level(const SaveData& level);
// The host of a level map (`mapEdit`): a level switches the arena's limits off, so the host
// lays a lethal floor under the whole level; a fighter who falls off the tiles is knocked out
// instead of falling for ever.
GameObject* build_level_host(const SaveData& level);
// One record placed and switched on as build_level does; null for an id without a template.
GameObject* build_tile(const TileData& record);

}  // namespace hf::assets::tiles
