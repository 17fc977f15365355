// The shop and its timed reward buttons through the game binary: a wait that goes on across
// restarts on one data folder and a clock set back that never pays, and pictures of the shop's
// pages and the new-version popup, written to build/menu/ for review.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "app/run_binary.h"
#include "menu_taps.h"
#include "support/https_server.h"

using namespace hf::testing;
using namespace hf::testing::menu;
namespace fs = std::filesystem;

namespace {
const Point kShop{300, 170, 250, 150};
const Point kReward25{480, 687, 320, 1475};
const Point kShopTabs[4] = {{435, 60, 150, 270}, {785, 60, 410, 270}, {1135, 60, 670, 270}, {1485, 60, 930, 270}};
const Point kSunset{1210, 520, 540, 850};
const Point kShopClose{1650, 890, 1000, 1640};

struct MenuRun {
  double gold;
  nlohmann::json reward25;
};

MenuRun run_menu(const TempDir& dir, const std::string& taps, const std::string& flags) {
  const std::string script = write_script(dir, "taps.txt", taps);
  RunResult r =
      run_game("--data-dir " + dir.path().string() + " --ads fake --seconds 3 --json --input " + script + " " + flags);
  EXPECT_EQ(r.exit_code, 0) << r.out;
  return {r.json.value("gold_total", -1.0), r.json["rewards"]["25"]};
}
}  // namespace

TEST(RewardRestart, TheWaitGoesOnAcrossRestartsAndAClockSetBackNeverPays) {
  TempDir dir;
  const std::string press = tap(0.5, kShop) + tap(1.5, kReward25);
  MenuRun first = run_menu(dir, press, "");
  EXPECT_EQ(first.gold, 25);
  ASSERT_FALSE(first.reward25["open"]) << first.reward25;
  const double left = first.reward25["remaining"];
  EXPECT_GT(left, 590);
  EXPECT_LE(left, 600);
  std::this_thread::sleep_for(std::chrono::seconds(2));
  MenuRun second = run_menu(dir, "", "");
  EXPECT_EQ(second.gold, 25);
  EXPECT_FALSE(second.reward25["open"]);
  const double later = second.reward25["remaining"];
  EXPECT_LE(later, left - 2) << "the countdown went on while the game was closed";
  EXPECT_GT(later, left - 60);
  // The clock set back an hour: the button stays locked, a tap on it pays nothing.
  MenuRun back = run_menu(dir, press, "--clock-shift -3600");
  EXPECT_EQ(back.gold, 25);
  EXPECT_FALSE(back.reward25["open"]);
  EXPECT_EQ(back.reward25["remaining"], 600);
  // Only once the clock has passed the whole wait does it open, and a tap pays once.
  MenuRun due = run_menu(dir, press, "--clock-shift 605");
  EXPECT_TRUE(due.reward25.is_object());
  EXPECT_EQ(due.gold, 50);
  EXPECT_FALSE(due.reward25["open"]) << "paid, so locked again";
}

TEST(ShopPages, EveryShopPageAndTheVersionPopupArePicturedAtBothWindowShapes) {
  TempDir server_dir;
  LocalHttpsServer server(server_dir.path());
  ASSERT_TRUE(server.up());
  const std::string kFive = "--seconds 5";
  struct Page {
    const char* name;
    std::vector<std::pair<double, Point>> taps;
    std::string flags;
  };
  // A run long enough in game time for the answer to arrive however busy the machine is.
  const std::string newer =
      "--seconds 200 --version-url " + server.url("/newer") + " --version-ca " + server.cert();
  const Page pages[] = {
      {"shop_gold", {{1, kShop}}, kFive},
      {"shop_gold_after_reward", {{1, kShop}, {2, kReward25}}, kFive},
      {"shop_backgrounds", {{1, kShop}, {2, kShopTabs[1]}}, kFive},
      {"shop_social", {{1, kShop}, {2, kShopTabs[2]}}, kFive},
      {"shop_other_games", {{1, kShop}, {2, kShopTabs[3]}}, kFive},
      {"main_second_background", {{1, kShop}, {2, kShopTabs[1]}, {2.5, kSunset}, {3.5, kShopClose}}, kFive},
      {"version_popup", {}, newer},
  };
  const fs::path review = HF_MENU_REVIEW_DIR;
  fs::create_directories(review);
  std::vector<std::future<std::pair<std::string, RunResult>>> runs;
  for (const Page& p : pages)
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
      runs.push_back(std::async(std::launch::async, [&review, p, w = w, h = h] {
        return menu_picture(review, p.name, p.taps, w, h, R"({"gold": 600})", "--ads fake " + p.flags);
      }));
    }
  for (auto& f : runs) {
    auto [shot, r] = f.get();
    EXPECT_EQ(r.exit_code, 0) << shot << ": " << r.out;
    EXPECT_TRUE(fs::exists(shot) && fs::file_size(shot) > 1000) << shot;
    if (shot.find("main_second_background") != std::string::npos) EXPECT_EQ(r.json["gold_total"], 100) << shot;
    if (shot.find("after_reward") != std::string::npos) EXPECT_EQ(r.json["gold_total"], 625) << shot;
  }
}
