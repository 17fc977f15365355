/*
 * Checks the match rules as plain function calls, with no engine or scene: the random map draw,
 * the weapon hand-out, the exp and gold gains, and the level curve. A test that draws makes its
 * own Random from a fixed seed and passes it along, so a failure repeats. Results with a random
 * part are mostly drawn in a loop and held to a range or a set of values, while fixed results are
 * compared directly, for levels on both sides of a limit.
 */
#include <gtest/gtest.h>
#include <set>

#include "modes/match_rules.h"
#include "platform/engine/random.h"

using namespace hf;
using namespace hf::match_rules;

namespace {
std::vector<int> full_pool() { return map_pool_indices(std::vector<bool>(kBuiltInMapCount, true)); }
std::vector<int> only(int index) { return {index}; }
}  // namespace

// ---- random map draw ------------------------------------------------------------------

TEST(RandomMap, PoolIndexAboveTheRandomEntryStandsForTheNextMap) {
  // Number 21 is the random entry itself, so the pool skips it: index 20 is map 20, 21 is map 22,
  // 40 is map 41. Indices 21 and 38 are tried with health bars on, because maps 22 and 39 are
  // refused without them.
  Random r(3);
  struct Case {
    int index;
    bool health_bars;
    int map;
  } cases[] = {{21, true, 22}, {40, true, 41}, {40, false, 41}, {0, false, 0}, {20, true, 20}, {38, true, 39}};
  for (auto c : cases) {
    MapDraw d = draw_random_map(only(c.index), 0, 0, c.health_bars, r);
    EXPECT_EQ(d.map, c.map) << "pool index " << c.index;
    EXPECT_FALSE(d.forced);
  }
}

TEST(RandomMap, WithoutHealthBarsMaps22And39AreNeverDrawn) {
  Random r(5);
  for (int i = 0; i < 2000; ++i) {
    MapDraw d = draw_random_map(full_pool(), 0, 0, false, r);
    ASSERT_NE(d.map, 22);
    ASSERT_NE(d.map, 39);
    ASSERT_NE(d.map, kRandomMap);
    ASSERT_GE(d.map, 0);
    ASSERT_LE(d.map, 41);
  }
}

TEST(RandomMap, OnlyARefusedIndexLeftForcesTheDrawAfterAThousandTries) {
  // Pool index 38 alone, no health bars: every tested draw fails; the forced one is any value
  // of the range, raised past 21.
  Random r(11);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    MapDraw d = draw_random_map(only(38), 0, 0, false, r);
    ASSERT_TRUE(d.forced);
    ASSERT_NE(d.map, kRandomMap);
    seen.insert(d.map);
  }
  // More than 20 different maps in 200 forced draws show that the fallback spreads over the range
  // and is not one fixed map.
  EXPECT_GT(seen.size(), 20u);
}

TEST(RandomMap, EmptyLevelFolderNeverNamesAMissingLevelFile) {
  Random r(7);
  for (int i = 0; i < 300; ++i) {
    MapDraw d = draw_random_map({}, 0, 0, true, r);
    // No level files and no pool leave nothing to pick from, so the draw has to be forced.
    ASSERT_TRUE(d.forced);
    ASSERT_LT(d.map, kFirstEditorMap);
  }
}

TEST(RandomMap, OneLevelFileAndAnEmptyPoolPicksTheLevelFile) {
  Random r(9);
  for (int i = 0; i < 50; ++i) {
    MapDraw d = draw_random_map({}, 1, 0, true, r);
    EXPECT_EQ(d.map, kFirstEditorMap);
  }
}

TEST(RandomMap, LevelFilesJoinTheDrawAndStayInsideTheListing) {
  Random r(13);
  std::set<int> editor;
  for (int i = 0; i < 3000; ++i) {
    MapDraw d = draw_random_map(full_pool(), 3, 0, true, r);
    ASSERT_LT(d.map, kFirstEditorMap + 3);
    if (d.map >= kFirstEditorMap) editor.insert(d.map);
  }
  // Three files take the numbers 42 to 44; 3000 draws make it all but sure that each turns up.
  EXPECT_EQ(editor, (std::set<int>{42, 43, 44}));
}

// ---- weapon hand-out ------------------------------------------------------------------

TEST(WeaponHandOut, PoolTakesRandomFlagsWithinTheRangeOfBothArrays) {
  std::vector<bool> unlocked(5, false);  // locked weapons stay in the pool
  std::vector<bool> random = {true, false, true, true, true, true, true};
  // Index 1 is flagged off; 5 and 6 are flagged on but lie past the five entries of unlocked, so
  // they drop out.
  EXPECT_EQ(weapon_pool(unlocked, random), (std::vector<int>{0, 2, 3, 4}));
}

TEST(WeaponHandOut, ChosenNumbersMapToTemplatesAndRandomOnesComeFromThePool) {
  Random r(1);
  std::vector<int> pool{4, 9};
  // A choice n above 0 means template n - 1, even if the pool lacks it (48 gives 47); 0 draws from
  // the pool, and -1 reports an empty one.
  EXPECT_EQ(weapSel(pool, 1, r), 0);
  EXPECT_EQ(weapSel(pool, 48, r), 47);
  for (int i = 0; i < 50; ++i) {
    int p = weapSel(pool, 0, r);
    ASSERT_TRUE(p == 4 || p == 9);
  }
  EXPECT_EQ(weapSel({}, 0, r), -1);
}

TEST(WeaponHandOut, EmptyPoolGivesNoSlotAKit) {
  Random r(1);
  EXPECT_EQ(weapon_picks({}, {0, 0, 0, 0}, false, r), (std::array<int, 4>{-1, -1, -1, -1}));
}

