#include <gtest/gtest.h>

#include "app/run_binary.h"

using namespace hf::testing;

namespace {
constexpr double kHeight = 2.34;  // fighter height in metres
// The match holds every fighter still until its Go banner (44 steps of 0.02 s): the runs walk
// and stop on the same clock from then on.
constexpr double kHeldSeconds = 44 * 0.02;
std::string after_go(double seconds) { return std::to_string(kHeldSeconds + seconds); }

nlohmann::json slot(const RunResult& r, int i) { return r.json["slots"][i]; }

// On the flat map, where slot 1 starts at x = -2 with 34 m of ground to its left, empty-handed:
// this binary (the test build's) leaves weapon 47 without a kit.
const std::string kFlat = " --map 0 --weapons 47,0,0,0";
}  // namespace

TEST(FighterRun, LeftAloneForAMinuteItStaysStanding) {
  TempDir dir;
  auto r = run_game("--data-dir " + dir.path().string() + " --types 0,-1,-1,-1 --seconds 60 --json" + kFlat);
  ASSERT_EQ(r.exit_code, 0) << r.out;
  ASSERT_TRUE(r.json.contains("slots")) << r.out;
  EXPECT_GE(slot(r, 0)["upright_fraction"].get<double>(), 0.95) << r.out;
  EXPECT_FALSE(slot(r, 0)["dead"].get<bool>());
}

TEST(FighterRun, WalksBothWaysWithItsLegsSwingingInTurnAndStopsWhenReleased) {
  TempDir dir;
  // Weapon 47 has no kit: the fighter walks empty-handed, and the release fires nothing.
  auto idle = run_game("--data-dir " + dir.path().string() + " --types 0,-1,-1,-1 --seconds 1 --json" + kFlat);
  ASSERT_EQ(idle.exit_code, 0) << idle.out;
  const double start_x = slot(idle, 0)["x"].get<double>();
  for (int sign : {1, -1}) {
    std::string script = after_go(0) + " 0 " + std::to_string(sign) + " 0\n" + after_go(5) + " 0 release\n";
    std::string path = write_script(dir, "walk.txt", script);
    auto walked =
        run_game("--data-dir " + dir.path().string() + " --types 0,-1,-1,-1 --seconds " + after_go(5) + " --json --input " + path + kFlat);
    ASSERT_EQ(walked.exit_code, 0) << walked.out;
    double x = slot(walked, 0)["x"].get<double>();
    EXPECT_GE(sign * (x - start_x), 1.5 * kHeight * 5 * 0.97) << walked.out;
    EXPECT_GE(slot(walked, 0)["leg_reversals"].get<int>(), 4) << walked.out;
    EXPECT_GE(slot(walked, 0)["legs_opposite_fraction"].get<double>(), 0.8);
    EXPECT_GE(slot(walked, 0)["upright_fraction"].get<double>(), 0.8);

    // Released, it slides to a stop within a couple of metres and stays standing there.
    auto stopped =
        run_game("--data-dir " + dir.path().string() + " --types 0,-1,-1,-1 --seconds " + after_go(8) + " --json --input " + path + kFlat);
    auto later =
        run_game("--data-dir " + dir.path().string() + " --types 0,-1,-1,-1 --seconds " + after_go(10) + " --json --input " + path + kFlat);
    ASSERT_EQ(stopped.exit_code, 0);
    double x_end = slot(stopped, 0)["x"].get<double>();
    EXPECT_LT(std::fabs(x_end - x), 3.0) << "kept going after release";
    EXPECT_LT(std::fabs(slot(later, 0)["x"].get<double>() - x_end), 0.3);
    EXPECT_LT(slot(later, 0)["max_tilt_deg"].get<double>(), 75.0);
  }
}
