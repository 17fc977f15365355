// The game opens on the menu; scripted taps choose a mode, a slot, a weapon, colours, a hat, a
// map and the health bars, press Go, play the match and come home with every choice kept and
// stored.
#include <gtest/gtest.h>

#include <fstream>

#include "app/run_binary.h"
#include "menu_taps.h"

using namespace hf::testing;

namespace {

using namespace hf::testing::menu;

// Taps in a 1280 x 720 window: a mode, slot 2 a bot, slot 1's weapon, its colours (all in
// one, then one part), its hat, a map and the health bars, then Go.
const std::string kChoices = tap(1, kOnePlayer) +
                             "2 tap 1072 206\n"      // slot 2's type list
                             "2.5 tap 1072 424\n" +  // bot level 3
                             tap(3, kLeftWeapon) + tap(3.5, kWeapon5) +
                             tap(4, kLeftPaintAll) + tap(4.5, kColour7) +
                             tap(5, kLeftPaintParts) + tap(5.5, kColourF) + tap(6, kLeftTorso) +
                             tap(6.5, kLeftHat) + tap(7, kHat3) +
                             tap(7.5, kNextMap) + tap(8, kNextMap) + tap(8.5, kHeart) + tap(9, kGo);
const std::string kHome = tap(17, kPause) + tap(18, kPauseHome);
const char* kPaintedSlot1 = "7F777777777";

nlohmann::json stored(const TempDir& dir, const char* file) {
  std::ifstream in(dir.path() / file);
  return nlohmann::json::parse(in, nullptr, false);
}

void expect_choices(const nlohmann::json& setup) {
  EXPECT_EQ(setup["mode"], 1) << setup;
  EXPECT_EQ(setup["types"], nlohmann::json({0, 3, -1, -1})) << setup;
  EXPECT_EQ(setup["teams"][0], 0);
  EXPECT_EQ(setup["teams"][1], 1);
  EXPECT_EQ(setup["map"], 23) << setup;
  EXPECT_EQ(setup["weapons"], nlohmann::json({5, 0, 0, 0})) << setup;
  EXPECT_EQ(setup["health_bars"], true) << setup;
  EXPECT_EQ(setup["colours"][0], kPaintedSlot1) << setup;
  EXPECT_EQ(setup["accessories"][0], 3) << setup;
}
}  // namespace

TEST(MenuRun, WithoutMatchFlagsTheGameOpensOnTheMenu) {
  RunResult r = run_game("--steps 10 --json");
  ASSERT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(r.json["scene"], 0) << r.out;
  RunResult m = run_game("--types 0,1,-1,-1 --steps 10 --json");
  EXPECT_EQ(m.json["scene"], 1) << m.out;
}

TEST(MenuRun, ScriptedTapsSetUpAMatchThatPlaysAndHomeKeepsEveryChoice) {
  TempDir dir;
  const std::string script = write_script(dir, "menu.txt", kChoices);
  RunResult playing = run_game("--data-dir " + dir.path().string() + " --seed 3 --seconds 16 --json --input " + script);
  ASSERT_EQ(playing.exit_code, 0) << playing.out;
  ASSERT_EQ(playing.json["scene"], 1) << playing.out;
  expect_choices(playing.json["setup"]);
  EXPECT_EQ(playing.json["map"], 23);
  ASSERT_EQ(playing.json["slots"].size(), 2u) << playing.out;
  EXPECT_EQ(playing.json["slots"][0]["weapon"], 5);
  EXPECT_EQ(playing.json["slots"][1]["type"], 3);
  EXPECT_GT(playing.json["match_seconds"].get<double>(), 5.0) << "the match runs";

  TempDir dir2;
  const std::string again = write_script(dir2, "menu.txt", kChoices + kHome);
  RunResult home = run_game("--data-dir " + dir2.path().string() + " --seed 3 --seconds 20 --json --input " + again);
  ASSERT_EQ(home.exit_code, 0) << home.out;
  EXPECT_EQ(home.json["scene"], 0) << home.out;
  expect_choices(home.json["setup"]);
  const nlohmann::json prefs = stored(dir2, "prefs.json");
  EXPECT_EQ(prefs["mode"], 1);
  EXPECT_EQ(prefs["weapon1"], 5);
  EXPECT_EQ(prefs["weapon2"], 0);
  EXPECT_EQ(prefs["colour1"], kPaintedSlot1);
  EXPECT_EQ(prefs["accessory1"], 3);
  const nlohmann::json save = stored(dir2, "save.json");
  EXPECT_NE(save.dump().find("[0,3,-1,-1]"), std::string::npos) << save;
}

TEST(MenuRun, ATapWithinTheLockOutAfterAHandledTapIsDropped) {
  // Three taps on the health-bar heart: the second comes 0.18 s after the first, inside the
  // 0.2 s lock-out, and is dropped; the third, 0.22 s after, is handled: on, then off again.
  // Go hands the menu's choice over to the game state.
  const std::string base = "1 tap 493 332\n3 tap 640 436\n";
  struct Case {
    std::string taps;
    bool health_bars;
  };
  for (const Case& c : {Case{"", true}, Case{"3.18 tap 640 436\n", true},
                        Case{"3.18 tap 640 436\n3.22 tap 640 436\n", false}}) {
    TempDir dir;
    const std::string script = write_script(dir, "taps.txt", base + c.taps + "3.6 tap 640 626\n");
    RunResult r = run_game("--data-dir " + dir.path().string() + " --seconds 4.3 --json --input " + script);
    ASSERT_EQ(r.exit_code, 0) << r.out;
    EXPECT_EQ(r.json["setup"]["health_bars"], c.health_bars) << c.taps;
  }
}