TEST(WeaponHandOut, SameWeaponGivesEverySlotSlotOnesPick) {
  Random r(2);
  // Slot one's 7 becomes template 6 for all four, over the others' own choices. In the loop below
  // slot one is random, so its draw must be shared.
  EXPECT_EQ(weapon_picks({0, 1, 2}, {7, 3, 0, 5}, true, r), (std::array<int, 4>{6, 6, 6, 6}));
  for (int i = 0; i < 20; ++i) {
    auto p = weapon_picks({0, 1, 2, 3, 4, 5, 6, 7}, {0, 0, 0, 0}, true, r);
    ASSERT_TRUE(p[1] == p[0] && p[2] == p[0] && p[3] == p[0]);
  }
}

TEST(WeaponHandOut, RandomSlotsDrawSeparately) {
  Random r(4);
  bool differ = false;
  // Slots may match by chance in one round, so the loop tries again until two differ.
  for (int i = 0; i < 20 && !differ; ++i) {
    auto p = weapon_picks({0, 1, 2, 3, 4, 5, 6, 7}, {0, 0, 0, 2}, false, r);
    EXPECT_EQ(p[3], 1);
    differ = p[0] != p[1] || p[1] != p[2];
  }
  EXPECT_TRUE(differ);
}

// ---- gains ----------------------------------------------------------------------------

TEST(Gains, HumanBeatsALevelZeroBot) {
  Random r(17);
  std::set<int> exps, golds;
  for (int i = 0; i < 400; ++i) {
    Gains g = CalcGain({}, {0, 1, -1, -1}, {0, 1, 2, 3}, 0, true, r);
    ASSERT_GE(g.exp, 7);
    ASSERT_LE(g.exp, 11);
    ASSERT_GE(g.gold, 3);
    ASSERT_LE(g.gold, 5);
    exps.insert(g.exp);
    golds.insert(g.gold);
  }
  // Five exp values and three gold values mean that each number in 7..11 and 3..5 came up, so the
  // limits are reached and not just kept.
  EXPECT_EQ(exps.size(), 5u);
  EXPECT_EQ(golds.size(), 3u);
}

TEST(Gains, BotWinsOverTheHumanPaysOneAndOne) {
  Random r(1);
  for (int i = 0; i < 50; ++i) {
    Gains g = CalcGain({}, {0, 1, -1, -1}, {0, 1, 2, 3}, 1, true, r);
    ASSERT_EQ(g.exp, 1);
    ASSERT_EQ(g.gold, 1);
  }
}

TEST(Gains, TwoBotsAreHalvedAndGoldOneBecomesNothing) {
  Random r(1);
  for (int i = 0; i < 100; ++i) {
    Gains g = CalcGain({}, {-1, 3, 1, -1}, {0, 0, 1, 1}, 0, true, r);
    // Against one loser: exp 8..10 - 3 + 0..2 -> 5..9, halved 2..4; gold 4..6 - 3 + 0..2 -> 1..5, halved 0..2.
    ASSERT_GE(g.exp, 2);
    ASSERT_LE(g.exp, 4);
    ASSERT_GE(g.gold, 0);
    ASSERT_LE(g.gold, 2);
  }
  // Gold 1 halves to 0: a running total far below the floor clamps to 1 first.
  Gains g = CalcGain({-50, -50}, {-1, 3, 1, -1}, {0, 0, 1, 1}, 0, true, r);
  EXPECT_EQ(g.gold, 0);
  EXPECT_EQ(g.exp, 0);
}

TEST(Gains, ClampsHoldOverSeveralDeaths) {
  Random r(23);
  Gains g;
  for (int death = 0; death < 3; ++death) {
    // The result goes back in as the running total, so the limits must hold for the sum and not
    // just for one call's gain.
    g = CalcGain(g, {0, 0, 0, 0}, {0, 1, 2, 3}, 0, true, r);
    ASSERT_LE(g.exp, 20);
    ASSERT_LE(g.gold, 5);
    ASSERT_GE(g.gold, 1);
  }
  EXPECT_EQ(g.exp, 20);  // three losers a call: the running exp reaches the ceiling
  EXPECT_EQ(g.gold, 5);
}

TEST(Gains, AMatchUnderTheMinimumTimePaysNothing) {
  Random r(1);
  Gains g = CalcGain({}, {0, 1, -1, -1}, {0, 1, 2, 3}, 0, false, r);
  EXPECT_EQ(g.exp, 0);
  EXPECT_EQ(g.gold, 0);
}

// ---- level ----------------------------------------------------------------------------

TEST(Level, SquareRootRule) {
  struct Case {
    int exp, level;
  } cases[] = {{0, 0}, {11, 0}, {12, 1}, {44, 1}, {45, 2}, {99, 2}, {100, 3}, {277, 4}, {278, 5}, {1111, 9}, {1112, 10}};
  // The table fits the whole part of 0.3 * sqrt(exp): 44 gives 1.99, so level 1, and 45 gives
  // 2.01, so level 2.
  for (auto c : cases) EXPECT_EQ(level_of_exp(c.exp), c.level) << "exp " << c.exp;
}

TEST(Level, BarBoundsAndFill) {
  EXPECT_EQ(level_bounds(0).last, 0);
  EXPECT_EQ(level_bounds(0).next, 11);
  EXPECT_FLOAT_EQ(level_bar_fill(0, 0), 0);
  EXPECT_EQ(level_bounds(1).last, 11);
  EXPECT_EQ(level_bounds(1).next, 44);
  // One point past the lower bound 11, out of 44 - 11 = 33 points in the level.
  EXPECT_FLOAT_EQ(level_bar_fill(1, 12), 1.0f / 33);
}
