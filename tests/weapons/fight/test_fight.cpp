#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <set>
#include <vector>

#include "app/run_binary.h"
#include "assets/weapon_table.h"

using namespace hf::testing;

namespace {

constexpr int kAxe = 2, kBomb = 6;

// A human (slot 1, at x = -2) against a second human who never touches a stick (slot 2, at
// x = 2) on the flat map, health bars on, sticks scripted.
RunResult fight(const TempDir& dir, int weapon1, int weapon2, const std::string& teams, const std::string& script,
                double seconds) {
  std::string path = write_script(dir, "sticks.txt", script);
  return run_game("--data-dir " + dir.path().string() + " --map 0 --types 0,0,-1,-1 --teams " + teams +
                  " --health-bars on --weapons " + std::to_string(weapon1) + "," + std::to_string(weapon2) +
                  ",0,0 --seconds " + std::to_string(seconds) + " --json --input " + path);
}

nlohmann::json slot(const RunResult& r, int i) { return r.json["slots"][i]; }

// Walk to the opponent from 2.2 s (the kits wait 2 s), keep swinging into it, then release:
// the axe leaps and slams down.
const char* kAxeAttack = "2.2 0 1 0\n3.6 0 release\n";
// Pull the stick back and down to the left and let go: the bomb is lobbed up to the right.
const char* kBombLob = "2.2 0 -0.34 -0.94\n2.3 0 release\n";

}  // namespace

TEST(WeaponFight, TheAxeWalksToAStandingOpponentAndHurtsIt) {
  TempDir dir;
  auto r = fight(dir, kAxe, kBomb, "0,1,2,3", kAxeAttack, 6);
  ASSERT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(slot(r, 0)["weapon"], kAxe);
  EXPECT_EQ(slot(r, 1)["weapon"], kBomb);
  const double opponent = slot(r, 1)["damage_taken"].get<double>();
  EXPECT_GT(opponent, 0.15) << r.out;
  EXPECT_LT(slot(r, 1)["hp"].get<double>(), 1);

  auto idle = fight(dir, kAxe, kBomb, "0,1,2,3", "", 6);
  EXPECT_EQ(slot(idle, 1)["damage_taken"].get<double>(), 0) << "nobody is hurt while nobody moves";
}

TEST(WeaponFight, ALobbedBombHurtsTheOpponentAndKnocksItBack) {
  TempDir dir;
  auto idle = fight(dir, kBomb, kAxe, "0,1,2,3", "", 6);
  ASSERT_EQ(idle.exit_code, 0) << idle.out;
  auto r = fight(dir, kBomb, kAxe, "0,1,2,3", kBombLob, 6);
  ASSERT_EQ(r.exit_code, 0) << r.out;
  EXPECT_GT(slot(r, 1)["damage_taken"].get<double>(), 0.1) << r.out;
  EXPECT_GT(slot(r, 1)["x"].get<double>() - slot(idle, 1)["x"].get<double>(), 0.5) << "pushed away from the thrower";
  EXPECT_EQ(slot(r, 0)["damage_taken"].get<double>(), 0) << "the thrower stays out of its own blast's reach";
}

TEST(WeaponFight, FightersOfOneTeamNeverHurtEachOther) {
  TempDir dir;
  for (const char* script : {kAxeAttack, kBombLob}) {
    for (int weapon : {kAxe, kBomb}) {
      auto r = fight(dir, weapon, weapon, "2,2,2,2", script, 6);
      ASSERT_EQ(r.exit_code, 0) << r.out;
      EXPECT_EQ(slot(r, 0)["damage_taken"].get<double>(), 0) << script;
      EXPECT_EQ(slot(r, 1)["damage_taken"].get<double>(), 0) << script;
    }
  }
}

TEST(WeaponFight, TheWeaponListAndBadWeaponNumbers) {
  TempDir dir;
  auto list = run_game("--list-weapons");
  EXPECT_EQ(list.exit_code, 0);
  EXPECT_EQ(list.out, hf::assets::weapon_list_text());
  for (const char* bad : {"2,6", "2,6,0,49", "2,x,0,0", "-1,0,0,0"}) {
    auto r = run_game("--data-dir " + dir.path().string() + " --weapons " + bad + " --steps 1");
    EXPECT_EQ(r.exit_code, 2) << bad;
  }
  // Every weapon number mounts a kit, one line each in number order. (A number without a kit
  // mounting nothing is shown by the test build's binary, which leaves one out.)
  std::string want;
  for (int n = 1; n <= 48; ++n) want += std::to_string(n) + " " + hf::assets::weapon_entry(n)->name + "\n";
  EXPECT_EQ(list.out, want);
}

// A random weapon (0) is drawn among all 48: over these seeds' four draws each, every number comes
// up, and each drawn slot fights with its kit.
TEST(WeaponFight, ARandomWeaponCanBeAnyOfTheFortyEight) {
  constexpr int kRuns = 160, kParallel = 8;
  std::vector<RunResult> runs(kRuns);
  for (int first = 0; first < kRuns; first += kParallel) {
    std::vector<std::future<void>> running;
    for (int i = first; i < std::min(kRuns, first + kParallel); ++i)
      running.push_back(std::async(std::launch::async, [&runs, i] {
        TempDir dir;
        runs[static_cast<size_t>(i)] = run_game("--data-dir " + dir.path().string() + " --types 3,3,3,3 --seed " +
                                                std::to_string(i + 1) + " --weapons 0,0,0,0 --steps 1 --json");
      }));
    for (auto& f : running) f.get();
  }
  std::set<int> drawn;
  for (const RunResult& r : runs) {
    ASSERT_EQ(r.exit_code, 0) << r.out;
    for (const auto& s : r.json["slots"]) {
      ASSERT_TRUE(s["weapon"].is_number_integer()) << r.out;
      drawn.insert(s["weapon"].get<int>());
    }
  }
  std::set<int> all;
  for (int n = 1; n <= 48; ++n) all.insert(n);
  EXPECT_EQ(drawn, all);
}
