/*
 * Maps layers and collision masks between teams by looking up matching positions in the family
 * tables. The functions keep no state, and a layer found in no table comes back unchanged.
 */
#include "weapons/framework/team.h"

namespace hf::team {

namespace {
bool valid(int t) { return layers::valid_team(t); }
// Shifting by a negative count or by 32 and more is undefined, so such a layer yields no bit.
unsigned bit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
}  // namespace

int retarget_layer(int layer, int team) {
  if (!valid(team)) return layer;
  // Only entry 0 is compared: for team 2, layer 9 becomes 24, while a layer already moved to
  // another team stays.
  for (const int* f : {kBody, kWeapon, kWallWeapon})
    if (layer == f[0]) return f[team];
  return layer;
}

int to_wall_layer(int layer) {
  for (int t = 0; t < 4; ++t)
    if (layer == kWeapon[t]) return kWallWeapon[t];
  return layer;
}

int from_wall_layer(int layer) {
  for (int t = 0; t < 4; ++t)
    if (layer == kWallWeapon[t]) return kWeapon[t];
  return layer;
}

int weapon_layer(int team, int otherwise) { return valid(team) ? kWeapon[team] : otherwise; }

unsigned mask_effect(unsigned maskCopie, int team, int pl1, int pl2, int pl3, int pl4) {
  const int family[4] = {pl1, pl2, pl3, pl4};
  const bool b1 = maskCopie & bit(pl1), b2 = maskCopie & bit(pl2);
  if (b1 == b2) return maskCopie;
  unsigned c = maskCopie;
  for (int l : family) c &= ~bit(l);
  // With the weapon family and team 2, bit 9 alone becomes bit 24, and bit 12 alone becomes bits
  // 9, 12 and 25.
  if (b1) return valid(team) ? c | bit(family[team]) : c;
  for (int t = 0; t < 4; ++t)
    if (t != team) c |= bit(family[t]);
  return c;
}

unsigned mask_all_families(unsigned mask, int team) {
  for (const int* f : {kBody, kWeapon, kWallWeapon}) mask = mask_effect(mask, team, f[0], f[1], f[2], f[3]);
  return mask;
}

std::optional<Color> impact_colour(int team) {
  static constexpr Color kColours[4] = {{0, 1, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 1}, {1, 0, 1, 1}};
  if (!valid(team)) return std::nullopt;
  return kColours[team];
}

}  // namespace hf::team
