#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

#include "app/run_binary.h"
#include "assets/weapon_table.h"

using namespace hf::testing;

namespace {

// Two humans on the flat map (map 0), health bars on: the first lobs bombs (weapon 6) at the
// second, who stands with an axe (weapon 2) and never touches a stick, until it falls.
const std::string kDuel =
    " --types 0,0,-1,-1 --teams 0,1,2,3 --health-bars on --map 0 --weapons 6,2,0,0 --json";

// A lob every 2.5 s: pull the stick back and down to the left, let go; then walk right after
// the target, which the blasts push away, and let go again while the weapon is still cooling.
std::string bomb_lobs() {
  std::string s;
  for (double t = 2.2; t < 120; t += 2.5)
    s += std::to_string(t) + " 0 -0.34 -0.94\n" + std::to_string(t + 0.1) + " 0 release\n" +
         std::to_string(t + 0.5) + " 0 1 0\n" + std::to_string(t + 1.3) + " 0 release\n";
  return s;
}

// The second human walks right off the end of the arena, the same way in every match.
const std::string kOffTheEdge = "0 1 1 0\n";

// A series of n paid matches on dir, the second human walking off the edge in each: one
// result line per match.
std::vector<nlohmann::json> paid_series(const TempDir& dir, int n) {
  const std::string script = write_script(dir, "edge.txt", kOffTheEdge);
  auto r = run_game("--data-dir " + dir.path().string() + kDuel + " --online --matches " + std::to_string(n) +
                    " --seconds 120 --input " + script);
  EXPECT_EQ(r.exit_code, 0) << r.out;
  auto lines = result_lines(r);
  EXPECT_EQ(lines.size(), static_cast<size_t>(n)) << r.out;
  return lines;
}

}  // namespace

TEST(MatchRun, OneHumanKillsTheOtherAndThePaymentIsStored) {
  TempDir dir;
  const std::string script = write_script(dir, "lobs.txt", bomb_lobs());
  auto r = run_game("--data-dir " + dir.path().string() + kDuel + " --online --seconds 20 --input " + script);
  ASSERT_EQ(r.exit_code, 0) << r.out;
  const auto& j = r.json;
  ASSERT_EQ(j["winner_team"], 0) << r.out;
  EXPECT_EQ(j["map"], 0);
  EXPECT_TRUE(j["slots"][1]["dead"].get<bool>());
  EXPECT_GT(j["slots"][1]["hp"].get<double>(), -1) << "the bombs killed it, not a knock-out by the arena's limit";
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
  const std::string script = write_script(dir, "lobs.txt", bomb_lobs());
  auto r = run_game("--data-dir " + dir.path().string() + kDuel + " --offline --seconds 20 --input " + script);
  ASSERT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(r.json["winner_team"], 0) << r.out;
  EXPECT_EQ(r.json["gold_gained"], 0);
  EXPECT_EQ(r.json["gold_total"], 0);
  EXPECT_FALSE(stored_prefs(dir).contains("gold"));
}

