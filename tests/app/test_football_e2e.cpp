/*
 * Runs the game binary with football flags and checks what it leaves behind: the JSON result, the
 * stored preferences or a screenshot file. The data folder is the only state that passes from one
 * run to the next, so the weapon test keeps one folder for both its runs, while the scoring test
 * takes a new one per seed. The accessory test works the other way round, writing the preferences
 * before the game starts.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "app/run_binary.h"

using namespace hf::testing;

TEST(FootballRun, TwoFootballBotsScoreGoalsUntilOneHasConcededThree) {
  for (int seed : {1, 2}) {
    TempDir dir;
    auto r = run_game("--data-dir " + dir.path().string() + " --mode 7 --types 3,3,-1,-1 --weapons 2,6,0,0 --seed " +
                      std::to_string(seed) + " --seconds 240 --json");
    ASSERT_EQ(r.exit_code, 0) << r.out;
    const auto& j = r.json;
    EXPECT_EQ(j["map"], -3);
    EXPECT_EQ(j["map_name"], "FootBall0");
    ASSERT_TRUE(j.contains("goals")) << r.out;
    const int left = j["goals"]["left"], right = j["goals"]["right"];
    // The higher score must be exactly 3: a 4 would mean play went on after the deciding goal, a 2
    // that the 240 seconds ran out first.
    EXPECT_EQ(std::max(left, right), 3) << "seed " << seed << ": the third goal ends the match";
    ASSERT_FALSE(j["winner_team"].is_null()) << "seed " << seed;
    // Slot 1 plays on the left, slot 2 on the right; the winner is the side that scored three.
    EXPECT_EQ(j["slots"][0]["goals"], left);
    EXPECT_EQ(j["slots"][1]["goals"], right);
    EXPECT_EQ(j["winner_team"], left == 3 ? 0 : 1);
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(j["slots"][k]["weapon"], 11) << "boots on both";
      // Damage is checked against the opponent's goals, hence 1 - k. After a 3:1 match slot 1 has
      // taken 0.4 and slot 2 has taken 1.2.
      EXPECT_NEAR(j["slots"][k]["damage_taken"].get<double>(), 0.4 * j["slots"][1 - k]["goals"].get<int>(), 1e-4)
          << "only goals cost health";
    }
    EXPECT_EQ(j["exp_gained"], 0) << "football pays no experience";
  }
}

TEST(FootballRun, ThePlayersOwnWeaponsAreKeptInTheStoreAcrossFootballMatches) {
  TempDir dir;
  const std::string d = "--data-dir " + dir.path().string();
  auto football = run_game(d + " --mode 7 --types 0,3,-1,-1 --weapons 2,6,0,0 --map 4 --matches 2 --seconds 8 --json");
  ASSERT_EQ(football.exit_code, 0) << football.out;
  auto lines = result_lines(football);
  ASSERT_FALSE(lines.empty());
  for (auto& j : lines) {
    EXPECT_EQ(j["slots"][0]["weapon"], 11);
    EXPECT_EQ(j["slots"][1]["weapon"], 11);
    EXPECT_EQ(j["map"], -3);
  }
  auto prefs = stored_prefs(dir);
  // The store must hold the numbers given by --weapons, not the 11 both slots played with.
  EXPECT_EQ(prefs["weapon1"], 2);
  EXPECT_EQ(prefs["weapon2"], 6);
  // The next free fight plays with the player's own weapons.
  auto next = run_game(d + " --mode 2 --seconds 1 --json");
  ASSERT_EQ(next.exit_code, 0) << next.out;
  // This run passes no --weapons, so 2 and 6 can only come from the folder the football run used.
  EXPECT_EQ(next.json["slots"][0]["weapon"], 2);
  EXPECT_EQ(next.json["slots"][1]["weapon"], 6);
}

// Pictures of a football match for review: kick-off, play, and the score panel after a goal.
TEST(FootballRun, ScreenshotsOfAFootballMatch) {
  std::filesystem::create_directories(HF_MODES_REVIEW_DIR);
  // The times stay strings because they go unchanged into both the file name and --seconds.
  for (const char* at : {"1", "12", "16.9"}) {
    const std::string shot = std::string(HF_MODES_REVIEW_DIR) + "/football-" + at + "s.png";
    auto r = run_game("--mode 7 --types 3,3,-1,-1 --seed 1 --seconds " + std::string(at) + " --screenshot " + shot);
    ASSERT_EQ(r.exit_code, 0) << r.out;
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
  }
}

// Pictures of every head accessory for review: four fighters a picture, numbers 2 to 20.
TEST(AccessoryRun, ScreenshotsOfEveryAccessoryOnTheHead) {
  std::filesystem::create_directories(HF_MODES_REVIEW_DIR);
  for (int first = 2; first <= 20; first += 4) {
    TempDir dir;
    {
      // The inner block closes the stream, so the text is flushed to disk before the game reads
      // it.
      std::ofstream prefs(dir.path() / "prefs.json");
      prefs << "{";
      // With first at 6 this writes accessory1 as 6 up to accessory4 as 9.
      for (int k = 0; k < 4; ++k) prefs << (k ? "," : "") << "\"accessory" << k + 1 << "\":" << first + k;
      prefs << "}";
    }
    const std::string shot =
        std::string(HF_MODES_REVIEW_DIR) + "/accessories-" + std::to_string(first) + ".png";
    auto r = run_game("--data-dir " + dir.path().string() +
                      " --types 0,0,0,0 --mode 4 --map 0 --seconds 1.5 --screenshot " + shot);
    ASSERT_EQ(r.exit_code, 0) << r.out;
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    // The store keeps the accessories the flags' save wrote back.
    auto prefs = stored_prefs(dir);
    EXPECT_EQ(prefs["accessory1"], first);
  }
}
