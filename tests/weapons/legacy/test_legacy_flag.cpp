// The first-generation weapons as a player reaches them: by name on the command line.
#include <gtest/gtest.h>

#include "app/run_binary.h"

using hf::testing::run_game;

namespace {

// The whole output is compared as one string, so the order of the names and the newline after the
// last one count as much as the spelling. A weapon added to the list, renamed or moved needs the
// same change here.
TEST(LegacyFlag, ListsTheNames) {
  auto r = run_game("--list-legacy");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out,
            "bow\n"
            "crossbow\n"
            "arm-cannon\n"
            "bazooka\n"
            "bomb\n"
            "double-axe\n"
            "blades\n"
            "boomerang\n"
            "shield\n"
            "wand\n"
            "harp\n"
            "cards\n"
            "scythe\n"
            "staff\n"
            "boot\n"
            "rocket-gloves\n"
            "whip\n"
            "grappling-hook\n"
            "gun\n"
            "sniper\n"
            "portal-gun\n"
            "potion\n"
            "guitar\n"
            "iron-hand\n"
            "lamp\n"
            "infinity-gauntlet\n"
            "pickaxe\n"
            "ice-cream\n"
            "katana\n"
            "hammer\n"
            "sword\n"
            "axe\n"
            "lancer\n"
            "saw\n"
            "lance\n"
            "knife\n"
            "paintbrush\n"
            "yoyo\n"
            "shuriken\n"
            "light-sabre\n"
            "lollipop\n");
}

TEST(LegacyFlag, RefusesABadSlotOrName) {
  // Slots run from 1 to 4, so 0 and 5 fall just outside. The others are an unknown name, a slot
  // without a name, a name without a slot, and a two-digit slot that must not be read as its first
  // digit.
  for (const char* bad : {"0:bow", "5:bow", "1:spoon", "1", "bow", "12:bow"}) {
    auto r = run_game(std::string("--legacy ") + bad + " --steps 1");
    EXPECT_EQ(r.exit_code, 2) << bad;
    EXPECT_NE(r.out.find("--legacy needs"), std::string::npos) << bad;
  }
}

}  // namespace

namespace {

// Both weapons in the hands of two humans, pushed, held and let go: the run plays through, and
// with the two aimed at each other a shot hits.
TEST(LegacyFlag, AScriptedMatchPlaysWithBothWeapons) {
  hf::testing::TempDir dir;
  // A script line holds the time in seconds, the slot and then the stick's x and y or "release".
  // Slots count from 0 here but from 1 in --legacy, so script slot 0 holds the bow.
  const std::string input = hf::testing::write_script(dir, "aim.txt",
                                                      "0.1 0 -0.3 0.1\n0.1 1 0.3 0.1\n3 0 release\n3 1 release\n");
  auto r = run_game("--types 0,0,-1,-1 --legacy 1:bow --legacy 2:crossbow --input " + input +
                    " --seconds 5 --seed 3 --json");
  ASSERT_EQ(r.exit_code, 0) << r.out;
  ASSERT_TRUE(r.json.contains("slots")) << r.out;
  EXPECT_EQ(r.json["slots"].size(), 2u);

  hf::testing::TempDir aimed_dir;
  // The x signs are swapped against the first script, which turns each stick toward the other
  // fighter.
  const std::string aimed = hf::testing::write_script(aimed_dir, "aim.txt",
                                                      "0.1 0 0.3 0.05\n0.1 1 -0.3 0.05\n4 0 release\n4 1 release\n");
  auto hit = run_game("--data-dir " + aimed_dir.path().string() + " --types 0,0,-1,-1 --health-bars on" +
                      " --legacy 1:bow --legacy 2:crossbow --input " + aimed + " --seconds 5 --seed 3 --json");
  ASSERT_EQ(hit.exit_code, 0) << hit.out;
  double taken = 0;
  // Damage is summed over both slots, so a hit by either weapon is enough.
  for (auto& s : hit.json["slots"]) taken += s["damage_taken"].get<double>();
  EXPECT_GT(taken, 0.05) << hit.out;
}

}  // namespace

namespace {

// Two bots, one with each weapon: the duel ends with a winner.
TEST(LegacyFlag, ABotDuelEnds) {
  auto r = run_game("--types 1,1,-1,-1 --health-bars on --legacy 1:bow --legacy 2:crossbow --seconds 180 --seed 4 --json");
  ASSERT_EQ(r.exit_code, 0) << r.out;
  // winner_team stays null when the 180 seconds run out undecided.
  EXPECT_FALSE(r.json["winner_team"].is_null()) << r.out;
  double taken = 0;
  for (auto& s : r.json["slots"]) taken += s["damage_taken"].get<double>();
  EXPECT_GT(taken, 0.5);
}

}  // namespace