TEST(MatchRun, ASeriesPlaysEachMatchThroughTheReplayButton) {
  TempDir dir;
  auto lines = paid_series(dir, 3);
  ASSERT_EQ(lines.size(), 3u);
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

TEST(MatchRun, ASeriesCutShortStillReportsTheMatchInPlay) {
  TempDir dir;
  auto r = run_game("--data-dir " + dir.path().string() + kDuel + " --matches 2 --seconds 3");
  ASSERT_EQ(r.exit_code, 0) << r.out;
  auto lines = result_lines(r);
  ASSERT_EQ(lines.size(), 1u) << r.out;
  EXPECT_TRUE(lines[0]["winner_team"].is_null());
  EXPECT_EQ(lines[0]["slots"].size(), 2u);
}

TEST(MatchRun, EachSlotReportsTheKitItFightsWith) {
  TempDir dir;
  // The axe (2) and the bomb (6) have kits.
  auto r = run_game("--data-dir " + dir.path().string() + kDuel + " --weapons 2,6,0,0 --seconds 1");
  ASSERT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(r.json["slots"][0]["weapon"], 2);
  EXPECT_EQ(r.json["slots"][1]["weapon"], 6);
  EXPECT_TRUE(r.json["winner_team"].is_null());
  // A random pick is always a number with a kit (a number without one, which mounts nothing, is
  // shown by the test build's binary).
  auto random = run_game("--data-dir " + dir.path().string() + kDuel + " --weapons 2,0,0,0 --seconds 1");
  ASSERT_EQ(random.exit_code, 0) << random.out;
  ASSERT_TRUE(random.json["slots"][1]["weapon"].is_number_integer()) << random.out;
  const int drawn = random.json["slots"][1]["weapon"];
  EXPECT_TRUE(hf::assets::has_kit(drawn)) << drawn;
}

TEST(MatchRun, BadFlagsAndInputsExitTwoBeforeTheRun) {
  TempDir dir;
  const std::string d = dir.path().string();
  std::filesystem::create_directories(dir.path() / "folder.png");
  std::ofstream(dir.path() / "a-file") << "x";
  // Past the cap without taking the room: a sparse file.
  { std::ofstream(dir.path() / "big.txt"); }
  std::filesystem::resize_file(dir.path() / "big.txt", (16u << 20) + 1);
  const struct {
    std::string flags, message;
  } cases[] = {
      {"--mode 6", "--mode needs a number of fighter slots from 1 to 4, or 5 (survival), 7 (football), 9"},
      {"--mode 0", "--mode needs a number of fighter slots from 1 to 4, or 5"},
      {"--mode 8", "--mode needs a number of fighter slots from 1 to 4, or 5"},
      {"--mode 10", "--mode needs a number of fighter slots from 1 to 4, or 5"},
      {"--mode 7 --types 0,1,2,-1", "--mode 7 (football) needs slots 1 and 2 present and slots 3 and 4 absent"},
      {"--mode 7 --types 0,-1,-1,-1", "--mode 7 (football) needs slots 1 and 2 present"},
      {"--mode 1 --types 0,1,2,3", "--mode 1 has fewer fighter slots than the 4 present slots of --types"},
      {"--mode 2 --types 0,1,2,-1", "--mode 2 has fewer fighter slots than the 3 present slots of --types"},
      {"--map 1000000", "--map needs a map number from 0 to 41"},
      {"--map -1", "--map needs a map number from 0 to 41"},
      {"--weapons 1,2,3", "--weapons needs four weapon numbers"},
      {"--weapons 1,2,3,49", "--weapons needs four weapon numbers"},
      {"--matches 0", "--matches needs a number of matches from 1 to 1000"},
      {"--types 0,1,-1,-1,", "--types needs four slot types from -1 to 3"},
      {"--types ,0,1,-1,-1", "--types needs four slot types from -1 to 3"},
      {"--teams 0,1,2,3,", "--teams needs four teams from 0 to 3"},
      {"--types -1,-1,-1,-1", "--types needs at least one present slot"},
      {"--screenshot " + d + "/no/such/dir.png", "--screenshot: cannot write " + d + "/no/such/dir.png"},
      {"--screenshot " + d + "/folder.png", "--screenshot: cannot write " + d + "/folder.png: not a regular file"},
      {"--input " + d, d + ": not a regular file"},
      {"--input /dev/zero", "/dev/zero: not a regular file"},
      {"--input " + d + "/big.txt", d + "/big.txt: larger than 16 MiB"},
      {"--input " + d + "/none.txt", d + "/none.txt: no such file"},
      {"--data-dir " + d + "/a-file", "cannot use " + d + "/a-file as the data folder: it is not a folder"},
      {"--data-dir /dev/null", "cannot use /dev/null as the data folder: it is not a folder"},
      {"--data-dir /dev/null/games", "cannot use /dev/null/games as the data folder: it cannot be created"},
  };
  for (auto& c : cases) {
    auto r = run_game("--data-dir " + d + " --json " + c.flags);
    EXPECT_EQ(r.exit_code, 2) << c.flags << ": " << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.flags << ": " << r.out;
    EXPECT_TRUE(r.json.is_null()) << c.flags << ": no run";
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "prefs.json")) << c.flags << ": nothing saved";
  }
}

TEST(MatchRun, ASecondGameOnTheSameDataFolderIsRefusedAndNothingEarnedIsLost) {
  TempDir dir;
  const std::string script = write_script(dir, "edge.txt", kOffTheEdge);
  const std::string match = "--data-dir " + dir.path().string() + kDuel + " --online --input " + script;
  // The first game plays one paid match, then stays open for a few seconds of real time.
  auto first = std::async(std::launch::async, [&] { return run_game(match + " --seconds 2500"); });
  const auto prefs = dir.path() / "prefs.json";
  for (int i = 0; i < 500 && !std::filesystem::exists(prefs); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(std::filesystem::exists(prefs)) << "the first game has claimed the folder and written its set-up";
  auto second = run_game(match + " --seconds 20");
  EXPECT_EQ(second.exit_code, 2) << second.out;
  EXPECT_NE(second.out.find("another copy of the game is using the data folder"), std::string::npos) << second.out;
  EXPECT_TRUE(second.json.is_null()) << "refused before the run";
  auto a = first.get();
  ASSERT_EQ(a.exit_code, 0) << a.out;
  ASSERT_EQ(a.json["winner_team"], 0) << a.out;
  const int gold = a.json["gold_gained"];
  EXPECT_GE(gold, 3);
  EXPECT_EQ(stored_prefs(dir)["gold"], gold);
  // Once the first has quit, the folder is free again and the next game adds to its gold.
  auto third = run_game(match + " --seconds 20");
  ASSERT_EQ(third.exit_code, 0) << third.out;
  EXPECT_EQ(third.json["gold_total"], gold + third.json["gold_gained"].get<int>());
  EXPECT_EQ(stored_prefs(dir)["gold"], third.json["gold_total"]);
}

TEST(MatchRun, TotalsAtTheirMaximumStayThere) {
  TempDir dir;
  constexpr int kMax = 2147483647;
  std::ofstream(dir.path() / "prefs.json") << R"({"gold": 2147483647, "experience": 2147483647, )"
                                           << R"("gamesPlayed": 2147483647, "interstitialMatchCounter": 2147483647})";
  auto lines = paid_series(dir, 2);
  ASSERT_EQ(lines.size(), 2u);
  for (auto& l : lines) {
    EXPECT_GE(l["gold_gained"].get<int>(), 3) << "the match paid";
    EXPECT_EQ(l["gold_total"], kMax);
    EXPECT_EQ(l["exp_total"], kMax);
    EXPECT_EQ(l["level"], 13902);  // 0.3 x sqrt(2^31), in single precision
  }
  auto prefs = stored_prefs(dir);
  for (const char* key : {"gold", "experience", "gamesPlayed", "interstitialMatchCounter"}) EXPECT_EQ(prefs[key], kMax) << key;
}
