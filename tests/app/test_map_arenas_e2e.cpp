// Every built-in map as the binary plays it: each builds an arena of its own, bots finish a
// match on each, the map alone rarely kills a bot, and a picture of each at 2 s for review.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <future>
#include <iterator>
#include <map>
#include <set>
#include <thread>

#include "app/run_binary.h"
#include "assets/maps/map_table.h"
#include "assets/weapon_table.h"

using namespace hf::testing;

namespace {

constexpr double kMatchLimit = 180;  // seconds of game time
constexpr int kSeeds = 5;

std::vector<int> built_in_numbers() {
  std::vector<int> out;
  for (int n = 0; n < hf::assets::maps::kMapCount; ++n)
    if (hf::assets::maps::built_in_map(n)) out.push_back(n);
  return out;
}

// Runs every command line, a few at a time in parallel.
std::vector<RunResult> run_all(const std::vector<std::string>& args) {
  std::vector<RunResult> out(args.size());
  const size_t parallel = std::max(2u, std::min(8u, std::thread::hardware_concurrency()));
  for (size_t first = 0; first < args.size(); first += parallel) {
    std::vector<std::future<void>> running;
    for (size_t i = first; i < std::min(args.size(), first + parallel); ++i)
      running.push_back(std::async(std::launch::async, [&out, &args, i] { out[i] = run_game(args[i]); }));
    for (auto& f : running) f.get();
  }
  return out;
}

struct Sweep {
  std::vector<int> maps, seeds;
  std::vector<RunResult> results;
};

// `weapons` gives the weapons of a map's and seed's match ("W1,W2,W3,W4").
Sweep sweep(const std::string& types, int seeds, const std::function<std::string(int map, int seed)>& weapons) {
  Sweep s;
  std::vector<std::string> args;
  for (int map : built_in_numbers())
    for (int seed = 1; seed <= seeds; ++seed) {
      s.maps.push_back(map);
      s.seeds.push_back(seed);
      args.push_back("--map " + std::to_string(map) + " --seed " + std::to_string(seed) + " --types " + types +
                     " --teams 0,1,0,0 --health-bars on --matches 1 --seconds " +
                     std::to_string(static_cast<int>(kMatchLimit) + 5) + " --json");
      args.back() += " --weapons " + weapons(map, seed);
    }
  s.results = run_all(args);
  return s;
}

int winner(const RunResult& r) {
  if (!r.json.is_object() || !r.json["winner_team"].is_number_integer()) return -1;
  return r.json["winner_team"].get<int>();
}

bool decided(const RunResult& r) {
  const int w = winner(r);
  return w >= 0 && w <= 3 && r.json["match_seconds"].is_number() && r.json["match_seconds"].get<double>() <= kMatchLimit;
}

}  // namespace

TEST(MapArenas, EveryBuiltInMapBuildsAnArenaOfItsOwn) {
  const std::vector<int> numbers = built_in_numbers();
  ASSERT_EQ(numbers.size(), 41u);
  std::vector<std::string> args;
  for (int n : numbers) args.push_back("--map " + std::to_string(n) + " --types 3,3,-1,-1 --steps 3 --json");
  const std::vector<RunResult> results = run_all(args);
  std::map<std::string, int> by_signature;
  for (size_t i = 0; i < numbers.size(); ++i) {
    const RunResult& r = results[i];
    ASSERT_EQ(r.exit_code, 0) << "map " << numbers[i] << "\n" << r.out;
    EXPECT_EQ(r.json["map"], numbers[i]);
    EXPECT_EQ(r.json["map_name"], hf::assets::maps::built_in_map(numbers[i])->template_name);
    ASSERT_TRUE(r.json["map_signature"].is_string()) << "map " << numbers[i];
    const auto [it, fresh] = by_signature.emplace(r.json["map_signature"].get<std::string>(), numbers[i]);
    EXPECT_TRUE(fresh) << "maps " << it->second << " and " << numbers[i] << " sign alike";
  }
  EXPECT_EQ(by_signature.size(), numbers.size());
}

// Both fighters carry weapon `w`.
std::string both(int w) { return std::to_string(w) + "," + std::to_string(w) + ",0,0"; }

