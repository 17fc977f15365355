// Physics layers by role. Teams 0 to 3 are blue, red, green and purple.
#pragma once

namespace hf::layers {

inline constexpr int kTeamBody[4] = {8, 11, 22, 23};
inline constexpr int kTeamWeapon[4] = {9, 12, 24, 25};
inline constexpr int kTeamThird[4] = {18, 19, 26, 27};
inline constexpr int kTerrain = 10;
inline constexpr int kLava = 13;
inline constexpr int kProp = 16;
inline constexpr int kUntouchable = 20;

inline constexpr bool is_body_layer(int l) { return l == 8 || l == 11 || l == 22 || l == 23; }
inline constexpr bool valid_team(int t) { return t >= 0 && t <= 3; }
inline constexpr unsigned mask(int layer) { return 1u << layer; }

}  // namespace hf::layers
