// The team scheme of weapons: teams 0 to 3 (blue, red, green, purple) each own one layer in the
// body, weapon and wall-colliding weapon families. Templates are authored as team 0's; these
// helpers move layers and collision masks to the real owner. A team outside 0 to 3 leaves
// layers and colours as they are.
#pragma once

#include <optional>

#include "core/layers.h"
#include "platform/engine/math.h"

namespace hf::team {

// Layers of teams 0 to 3 in each family.
inline constexpr const int (&kBody)[4] = layers::kTeamBody;
inline constexpr const int (&kWeapon)[4] = layers::kTeamWeapon;
inline constexpr const int (&kWallWeapon)[4] = layers::kTeamThird;

// The layer of `team` in the family of `layer` when `layer` is team 0's (8, 9 or 18); any
// other layer, or a team outside 0 to 3, stays.
int retarget_layer(int layer, int team);
// A weapon layer to the matching wall-colliding one (9 to 18, 12 to 19, 24 to 26, 25 to 27)
// and back; other layers stay.
int to_wall_layer(int layer);
int from_wall_layer(int layer);
// The weapon layer of `team`, or `otherwise` for a team outside 0 to 3.
int weapon_layer(int team, int otherwise);

// A collision mask authored for team 0 rewritten for `team` in one family: team 0's bit alone
// means the owner's team, team 1's bit without team 0's means every other team; both or
// neither leave the mask as it is. Bits of teams 2 and 3 are dropped by the rewriting rows.
unsigned mask_effect(unsigned maskCopie, int team, int pl1, int pl2, int pl3, int pl4);
// The rewrite for the body, weapon and wall-colliding weapon families in turn.
unsigned mask_all_families(unsigned mask, int team);

// Start colour of the impact burst of a team's hits.
std::optional<Color> impact_colour(int team);

}  // namespace hf::team