// Two level-2 bots with health bars: on every map at least 4 seeds of 5 end with a winner
// within the limit. Both carry the same weapon, every weapon in turn over the maps and seeds: a
// lopsided pairing of two kits would measure the kits, not the map.
TEST(MapArenas, BotMatchesEndWithAWinnerOnEveryMap) {
  const Sweep s = sweep("3,3,-1,-1", kSeeds, [](int map, int seed) {
    return both(1 + (map * kSeeds + seed - 1) % hf::assets::kWeaponCount);
  });
  std::map<int, int> ended;
  std::string missing;
  for (size_t i = 0; i < s.results.size(); ++i) {
    ASSERT_EQ(s.results[i].exit_code, 0) << "map " << s.maps[i] << " seed " << s.seeds[i] << "\n" << s.results[i].out;
    if (decided(s.results[i]))
      ++ended[s.maps[i]];
    else
      missing += " " + std::to_string(s.maps[i]) + "/" + std::to_string(s.seeds[i]);
  }
  int total = 0;
  for (int map : built_in_numbers()) {
    EXPECT_GE(ended[map], kSeeds - 1) << "map " << map << ": " << ended[map] << " of " << kSeeds << " ended";
    total += ended[map];
  }
  RecordProperty("ended", total);
  RecordProperty("undecided", missing);
}

// A bot against a fighter that never moves: the bot can only lose to the map itself. Both
// carry the same weapon, one of a fixed few by seed: random weapons would make the pairings
// change with every kit added, and a lopsided pairing would measure the kits, not the map.
TEST(MapArenas, TheMapAloneRarelyKillsABot) {
  static constexpr int kWeaponBySeed[] = {2, 37};  // axe, sword: neither carries its bearer away
  constexpr int seeds = static_cast<int>(std::size(kWeaponBySeed));
  const Sweep s = sweep("3,0,-1,-1", seeds, [](int, int seed) { return both(kWeaponBySeed[seed - 1]); });
  int bot_lost = 0;
  std::map<int, int> lost_on;
  std::string where;
  for (size_t i = 0; i < s.results.size(); ++i) {
    ASSERT_EQ(s.results[i].exit_code, 0) << "map " << s.maps[i] << "\n" << s.results[i].out;
    for (const auto& slot : s.results[i].json["slots"])
      EXPECT_EQ(slot["weapon"], kWeaponBySeed[s.seeds[i] - 1]) << "map " << s.maps[i] << " seed " << s.seeds[i];
    if (winner(s.results[i]) == 1) {
      ++bot_lost;
      ++lost_on[s.maps[i]];
      where += " " + std::to_string(s.maps[i]) + "/" + std::to_string(s.seeds[i]);
    }
  }
  const int n = static_cast<int>(s.results.size());
  EXPECT_LE(bot_lost * 10, n) << bot_lost << " of " << n << " lost to the map:" << where;
  // One map's hazard that kills whatever the weapon is too deadly on its own.
  for (const auto& [map, lost] : lost_on) EXPECT_LT(lost, seeds) << "map " << map << " killed the bot every time";
}

// One picture of every map 2 s into the match, for review.
TEST(MapArenas, APictureOfEveryMapAtTwoSeconds) {
  const std::filesystem::path dir = HF_MAP_REVIEW_DIR;
  std::filesystem::create_directories(dir);
  std::vector<std::string> args;
  std::vector<std::filesystem::path> files;
  for (int n : built_in_numbers()) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d.png", n);
    files.push_back(dir / name);
    std::filesystem::remove(files.back());
    args.push_back("--map " + std::to_string(n) + " --types 3,3,-1,-1 --health-bars on --seconds 2 --screenshot '" +
                   files.back().string() + "'");
  }
  const std::vector<RunResult> results = run_all(args);
  for (size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(results[i].exit_code, 0) << files[i] << "\n" << results[i].out;
    ASSERT_TRUE(std::filesystem::exists(files[i])) << files[i];
    EXPECT_GT(std::filesystem::file_size(files[i]), 1000u) << files[i];
  }
}
