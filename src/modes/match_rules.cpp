#include "modes/match_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/log.h"
#include "platform/engine/random.h"

namespace hf::match_rules {

// ---- maps -------------------------------------------------------------------------

std::vector<int> map_pool_indices(const std::vector<bool>& flags) {
  std::vector<int> out;
  for (size_t i = 0; i < flags.size(); ++i)
    if (flags[i]) out.push_back(static_cast<int>(i));
  return out;
}

int map_of_pool_index(int index) { return index >= kRandomMap ? index + 1 : index; }

namespace {
// The two maps that need health bars to be won: pool indices 21 and 38.
bool needs_health_bars(int raw) { return raw == 21 || raw == 38; }
// A raw draw from 21 to 41 stands for the map one above it (21 itself means random).
int raise_past_random(int raw) { return raw >= kRandomMap && raw <= kBuiltInMapCount ? raw + 1 : raw; }
}  // namespace

MapDraw draw_random_map(const std::vector<int>& available, int level_files, int min_map, bool health_bars,
                        Random& rng) {
  level_files = std::max(0, level_files);
  const int upper = level_files + kFirstEditorMap;
  for (int tries = 0; tries < kMaxTestedDraws; ++tries) {
    int raw = rng.range(min_map, upper);
    if (!health_bars && needs_health_bars(raw)) continue;
    bool in_pool = std::find(available.begin(), available.end(), raw) != available.end();
    if (in_pool || raw > kBuiltInMapCount) return {raise_past_random(raw), false};
  }
  // The raw value 41 becomes map 42, the first level file: with an empty folder it is left out
  // of the forced draw so that no missing file is ever asked for.
  const int forced_upper = level_files > 0 ? upper : kBuiltInMapCount;
  int raw = rng.range(min_map, forced_upper);
  log::warn("no map of the random pool could be drawn; taking map ", raise_past_random(raw));
  return {raise_past_random(raw), true};
}

// ---- weapons ----------------------------------------------------------------------

std::vector<int> weapon_pool(const std::vector<bool>& unlocked, const std::vector<bool>& random_flags) {
  std::vector<int> out;
  const size_t n = std::min(unlocked.size(), random_flags.size());
  for (size_t i = 0; i < n; ++i)
    if (random_flags[i]) out.push_back(static_cast<int>(i));
  return out;
}

int weapSel(const std::vector<int>& pool, int SelectWeap, Random& rng) {
  if (SelectWeap >= 1) return SelectWeap - 1;
  if (pool.empty()) return -1;
  return pool[rng.range(0, static_cast<int>(pool.size()))];
}

std::array<int, 4> weapon_picks(const std::vector<int>& pool, const std::array<int, 4>& numbers, bool same_weapon,
                                Random& rng) {
  std::array<int, 4> picks{};
  picks[0] = weapSel(pool, numbers[0], rng);
  for (int s = 1; s < 4; ++s) picks[s] = same_weapon ? picks[0] : weapSel(pool, numbers[s], rng);
  return picks;
}

// ---- gains and level --------------------------------------------------------------

Gains CalcGain(Gains g, const std::array<int, 4>& types, const std::array<int, 4>& teams, int win_team,
               bool min_time, Random& rng) {
  bool human_played = false, human_won = false;
  for (int i = 0; i < 4; ++i) {
    const int type = types[i];
    if (type == -1) continue;
    if (teams[i] != win_team) {
      g.exp += 8 + rng.range(0, 3);
      g.gold += 4 + rng.range(0, 3);
      if (type == 0) human_played = true;
    } else if (type >= 1) {
      g.exp -= type;
      g.gold -= type;
    } else {
      g.exp -= 1;
      g.gold -= 1;
      human_played = human_won = true;
    }
  }
  g.exp = std::clamp(g.exp + rng.range(0, 3), 0, 20);
  g.gold = std::clamp(g.gold + rng.range(0, 3), 1, 5);
  if (!human_played) {
    g.exp /= 2;
    g.gold /= 2;
  } else if (!human_won) {
    g.exp = 1;
    g.gold = 1;
  }
  if (!min_time) g = {0, 0};
  return g;
}

int level_of_exp(int exp) {
  if (exp <= 0) return 0;
  return static_cast<int>(0.3f * std::sqrt(static_cast<float>(exp)));
}

LevelBounds level_bounds(int level) {
  // The bounds of the top levels lie beyond what an int holds: they stop at its bound.
  auto bound = [](double l) {
    double r = l / 0.3;
    return static_cast<int>(std::min(r * r, static_cast<double>(std::numeric_limits<int>::max())));
  };
  return {bound(level), bound(static_cast<double>(level) + 1)};
}

float level_bar_fill(int level, int exp) {
  LevelBounds b = level_bounds(level);
  if (b.next == b.last) return 0;
  return static_cast<float>((static_cast<double>(exp) - b.last) / (static_cast<double>(b.next) - b.last));
}

}  // namespace hf::match_rules
