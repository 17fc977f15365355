#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/run_binary.h"

using namespace hf::testing;

namespace {

const std::string kTournament = " --mode 9 --health-bars on --online --json";

}  // namespace

// A stored position of 9 plays level 9, stage 2's final, against a bot of level 2 on team 2.
TEST(TournamentRun, TheStoredPositionPicksTheOpponent) {
  TempDir dir;
  std::ofstream(dir.path() / "prefs.json") << R"({"tournamentProgress": 9})";
  auto r = run_game("--data-dir " + dir.path().string() + kTournament + " --types 0,-1,-1,-1 --seconds 1");
  ASSERT_EQ(r.exit_code, 0) << r.out;
  const auto& j = r.json;
  EXPECT_EQ(j["b1_before"], 9);
  EXPECT_EQ(j["b1_after"], 9);
  EXPECT_EQ(j["opponent"], "Nimzudro");
  ASSERT_EQ(j["slots"].size(), 2u);
  EXPECT_EQ(j["slots"][1]["slot"], 3);
  EXPECT_EQ(j["slots"][1]["type"], 3);
  EXPECT_EQ(j["slots"][1]["team"], 2);
  const int map = j["map"];
  EXPECT_TRUE((map >= 0 && map <= 20) || (map >= 22 && map <= 40)) << map;
}

// A series of fights: a win moves the position on by one and the stored progress keeps the
// furthest reached; a loss sends the position back to the stage's first fight.
TEST(TournamentRun, BeatingTheOpponentAdvancesThePositionAndTheStoredProgress) {
  TempDir dir;
  auto r = run_game("--data-dir " + dir.path().string() + kTournament +
                    " --types 3,-1,-1,-1 --matches 4 --seconds 600 --seed 6");
  ASSERT_EQ(r.exit_code, 0) << r.out;
  auto lines = result_lines(r);
  ASSERT_EQ(lines.size(), 4u) << r.out;
  int expected_before = 0, best = 0, wins = 0;
  for (const auto& j : lines) {
    const int before = j["b1_before"], after = j["b1_after"];
    EXPECT_EQ(before, expected_before);
    if (j["winner_team"] == 0) {
      EXPECT_EQ(after, before + 1);
      ++wins;
    } else {
      EXPECT_EQ(after, before / 5 * 5);
    }
    best = std::max(best, after);
    expected_before = after;
  }
  EXPECT_GE(wins, 1) << r.out;
  EXPECT_EQ(stored_prefs(dir)["tournamentProgress"], best);
}

namespace {

// What a unit's kills are worth: 1, 2, 2, 3, 3, ... points, the series of each unit.
int kill_points(int deaths) {
  int sum = 0;
  for (int k = 1; k <= deaths; ++k) sum += k / 2 + 1;
  return sum;
}

nlohmann::json survival_run(const TempDir& dir, int seed) {
  auto r = run_game("--data-dir " + dir.path().string() +
                    " --mode 5 --types 3,-1,-1,-1 --weapons 2,0,0,0 --health-bars on --json --seconds 100 --seed " +
                    std::to_string(seed));
  EXPECT_EQ(r.exit_code, 0) << r.out;
  int expected = 0;
  for (const auto& u : r.json["units"]) expected += kill_points(u["deaths"].get<int>());
  EXPECT_EQ(r.json["score"], expected) << r.out;
  return r.json;
}

}  // namespace

// A bot plays runs on one data folder: each run's score is its units' kill series, and the
// best score is kept in the store from one run to the next. Runs go on until one has ended with
// points (the earlier ones stored no best above 0).
TEST(SurvivalRun, ScoresKillsAndKeepsTheBestAcrossRuns) {
  TempDir dir;
  nlohmann::json first;
  for (int seed = 1; seed <= 10; ++seed) {
    first = survival_run(dir, seed);
    if (first["run_over"].get<bool>() && first["score"].get<int>() > 0) break;
  }
  ASSERT_TRUE(first["run_over"].get<bool>()) << first;
  const int best = first["score"];
  EXPECT_GT(best, 0);
  EXPECT_EQ(first["best_score"], best);
  EXPECT_EQ(first["continues_left"], 0);
  const auto second = survival_run(dir, 11);
  const int score = second["score"];
  EXPECT_EQ(second["best_score"], second["run_over"].get<bool>() ? std::max(best, score) : best);
  EXPECT_EQ(stored_prefs(dir)["survivalBestScore"], std::max(best, second["run_over"].get<bool>() ? score : 0));
}
