#include <gtest/gtest.h>

#include <string>

#include "app/run_binary.h"
#include "probe_kit.h"

using namespace hf::testing;

namespace {

const int kProbe = hf::kits::probe.number;

RunResult duel(const TempDir& dir, const std::string& script) {
  const std::string path = write_script(dir, "sticks.txt", script);
  const std::string w = std::to_string(kProbe);
  return run_game("--data-dir " + dir.path().string() + " --map 0 --types 0,0,-1,-1 --teams 0,1,2,3" +
                  " --health-bars on --weapons " + w + "," + w + ",0,0 --seconds 5 --json --input " + path);
}

}  // namespace

TEST(ExtraKit, AKitFolderOfTheTestBuildIsListedMountsAndFires) {
  auto list = run_game("--list-weapons");
  ASSERT_EQ(list.exit_code, 0);
  EXPECT_NE(list.out.find(std::to_string(kProbe) + " " + hf::kits::probe.name + "\n"), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("2 Axe\n"), std::string::npos) << "beside the game's own kits";

  TempDir dir;
  // Walk up to the other fighter once the kits are ready, then let go: the pulse goes off. The
  // same walk with the stick left just off centre never fires, so the rod's bumps alone show.
  auto r = duel(dir, "2.2 0 1 0\n3.2 0 release\n");
  auto held = duel(dir, "2.2 0 1 0\n3.2 0 0.01 0\n");
  ASSERT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(r.json["slots"][0]["weapon"], kProbe);
  EXPECT_EQ(r.json["slots"][1]["weapon"], kProbe);
  const double pulse = r.json["slots"][1]["damage_taken"].get<double>() - held.json["slots"][1]["damage_taken"].get<double>();
  EXPECT_GT(pulse, 0.1) << r.out;
  EXPECT_EQ(r.json["slots"][0]["damage_taken"].get<double>(), 0) << "its own pulse spares the owner";
}

// The wheel is left out of this binary with nothing in its place: its number is not listed,
// mounts nothing, and a random weapon never draws it.
TEST(ExtraKit, ANumberWithoutAKitMountsNothingAndIsNeverDrawn) {
  constexpr int kBare = 47;
  auto list = run_game("--list-weapons");
  ASSERT_EQ(list.exit_code, 0);
  EXPECT_EQ(("\n" + list.out).find("\n" + std::to_string(kBare) + " "), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("46 Staff\n"), std::string::npos) << list.out;
  for (int seed = 1; seed <= 8; ++seed) {
    TempDir dir;
    auto r = run_game("--data-dir " + dir.path().string() + " --types 3,3,3,3 --seed " + std::to_string(seed) +
                      " --weapons " + std::to_string(kBare) + ",0,0,0 --steps 5 --json");
    ASSERT_EQ(r.exit_code, 0) << r.out;
    EXPECT_TRUE(r.json["slots"][0]["weapon"].is_null()) << r.out;
    for (int k = 1; k < 4; ++k) {
      ASSERT_TRUE(r.json["slots"][k]["weapon"].is_number_integer()) << r.out;
      EXPECT_NE(r.json["slots"][k]["weapon"], kBare);
    }
  }
}
