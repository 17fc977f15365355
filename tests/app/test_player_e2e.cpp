// The match as a player meets it, played by the real binary: every launch its own match that
// can be replayed, a series that plays to its end, and four fighters framed below the pause
// button.
#include <gtest/gtest.h>

#include <sstream>

#include "app/run_binary.h"

using namespace hf::testing;

namespace {
// Picks the JSON results out of output that may hold other text. Lines not starting with '{' are
// skipped, and parsing with exceptions off turns a malformed line into a discarded value that is
// left out, so a broken result shows up as a lower count.
std::vector<nlohmann::json> json_lines(const std::string& out) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] != '{') continue;
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (!j.is_discarded()) lines.push_back(j);
  }
  return lines;
}
// The leading space lets this follow the data folder's path directly.
const std::string kBotDuel = " --types 3,1,-1,-1 --teams 0,1,0,0 --weapons 2,2,0,0 --health-bars on --map 0";
}  // namespace

TEST(PlayerRun, WithoutASeedEachLaunchDrawsItsOwnAndThePrintedSeedReplaysTheRun) {
  TempDir dir;
  const std::string args = "--data-dir " + dir.path().string() + kBotDuel + " --seconds 12 --json";
  auto first = run_game(args);
  auto second = run_game(args);
  ASSERT_EQ(first.exit_code, 0) << first.out;
  ASSERT_TRUE(first.json["seed"].is_number_unsigned()) << first.out;
  EXPECT_NE(first.json["seed"], second.json["seed"]);
  // The seed is read as an unsigned 64-bit number so that a large one reaches the command line
  // with every digit.
  auto again = run_game(args + " --seed " + std::to_string(first.json["seed"].get<uint64_t>()));
  ASSERT_EQ(again.exit_code, 0) << again.out;
  EXPECT_EQ(again.json["seed"], first.json["seed"]);
  // Equal slots show that the seed alone settles how the fight goes, since the rest of the command
  // is the same.
  EXPECT_EQ(again.json["slots"], first.json["slots"]);
}

TEST(PlayerRun, MatchesAloneRunsTheWholeSeries) {
  TempDir dir;
  // No --seconds is given here: the run has to finish by itself after three matches, each printing
  // one result line.
  auto r = run_game("--data-dir " + dir.path().string() + kBotDuel + " --seed 4 --matches 3 --json");
  ASSERT_EQ(r.exit_code, 0) << r.out;
  auto lines = json_lines(r.out);
  ASSERT_EQ(lines.size(), 3u) << r.out;
  for (const auto& l : lines) EXPECT_TRUE(l["winner_team"].is_number_integer()) << l.dump();
}

TEST(PlayerRun, FourFightersAreFramedWithEveryHeadBelowTheTopTenth) {
  TempDir dir;
  for (int seed : {1, 2, 3}) {
    // A result describes the moment its run ends, so each time needs a run of its own: three seeds
    // at two times make six.
    for (double t : {4.0, 9.0}) {
      auto r = run_game("--data-dir " + dir.path().string() + " --types 3,3,3,3 --teams 0,1,2,3 --map 0 --seed " +
                        std::to_string(seed) + " --seconds " + std::to_string(t) + " --json");
      ASSERT_EQ(r.exit_code, 0) << r.out;
      // Without this count, a missing fighter would go unnoticed in the loop below.
      ASSERT_EQ(r.json["slots"].size(), 4u) << r.out;
      for (const auto& s : r.json["slots"]) {
        if (s["dead"].get<bool>()) continue;
        // The height is a fraction of the screen measured from the top, so 0.1 is the lower edge
        // of the top tenth.
        EXPECT_GE(s["head_screen_y"].get<double>(), 0.1) << "seed " << seed << " at " << t << " s: " << s.dump();
      }
    }
  }
}
