// Headless bot matches played by the game binary to their end, with health bars on (without
// them only a knock-out blow or a lethal zone ends a fighter).
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "app/run_binary.h"
#include "assets/maps/map_table.h"

using hf::testing::RunResult;
using hf::testing::run_game;

namespace {

constexpr int kSeeds = 20;
constexpr double kMatchLimit = 180;  // seconds of game time

struct Match {
  int map = 0;
  int seed = 0;
  std::string types, teams;
  RunResult result;
  // -1 for a match that found no winner before the limit.
  int winner() const {
    if (!result.json.is_object() || !result.json["winner_team"].is_number_integer()) return -1;
    return result.json["winner_team"].get<int>();
  }
  double seconds() const {
    if (!result.json.is_object() || !result.json["match_seconds"].is_number()) return -1;
    return result.json["match_seconds"].get<double>();
  }
  // Every fighter of a match carries the same kit, the axe or the bomb by turns.
  std::string weapons() const { return seed % 2 ? "2,2,2,2" : "6,6,6,6"; }
  std::string what() const {
    return "--map " + std::to_string(map) + " --seed " + std::to_string(seed) + " --types " + types + " --teams " +
           teams + " --weapons " + weapons();
  }
};

// The six arenas of plain ground (flat, pit, walls, slopes, stage, bridge): the bots' fight
// without hazards in the way.
std::vector<int> arena_maps() { return {0, 1, 2, 3, 4, 5}; }

// Plays every match, a few at a time in parallel; each stops soon after its end, or at the limit.
void play(std::vector<Match>& matches) {
  const size_t parallel = std::max(2u, std::min(8u, std::thread::hardware_concurrency()));
  for (size_t first = 0; first < matches.size(); first += parallel) {
    std::vector<std::future<void>> running;
    for (size_t i = first; i < std::min(matches.size(), first + parallel); ++i)
      running.push_back(std::async(std::launch::async, [&m = matches[i]] {
        m.result = run_game("--map " + std::to_string(m.map) + " --seed " + std::to_string(m.seed) + " --types " +
                            m.types + " --teams " + m.teams + " --weapons " + m.weapons() + " --health-bars on --matches 1 --seconds " +
                            std::to_string(static_cast<int>(kMatchLimit) + 5) + " --json");
      }));
    for (auto& f : running) f.get();
  }
}

std::vector<Match> sweep(const std::string& types, const std::string& teams, int seeds) {
  std::vector<Match> out;
  const std::vector<int> maps = arena_maps();
  for (int s = 1; s <= seeds; ++s)
    for (int map : maps) out.push_back(Match{map, s, types, teams, {}});
  play(out);
  return out;
}

// Ended with a winner within the limit.
bool decided(const Match& m) {
  return (m.winner() >= 0 && m.winner() <= 3) && m.seconds() >= 0 && m.seconds() <= kMatchLimit;
}

// The matches that found no winner, for the failure message.
std::string undecided(const std::vector<Match>& matches) {
  std::string out;
  for (const Match& m : matches)
    if (!decided(m)) out += "\n  " + m.what();
  return out;
}

}  // namespace

TEST(BotMatches, TheSixArenasHaveAMapEach) { EXPECT_EQ(arena_maps().size(), 6u); }

// Level 2 (slot type 3) against level 0 (slot type 1), 20 seeds on each arena: every match ends
// with a winner, and the higher level wins most.
TEST(BotMatches, DuelsEndWithAWinnerAndTheHigherLevelWinsMost) {
  std::vector<Match> matches = sweep("3,1,-1,-1", "0,1,0,0", kSeeds);
  int ended = 0, strong_wins = 0;
  for (const Match& m : matches) {
    ASSERT_EQ(m.result.exit_code, 0) << m.what() << "\n" << m.result.out;
    ended += decided(m);
    strong_wins += decided(m) && m.winner() == 0;
  }
  const int n = static_cast<int>(matches.size());
  RecordProperty("ended", ended);
  RecordProperty("level2_wins", strong_wins);
  EXPECT_EQ(ended, n) << ended << " of " << n << " ended; no winner in" << undecided(matches);
  EXPECT_GT(strong_wins * 2, n) << "level 2 won " << strong_wins << " of " << n;
}

// A bot against a fighter nobody moves: the bot only loses by walking off or into lava itself.
TEST(BotMatches, BotsRarelyKillThemselves) {
  int self_deaths = 0, matches_played = 0;
  for (const char* types : {"1,0,-1,-1", "3,0,-1,-1"}) {
    std::vector<Match> matches = sweep(types, "0,1,0,0", kSeeds / 4);
    for (const Match& m : matches) {
      ASSERT_EQ(m.result.exit_code, 0) << m.what() << "\n" << m.result.out;
      ++matches_played;
      self_deaths += m.winner() == 1;
    }
  }
  EXPECT_LE(self_deaths * 10, matches_played) << self_deaths << " of " << matches_played;
}

TEST(BotMatches, FourBotsInTwoTeamsPlayToATeamWin) {
  std::vector<Match> matches = sweep("3,2,3,2", "0,0,1,1", 2);
  int ended = 0;
  for (const Match& m : matches) {
    ASSERT_EQ(m.result.exit_code, 0) << m.what() << "\n" << m.result.out;
    if (!decided(m)) continue;
    ++ended;
    EXPECT_TRUE(m.winner() == 0 || m.winner() == 1) << m.what();
  }
  EXPECT_EQ(ended, static_cast<int>(matches.size())) << "no winner in" << undecided(matches);
}
