#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "app/run_binary.h"

using namespace hf::testing;

namespace {

// Two humans on the flat map (map 0): the second walks right off its end and out of the arena.
const std::string kDuel = " --types 0,0,-1,-1 --teams 0,1,2,3 --health-bars on --map 0 --json";
const std::string kOffTheEdge = "0 1 1 0\n";

std::vector<nlohmann::json> result_lines(const RunResult& r) {
  std::vector<nlohmann::json> out;
  std::istringstream in(r.out);
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] == '{') out.push_back(nlohmann::json::parse(line, nullptr, false));
  return out;
}

nlohmann::json stored_prefs(const TempDir& dir) {
  std::ifstream f(dir.path() / "prefs.json");
  return nlohmann::json::parse(f, nullptr, false);
}

}  // namespace

TEST(MatchRun, TheLastOneStandingWinsAndThePaymentIsStored) {
  TempDir dir;
  const std::string script = write_script(dir, "edge.txt", kOffTheEdge);
  auto r = run_game("--data-dir " + dir.path().string() + kDuel + " --online --seconds 20 --input " + script);
  ASSERT_EQ(r.exit_code, 0) << r.out;
  const auto& j = r.json;
  ASSERT_EQ(j["winner_team"], 0) << r.out;
  EXPECT_EQ(j["map"], 0);
  EXPECT_TRUE(j["slots"][1]["dead"].get<bool>());
  EXPECT_FALSE(j["slots"][0]["dead"].get<bool>());
  EXPECT_GT(j["match_seconds"].get<double>(), 2.5);
  // One human beats one human: 7 to 11 experience and 3 to 5 gold.
  const int gold = j["gold_gained"], exp = j["exp_gained"];
  EXPECT_GE(exp, 7);
  EXPECT_LE(exp, 11);
  EXPECT_GE(gold, 3);
  EXPECT_LE(gold, 5);
  EXPECT_EQ(j["gold_total"], gold);
  EXPECT_EQ(j["exp_total"], exp);
  EXPECT_EQ(j["level"], exp >= 12 ? 1 : 0);
  auto prefs = stored_prefs(dir);
  EXPECT_EQ(prefs["gold"], gold);
  EXPECT_EQ(prefs["experience"], exp);
}

TEST(MatchRun, OfflineTheMatchEndsButNothingIsPaid) {
  TempDir dir;
  const std::string script = write_script(dir, "edge.txt", kOffTheEdge);
  auto r = run_game("--data-dir " + dir.path().string() + kDuel + " --offline --seconds 20 --input " + script);
  ASSERT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(r.json["winner_team"], 0) << r.out;
  EXPECT_EQ(r.json["gold_gained"], 0);
  EXPECT_EQ(r.json["gold_total"], 0);
  EXPECT_FALSE(stored_prefs(dir).contains("gold"));
}

TEST(MatchRun, ASeriesPlaysEachMatchThroughTheReplayButton) {
  TempDir dir;
  const std::string script = write_script(dir, "edge.txt", kOffTheEdge);
  auto r = run_game("--data-dir " + dir.path().string() + kDuel + " --online --matches 3 --seconds 120 --input " +
                    script);
  ASSERT_EQ(r.exit_code, 0) << r.out;
  auto lines = result_lines(r);
  ASSERT_EQ(lines.size(), 3u) << r.out;
  int gold = 0, exp = 0;
  for (auto& l : lines) {
    EXPECT_EQ(l["winner_team"], 0);
    gold += l["gold_gained"].get<int>();
    exp += l["exp_gained"].get<int>();
    EXPECT_EQ(l["gold_total"], gold);
    EXPECT_EQ(l["exp_total"], exp);
  }
  auto prefs = stored_prefs(dir);
  EXPECT_EQ(prefs["gold"], gold);
  EXPECT_EQ(prefs["experience"], exp);
  // The advert pacing counted each reload.
  EXPECT_EQ(prefs["interstitialMatchCounter"], 2);
}

TEST(MatchRun, ChosenWeaponsAreReportedPerSlot) {
  TempDir dir;
  auto r = run_game("--data-dir " + dir.path().string() + kDuel + " --weapons 3,17,0,0 --seconds 1");
  ASSERT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(r.json["slots"][0]["weapon"], 3);
  EXPECT_EQ(r.json["slots"][1]["weapon"], 17);
  EXPECT_TRUE(r.json["winner_team"].is_null());
}

TEST(MatchRun, BadHandOffValuesAreRefused) {
  TempDir dir;
  for (std::string bad : {"--mode 5", "--mode 0", "--map 42", "--map -1", "--weapons 1,2,3", "--weapons 1,2,3,49",
                          "--matches 0"}) {
    auto r = run_game("--data-dir " + dir.path().string() + " " + bad);
    EXPECT_EQ(r.exit_code, 2) << bad << ": " << r.out;
  }
}
