// The numbers of a match that do not need a scene: the random map draw, the weapon pool and
// picks, the gains of a match, and the level rule. The match components call these; tests and
// the menu use them directly.
#pragma once

#include <array>
#include <vector>

namespace hf {

class Random;

namespace match_rules {

// ---- maps -------------------------------------------------------------------------
inline constexpr int kRandomMap = 21;       // map number that means "draw one"
inline constexpr int kBuiltInMapCount = 41;  // pool entries: maps 0-20 and 22-41
inline constexpr int kFirstEditorMap = 42;  // 42 + i is level file i
inline constexpr int kFootballMap = -3;
inline constexpr int kMaxTestedDraws = 1000;

// Pool indices whose flag is set, ascending.
std::vector<int> map_pool_indices(const std::vector<bool>& flags);
// Pool index k stands for built-in map k below 21 and map k + 1 from 21 on.
int map_of_pool_index(int index);

struct MapDraw {
  int map = 0;          // the map to build
  bool forced = false;  // no tested draw was accepted
};
// The random map draw over [min_map, level_files + 42). Without health bars the pool indices
// 21 and 38 (maps 22 and 39) are refused, as the menu removes them. A forced draw never names
// a level file that is not in the listing.
MapDraw draw_random_map(const std::vector<int>& available, int level_files, int min_map, bool health_bars,
                        Random& rng);

// ---- weapons ----------------------------------------------------------------------
// Template indices present in both flag arrays whose random flag is set, ascending. The unlock
// flags only limit the range.
std::vector<int> weapon_pool(const std::vector<bool>& unlocked, const std::vector<bool>& random_flags);
// The template index for a stored weapon number: number - 1 when 1 or more, else a uniform pick
// from the pool, or -1 when the pool is empty.
int weapSel(const std::vector<int>& pool, int SelectWeap, Random& rng);
// Picks of slots 1 to 4 from their weapon numbers; with same_weapon every slot takes slot 1's.
std::array<int, 4> weapon_picks(const std::vector<int>& pool, const std::array<int, 4>& numbers, bool same_weapon,
                                Random& rng);

// ---- gains and level --------------------------------------------------------------
struct Gains {
  int exp = 0;
  int gold = 0;
};
// One recomputation of the match's gains after a death: the running gains grow by what each
// present slot brings against win_team, then are clamped, halved for a bots-only match, set to
// 1 when no human won, and to 0 for a match younger than the minimum time.
Gains CalcGain(Gains running, const std::array<int, 4>& types, const std::array<int, 4>& teams, int win_team,
               bool min_time, Random& rng);

// Level = integer part of 0.3 x sqrt(exp), in single precision.
int level_of_exp(int exp);
struct LevelBounds {
  int last = 0;  // experience at which the level starts
  int next = 0;  // experience of the next level
};
LevelBounds level_bounds(int level);
// Progress inside the level, as the level bar shows it (not clamped).
float level_bar_fill(int level, int exp);

}  // namespace match_rules
}  // namespace hf
