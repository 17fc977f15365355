/*
 * Runs the whole game as a separate process with scripted sticks and judges the boots by its JSON
 * result, its weapon list and its screenshots.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/run_binary.h"

using namespace hf::testing;

namespace {

constexpr int kBoots = 11, kAxe = 2;

// A human with the boots (slot 1, at x = -2) against a human who never touches a stick.
RunResult play(const TempDir& dir, const std::string& script, double seconds, const std::string& extra = "") {
  std::string path = write_script(dir, "sticks.txt", script);
  return run_game("--data-dir " + dir.path().string() + " --map 0 --types 0,0,-1,-1 --teams 0,1,2,3 --health-bars on" +
                  " --weapons " + std::to_string(kBoots) + "," + std::to_string(kAxe) + ",0,0 --seconds " +
                  std::to_string(seconds) + " --json --input " + path + " " + extra);
}

// Walk up to the opponent, then let go: the boots kick forward.
const char* kKick = "2.2 0 1 0.3\n3.0 0 release\n";

}  // namespace

TEST(BootsPlay, AKickFromBesideTheOpponentHurtsIt) {
  TempDir dir;
  auto r = play(dir, kKick, 6);
  ASSERT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(r.json["slots"][0]["weapon"], kBoots);
  EXPECT_GT(r.json["slots"][1]["damage_taken"].get<double>(), 0.05) << r.out;
  // The same match without any stick input serves as the control: with no damage there, the damage
  // above must come from the scripted walk and kick.
  auto idle = play(dir, "", 6);
  EXPECT_EQ(idle.json["slots"][1]["damage_taken"].get<double>(), 0) << "nobody is hurt while nobody moves";
}

TEST(BootsPlay, ListedAndPictured) {
  auto list = run_game("--list-weapons");
  EXPECT_NE(list.out.find("\n11 Boots\n"), std::string::npos) << list.out;
  // The pictures go to a fixed directory, not the temporary one, so they remain after the test.
  std::filesystem::create_directories(HF_KITS_DIR);
  TempDir dir;
  const std::string kits = HF_KITS_DIR;
  EXPECT_EQ(play(dir, "", 2, "--screenshot " + kits + "/boots_hand.png").exit_code, 0);
  // The stick is let go at 3.0 s, so stopping at 3.16 s catches the kick eight steps in.
  EXPECT_EQ(play(dir, kKick, 3.16, "--screenshot " + kits + "/boots_kick.png").exit_code, 0);
  EXPECT_TRUE(std::filesystem::exists(kits + "/boots_kick.png"));
}
