// The first-generation weapons as a player meets them: the real binary, headless, each weapon
// in both fighters' hands by --legacy, fired by a scripted stick at a standing opponent,
// pictured in hand and in use under build/legacy/, and fought with by two bots.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/run_binary.h"

using namespace hf::testing;

namespace {

struct LegacyPlay {
  const char* name;
  const char* script;  // slot 1's stick
  double in_use;       // seconds: a moment the power hit is under way
  double least;        // damage the opponent takes at least
};

// Slot 1 starts left of slot 2; the scripts may arm 2 s after the mount.
constexpr LegacyPlay kWeapons[] = {
    // Held at the opponent: an arrow every 50 steps.
    {"bow", "2.2 0 1 0\n3.5 0 release\n", 3.0, 0.03},
    // Held at the opponent: the first bolt 40 steps after the push.
    {"crossbow", "2.2 0 1 0.05\n4.0 0 release\n", 3.1, 0.03},
    // Pulled away from the opponent and let go: the drawn power hit flies back at it.
    {"arm-cannon", "2.2 0 -1 0\n2.5 0 release\n", 2.56, 0.05},
    // Pointed at the opponent: a shot, then the big shot on the release.
    {"bazooka", "2.2 0 1 0\n2.5 0 release\n", 2.56, 0.05},
    // Lobbed at the opponent.
    {"bomb", "2.2 0 1 0.6\n2.35 0 release\n", 3.5, 0.1},
    // Swung at the opponent and let go: whichever power hit is drawn (seed 7: the punch).
    {"double-axe", "2.2 0 1 0.2\n2.4 0 release\n", 2.8, 0.1},
    // Thrown at the opponent, the first blade; the second stays in hand.
    {"blades", "2.2 0 1 -0.1\n2.3 0 release\n", 2.5, 0.02},
    // Thrown over the opponent's own boomerang.
    {"boomerang", "2.2 0 1 0.4\n2.3 0 release\n", 2.6, 0.05},
    // Pushed at the opponent and let go: the drawn power hit.
    {"shield", "2.2 0 1 0.3\n2.5 0 release\n", 2.7, 0.05},
    // Pointed at the opponent and let go: the drawn spell (seed 7: the bolt).
    {"wand", "2.2 0 1 0.1\n2.4 0 release\n", 2.5, 0.05},
    {"harp", "2.2 0 1 0.1\n2.4 0 release\n", 2.5, 0.05},
    // A card thrown at the opponent.
    {"cards", "2.2 0 1 0.1\n2.4 0 release\n", 2.5, 0.02},
    // Swung at the opponent until the first flame has gathered, then let go.
    {"scythe", "2.2 0 1 0.1\n4.0 0 release\n", 4.1, 0.05},
    // Raised toward the opponent and let go: the staff stretches into it.
    {"staff", "2.2 0 1 0.6\n2.4 0 release\n", 2.8, 0.05},
    // Kicked at the opponent: the kick explodes on it.
    {"boot", "2.2 0 1 0.3\n2.4 0 release\n", 2.6, 0.05},
    // Both gloves flown at the opponent, then their jets.
    {"rocket-gloves", "2.2 0 1 0.3\n2.4 0 release\n", 3.0, 0.05},
    // Held a little toward the opponent: the target stands 6.8 m out and the tip lashes it.
    {"whip", "2.2 0 0.17 0.02\n", 2.6, 0.01},
    // Shot at the opponent: the hook grips it and hauls the arm over.
    {"grappling-hook", "2.2 0 1 0.15\n2.3 0 release\n", 2.4, 0.04},
    // Held away from the opponent: the pistol fires back along the stick, at it.
    {"gun", "2.2 0 -1 0\n3.6 0 release\n", 2.5, 0.03},
    // Pulled away from the opponent and let go: the heavy shot flies back at it.
    {"sniper", "2.2 0 -1 0.02\n2.4 0 release\n", 2.45, 0.05},
    // Pulled away and let go twice: the two portals open beyond and at the opponent.
    {"portal-gun", "2.2 0 -1 0\n2.4 0 release\n4.1 0 -1 0\n4.2 0 release\n", 4.3, 0.04},
    // Seed 7 draws the grow first: grown, the fighter punches the opponent with the flask.
    {"potion", "2.2 0 1 0.1\n2.35 0 release\n3.2 0 1 0\n3.35 0 release\n", 3.45, 0.1},
    // Pointed at the opponent and let go: the drawn power (seed 7: the laser along the neck).
    {"guitar", "2.2 0 1 0.1\n2.4 0 release\n", 2.6, 0.03},
    // Pointed at the opponent and let go: the drawn power.
    {"iron-hand", "2.2 0 1 0.1\n2.4 0 release\n", 2.6, 0.01},
    {"lamp", "2.2 0 1 0.1\n2.4 0 release\n", 2.6, 0.05},
    // Seed 7 draws the slow-down: the field reaches the opponent.
    {"infinity-gauntlet", "2.2 0 1 0.1\n2.4 0 release\n", 2.6, 0.01},
    // Seed 7 draws the TNT: thrown at the opponent.
    {"pickaxe", "2.2 0 1 0.1\n2.4 0 release\n", 3.5, 0.1},
    // The spike sent a little upward at the opponent.
    {"ice-cream", "2.2 0 1 0.3\n2.4 0 release\n", 2.5, 0.05},
    // The fire mode and the dragon sent at the opponent.
    {"katana", "2.2 0 1 0.1\n2.4 0 release\n", 2.5, 0.05},
    // Held at the opponent until the line is full, then let go: the hit throws the fighter into it.
    {"hammer", "3.0 0 1 0\n4.4 0 release\n", 4.6, 0.2},
    // Held at the opponent until the line is full, then let go: the blade dashes into it.
    {"sword", "4.35 0 1 0.1\n4.4 0 release\n", 4.5, 0.03},
    // Walked up to the opponent and let go: the jump, the slam and the spike where it lands.
    {"axe", "2.2 0 1 0\n3.5 0 release\n", 4.0, 0.05},
    // Walked up to the opponent and let go: whichever power is drawn (seed 7: the spin).
    {"lancer", "2.2 0 1 0\n3.5 0 release\n", 3.7, 0.05},
    // Walked up to the opponent and let go: the teeth come out.
    {"saw", "2.2 0 1 0\n3.5 0 release\n", 3.6, 0.05},
    // Walked up to the opponent and thrust at it.
    {"lance", "2.2 0 1 0\n3.5 0 release\n", 3.6, 0.1},
    // Two dashes at the opponent, the second 20 steps after the first.
    {"knife", "2.2 0 1 0\n2.3 0 release\n2.8 0 1 0\n2.9 0 release\n", 2.85, 0.05},
    // Walked up and the ink blob thrown at the opponent.
    {"paintbrush", "2.2 0 1 0\n3.5 0 release\n", 3.6, 0.05},
    // Thrown at the opponent: it anchors and explodes there.
    {"yoyo", "2.2 0 1 0.1\n2.5 0 release\n", 2.6, 0.05},
    // A star thrown at the opponent.
    {"shuriken", "2.2 0 1 0.1\n2.5 0 release\n", 2.6, 0.05},
    // Walked up to the opponent and let go: whichever power is drawn.
    {"light-sabre", "2.2 0 1 0\n3.5 0 release\n", 3.7, 0.05},
    // A dash at the opponent: it grabs it and carries it.
    {"lollipop", "2.2 0 1 0\n2.8 0 release\n", 2.9, 0.03},
};

// The hand-out mounts no kit where a first-generation weapon goes. Each run has a data folder of
// its own, so that what one run stores does not change the next.
RunResult duel(const LegacyPlay& w, const std::string& script, double seconds, const std::string& extra = "") {
  const TempDir dir;
  const std::string path = write_script(dir, "sticks.txt", script);
  return run_game("--data-dir " + dir.path().string() + " --map 0 --types 0,0,-1,-1 --teams 0,1,2,3 --seed 7" +
                  " --health-bars on --weapons 6,6,0,0 --legacy 1:" + w.name + " --legacy 2:" + w.name +
                  " --seconds " + std::to_string(seconds) + " --json --input " + path + extra);
}

double taken(const RunResult& r, int slot) { return r.json["slots"][slot]["damage_taken"].get<double>(); }

TEST(LegacyPlayed, EachWeaponFiredByTheStickHurtsTheStandingOpponent) {
  for (const LegacyPlay& w : kWeapons) {
    SCOPED_TRACE(w.name);
    auto idle = duel(w, "", 5);
    auto r = duel(w, w.script, 5);
    ASSERT_EQ(r.exit_code, 0) << r.out;
    EXPECT_EQ(taken(idle, 1), 0) << "nobody is hurt while nobody moves";
    EXPECT_GT(taken(r, 1), w.least) << r.out;
    EXPECT_LT(taken(r, 0), taken(r, 1));
  }
}

TEST(LegacyPlayed, EachWeaponIsPicturedInHandAndInUse) {
  std::filesystem::create_directories(HF_LEGACY_DIR);
  for (const LegacyPlay& w : kWeapons) {
    SCOPED_TRACE(w.name);
    const std::string base = std::string(HF_LEGACY_DIR) + "/" + w.name;
    auto hand = duel(w, "", 2.1, " --screenshot '" + base + "_hand.png'");
    auto use = duel(w, w.script, w.in_use, " --screenshot '" + base + "_use.png'");
    ASSERT_EQ(hand.exit_code, 0) << hand.out;
    ASSERT_EQ(use.exit_code, 0) << use.out;
    EXPECT_GT(std::filesystem::file_size(base + "_hand.png"), 1000u);
    EXPECT_GT(std::filesystem::file_size(base + "_use.png"), 1000u);
  }
}

// Two level-3 bots with the same weapon: at least four duels of five end with a winner.
class LegacyBotDuel : public ::testing::TestWithParam<LegacyPlay> {};

TEST_P(LegacyBotDuel, MostDuelsEnd) {
  const LegacyPlay& w = GetParam();
  int ended = 0;
  for (int seed = 1; seed <= 5; ++seed) {
    TempDir dir;
    auto r = run_game("--data-dir " + dir.path().string() + " --types 3,3,-1,-1 --health-bars on --legacy 1:" + w.name +
                      " --legacy 2:" + w.name + " --seconds 180 --seed " + std::to_string(seed) + " --json");
    ASSERT_EQ(r.exit_code, 0) << r.out;
    ended += !r.json["winner_team"].is_null();
  }
  EXPECT_GE(ended, 4);
}
INSTANTIATE_TEST_SUITE_P(Weapons, LegacyBotDuel, ::testing::ValuesIn(kWeapons),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (c == '-') c = '_';
                           return n;
                         });

}  // namespace
