// Pictures of every menu page at a landscape and a phone-shaped window, written to build/menu/
// for review.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>

#include "app/run_binary.h"
#include "menu_taps.h"

using namespace hf::testing;
namespace fs = std::filesystem;

TEST(MenuPages, EveryPageIsPicturedAtBothWindowShapes) {
  using namespace hf::testing::menu;
  // Each tap pairs its time in seconds with the point to press, so a page is reached by replaying
  // its list from the start of a fresh run. An empty list pictures the screen the game opens on.
  struct Page {
    const char* name;
    bool level_ten;  // 1200 experience and 300 gold stored
    std::vector<std::pair<double, Point>> taps;
  };
  const Page pages[] = {
      {"main_first_time", false, {}},
      {"main_level10", true, {}},
      {"setup_one_player_types", false, {{1, kOnePlayer}, {2, kRightDropdown}}},
      {"setup_two_players", false, {{1, kTwoPlayers}}},
      {"setup_four_players_page2", true, {{1, kFourPlayers}, {2, kSwitchPage}}},
      {"setup_survival", false, {{1, kSurvival}}},
      {"setup_tournament", true, {{1, kTournament}}},
      {"setup_minigames_locked", false, {{1, kMiniGames}}},
      {"weapons", true, {{1, kTwoPlayers}, {2, kLeftWeapon}}},
      {"colours", false, {{1, kTwoPlayers}, {2, kLeftPaintParts}}},
      {"hats", true, {{1, kTwoPlayers}, {2, kLeftHat}}},
      // Slot 1 in green with a black torso, weapon 5 and hat 3.
      {"setup_customised", true,
       {{1, kTwoPlayers}, {1.5, kLeftPaintAll}, {2, kColour7}, {2.5, kLeftPaintParts}, {3, kColourF}, {3.5, kLeftTorso},
        {4, kLeftWeapon}, {4.5, kWeapon5}, {5, kLeftHat}, {5.5, kHat3}}},
      {"rules", false, {{1, kTwoPlayers}, {2, kRules}}},
      {"settings_panel", false, {{1, kSettings}}},
      {"audio", false, {{1, kSettings}, {2.5, kPanelAudio}}},
      {"consent", false, {{1, kSettings}, {2.5, kPanelPrivacy}}},
      {"quit_window", false, {{1, kSettings}, {2.5, kPanelQuit}}},
  };
  const fs::path review = HF_MENU_REVIEW_DIR;
  fs::create_directories(review);
  // Each of the 17 pages runs once per window shape, so 34 games are started before any result is
  // read.
  std::vector<std::future<std::pair<std::string, RunResult>>> runs;
  for (const Page& p : pages)
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
      // The copies of w and h give the lambda ordinary variables, as structured bindings can't be
      // captured directly before C++20. Capturing review by reference holds because a future from
      // std::async waits for its task when destroyed, and runs is destroyed before review.
      runs.push_back(std::async(std::launch::async, [&review, p, w = w, h = h] {
        // The run has to outlast the latest tap, 5.5 s in setup_customised; a later tap in the
        // table needs a longer run here.
        return menu_picture(review, p.name, p.taps, w, h, p.level_ten ? R"({"experience": 1200, "gold": 300})" : "",
                            "--seconds 6.5");
      }));
    }
  for (auto& f : runs) {
    auto [shot, r] = f.get();
    EXPECT_EQ(r.exit_code, 0) << shot << ": " << r.out;
    // Scene 0 is the menu, so this catches taps that started a match by mistake.
    EXPECT_EQ(r.json["scene"], 0) << shot;
    EXPECT_TRUE(fs::exists(shot) && fs::file_size(shot) > 1000) << shot;
    // The name is searched for within the picture's path, so both window shapes of this page are
    // checked.
    if (shot.find("setup_customised") != std::string::npos) {
      EXPECT_EQ(r.json["setup"]["weapons"][0], 5) << shot;
      EXPECT_EQ(r.json["setup"]["accessories"][0], 3) << shot;
    }
  }
}
