/*
 * Checks the computer-controlled fighter at two levels. The rule tests set the bot's sight, probe
 * and memory flags by hand, pass a made-up situation to `choose_direction` and compare the
 * returned direction and the `State` that names the branch taken. The match tests put the bot on a
 * real fighter, where the repeating `bots` timer scans for enemies and terrain and writes the
 * stick and the aim. Where a single scan or ability call is under test, the timer is cancelled
 * first so that no other scan overwrites the values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "fighter/bot_ai.h"
#include "fighter/human_input.h"
#include "support/match_fixture.h"

using namespace hf;
using hf::testing::MatchFixture;

namespace {

::testing::AssertionResult Near(Vec2 got, Vec2 want, float tol = 1e-4f) {
  // Compares the components separately. A NaN fails both comparisons and so reports a failure.
  if (std::fabs(got.x - want.x) <= tol && std::fabs(got.y - want.y) <= tol) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << "), want (" << want.x << ", "
                                       << want.y << ")";
}

// The direction rules alone: a bot whose flags each case sets, no physics.
struct BotRules : ::testing::Test {
  // Declared before the bot, so the engine exists when the bot is built and is destroyed after it.
  Engine eng;
  BotAi bot;
  // None of the rules produces this vector, so getting it back proves that the direction was left
  // unchanged.
  Vec2 prev{0.3f, -0.4f};
  // `d` points from the bot to the enemy. By default both stand on the ground and the bot's head
  // is not moving sideways.
  BotAi::Situation at(Vec2 d, bool own = true, bool enemy = true, float vx = 0) {
    BotAi::Situation s;
    s.d = d;
    s.own_grounded = own;
    s.enemy_grounded = enemy;
    s.head_vx = vx;
    return s;
  }
};

// A bot on a real fighter in a small match.
struct BotMatch : MatchFixture {
  PlayerDirection* own = nullptr;
  BotAi* bot = nullptr;
  void SetUp() override {
    MatchFixture::SetUp();
    own = fighter(0, 0);
  }
  // Switches the bot on and lets it start; its scans wait for the repeating timer.
  void start_bot(int level) {
    // The human controller goes off first, so that the bot alone moves the stick.
    own->get_component<humCont>()->set_enabled(false);
    bot = enable_bot(own, level);
    steps(1);
  }
  // Walls on the terrain layer, tagged as ground.
  GameObject* wall(Vec2 centre, Vec2 size, const char* tag = strings::kTagGround, int layer = layers::kTerrain) {
    GameObject* w = eng->create_object("Wall");
    w->set_tag(tag);
    w->set_layer(layer);
    w->transform().set_position(Vec3{centre, 0});
    w->add_component<BoxCollider2D>()->set_size(size);
    return w;
  }
};

}  // namespace

TEST_F(BotMatch, DifficultyRowsByLevelAndEditorValuesOutsideThem) {
  struct Row { int level; float scan, angle, chance; };
  // Level 7 keeps the component's own values.
  for (Row r : {Row{0, 0.7f, 90, 5}, Row{1, 0.5f, 60, 10}, Row{2, 0.1f, 20, 40}, Row{3, 0.1f, 10, 45},
                Row{7, 0.5f, 60, 10}}) {
    // Spreads the fighters from x = 10 for level 0 to x = 31 for level 7, so they do not overlap.
    PlayerDirection* p = fighter(10.0f + static_cast<float>(r.level) * 3, 1);
    BotAi* b = enable_bot(p, r.level);
    steps(1);
    EXPECT_FLOAT_EQ(b->ScanRate, r.scan) << r.level;
    EXPECT_FLOAT_EQ(b->angleAbilityLimit, r.angle) << r.level;
    EXPECT_FLOAT_EQ(b->chanceAbility, r.chance) << r.level;
    EXPECT_TRUE(b->is_invoking("bots"));
    EXPECT_GE(b->angleDirVar, -90);
    EXPECT_LE(b->angleDirVar, 89);
    // The sideways offset of the two ground probes: they start 5 m to the right and left of the
    // torso.
    EXPECT_EQ(b->decallage, (Vec2{5, 0}));
  }
}

TEST_F(BotRules, SquaredDistanceFiveClosesInAndTwentyEightGoesToTheTerrainRows) {
  // With neither sight nor ground seen, the terrain rows change nothing, so any change of
  // direction comes from the distance rules.
  bot.See = false;
  bot.SeeSol = false;
  // The limits are 5 and 28 on the squared distance. 4 + 0.9801 = 4.98 backs off, while exactly 5
  // already closes in.
  EXPECT_TRUE(Near(bot.choose_direction(prev, at({2, 0.99f})), -Vec2{2, 0.99f}.normalized()));  // 4.98: back off
  EXPECT_TRUE(Near(bot.choose_direction(prev, at({1, 2})), Vec2{1, 2}.normalized()));  // exactly 5
  // Exactly 28: no sight and no ground seen leaves the direction as it was (state 6).
  float y = std::sqrt(3.0f);
  // The rounded root of 3 may not give exactly 28 when squared and added to 25, so this tries
  // neighbouring floats, upward when the sum is too small and downward when it is too large. The
  // assertion below confirms that one was found.
  for (int i = 0; i < 8 && 25 + y * y != 28; ++i) y = std::nextafter(y, 25 + y * y < 28 ? 2.0f : 1.0f);
  const Vec2 d{5, y};
  ASSERT_EQ(d.sqr_length(), 28.0f);
  EXPECT_TRUE(Near(bot.choose_direction(prev, at(d)), prev));
  EXPECT_EQ(bot.State, 6);
}

TEST_F(BotRules, LongWithoutSightJumpsTowardTheEnemyAndKeepsTheDirectionStraightAbove) {
  bot.TimeNoSee = 15.01f;
  EXPECT_TRUE(Near(bot.choose_direction(prev, at({30, 1})), {0.5f, 0.87f}));
  EXPECT_TRUE(Near(bot.choose_direction(prev, at({-30, 1})), {-0.5f, 0.87f}));
  // Straight above there is no side to jump to, so the direction stays.
  EXPECT_TRUE(Near(bot.choose_direction(prev, at({0, 40})), prev));
  // The limit is strict: exactly 15 still falls through to the terrain rows, state 6.
  bot.TimeNoSee = 15;
  bot.choose_direction(prev, at({30, 1}));
  EXPECT_EQ(bot.State, 6);
}

TEST_F(BotRules, LavaOnTheRightRowsLadderAndFinalCheck) {
  struct Case {
    const char* what;
    bool see, wall_left, lava_left, own, enemy;
    Vec2 d, want;
  };
  const Vec2 far_left{-20, -3};
  const Case cases[] = {
      {"walled on the left: hop left", true, true, false, true, false, {20, 0}, {-0.17f, 0.98f}},
      {"enemy right but not both grounded: back left", true, false, false, true, false, {20, 0}, {-1, 0}},
      {"enemy left and near: toward it", true, false, false, true, true, {-10, -5}, Vec2{-10, -5}.normalized()},
      {"enemy left and far: left", true, false, false, true, true, {-20, 0}, {-1, 0}},
      {"enemy unseen far below: little hop", false, false, false, true, true, {3, -12}, {0.2f, 0.4f}},
      {"lava both sides, unseen: toward it", false, false, true, true, true, far_left, far_left.normalized()},
      {"otherwise left", false, false, false, true, true, {30, 0}, {-1, 0}},
      {"airborne with the enemy grounded: toward it", true, false, false, false, true, {20, 5}, Vec2{20, 5}.normalized()},
  };
  for (const Case& c : cases) {
    // Lava on the right is set for every row, and all rows must end in state 1; the other flags
    // choose the move within it.
    bot.LavaDroite = true;
    bot.See = c.see;
    bot.LavaGauche = c.lava_left;
    // 0.3 counts as a wall beside the bot and 2 as open ground. The -1 below is the value a probe
    // stores when it finds lava.
    bot.DistSolGauche = c.wall_left ? 0.3f : 2.0f;
    bot.DistSolDroite = -1;
    EXPECT_TRUE(Near(bot.choose_direction(prev, at(c.d, c.own, c.enemy)), c.want)) << c.what;
    EXPECT_EQ(bot.State, 1) << c.what;
  }
  // The right-hand ladder: farther enemies, longer jumps.
  struct Rung { Vec2 d; Vec2 want; };
  // The squared distances are 576, 1296, 1300, 2304 and 2401. 36 * 36 = 1296 still takes the
  // second rung, while adding 2 * 2 reaches exactly 1300 and takes the third, so a limit belongs
  // to the longer jump.
  for (Rung r : {Rung{{24, 0}, {0.130769f, 0.753846f}}, Rung{{36, 0}, {0.17f, 0.98f}},
                 Rung{{36, 2}, {0.34f, 0.94f}}, Rung{{48, 0}, {0.5f, 0.87f}}, Rung{{49, 0}, {0.64f, 0.77f}}}) {
    // `LavaDroite` is still set from the loop above; these three lines choose the row that jumps
    // across the lava toward a visible enemy.
    bot.See = true;
    bot.LavaGauche = false;
    bot.DistSolGauche = 2;
    EXPECT_TRUE(Near(bot.choose_direction(prev, at(r.d)), r.want)) << r.d.sqr_length();
  }
}

TEST_F(BotRules, LavaOnTheLeftMirrorsTheRight) {
  // Only the left lava flag is set here, so the expected state is 2 and the signs of x are
  // reversed.
  bot.LavaGauche = true;
  bot.DistSolDroite = 0.5f;  // walled on the right
  EXPECT_TRUE(Near(bot.choose_direction(prev, at({-20, 0})), {0.17f, 0.98f}));
  EXPECT_EQ(bot.State, 2);
  bot.DistSolDroite = 2;
  bot.See = true;
  // 40 * 40 = 1600 lies between 1300 and 1900, which is the third rung, mirrored to the left.
  EXPECT_TRUE(Near(bot.choose_direction(prev, at({-40, 0})), {-0.34f, 0.94f}));  // left-hand rung
  EXPECT_TRUE(Near(bot.choose_direction(prev, at({-40, 0}, true, false)), {1, 0}));
  EXPECT_TRUE(Near(bot.choose_direction(prev, at({10, 5})), Vec2{10, 5}.normalized()));
  // Out of sight, an enemy far below draws the little hop toward it; one at the same height makes
  // the bot walk right, away from the lava.
  bot.See = false;
  EXPECT_TRUE(Near(bot.choose_direction(prev, at({-3, -12})), {-0.2f, 0.4f}));
  EXPECT_TRUE(Near(bot.choose_direction(prev, at({-30, 0})), {1, 0}));
}

TEST_F(BotRules, InSightWithoutLavaTheBotWandersWithinNinetyDegrees) {
  bot.See = true;
  // Squared distance 436, well past the 28 below which the bot simply closes in.
  const Vec2 d{20, 6};
  // The turn is random, so the loop checks what must hold for any draw instead of one fixed
  // direction.
  for (int i = 0; i < 200; ++i) {
    Vec2 v = bot.choose_direction(prev, at(d));
    EXPECT_EQ(bot.State, 3);
    EXPECT_NEAR(v.length(), 1, 1e-4);
    EXPECT_LE(std::fabs(bot.angleDirVar), 90);
    EXPECT_NEAR(bot.dir.length(), d.length(), 1e-3);  // `dir` turns, its length stays
    EXPECT_TRUE(Near(v, bot.dir.normalized()));
  }
}

TEST_F(BotRules, WalledInOnBothSidesHopsOneWayOrTheOther) {
  // Zero and a slightly negative distance both count as a wall; open sides would lead to another
  // state.
  bot.DistSolDroite = 0;
  bot.DistSolGauche = -0.1f;
  int right = 0;
  for (int i = 0; i < 100; ++i) {
    Vec2 v = bot.choose_direction(prev, at({30, 0}));
    EXPECT_EQ(bot.State, 4);
    EXPECT_TRUE(Near(v, {0.17f, 0.98f}) || Near(v, {-0.17f, 0.98f}));
    right += v.x > 0;
  }
  // An even choice gives about 50 of 100, with a spread of about 5, so these limits catch a
  // one-sided choice without failing by chance.
  EXPECT_GT(right, 20);
  EXPECT_LT(right, 80);
}

TEST_F(BotRules, NoSightRowsAndGroundRules) {
  struct Case {
    const char* what;
    bool see_lava;
    float dist_lava;
    bool see_sol;
    float wall_right;  // DistSolDroite
    bool danger_right, danger_left;
    float vx;
    Vec2 d, want;
  };
  // Squared distance 464, outside the closing-in range, so the rows below reach the terrain rules.
  const Vec2 d{20, 8};
  // The first two rows sit on either side of the lava limit: at 14.9 the bot backs off, and at
  // exactly 15 it already hops toward the enemy's side.
  const Case cases[] = {
      {"lava near in the line of sight: back off", true, 14.9f, false, 2, false, false, 0, d, -d.normalized()},
      {"lava farther, enemy right: hop right", true, 15, false, 2, false, false, 0, d, {0.17f, 0.98f}},
      {"lava farther, enemy left: hop left", true, 15, false, 2, false, false, 0, {-20, 8}, {-0.17f, 0.98f}},
      {"sight not stopped by ground: unchanged", false, 0, false, 2, false, false, 0, d, {0.3f, -0.4f}},
      {"grounded next to a wall: short hop", false, 0, true, 0.2f, false, false, 0, d, {0.130769f, 0.753846f}},
      {"enemy below, danger right: left", false, 0, true, 2, true, false, 0, {20, -8}, {-1, 0}},
      {"enemy below, danger left: right", false, 0, true, 2, false, true, 0, {20, -8}, {1, 0}},
      {"enemy below, no danger: unchanged", false, 0, true, 2, false, false, 0, {20, -8}, {0.3f, -0.4f}},
      {"enemy level, running right", false, 0, true, 2, false, false, 3.1f, {20, 0}, {1, 0}},
      {"enemy level, running left", false, 0, true, 2, false, false, -3.1f, {20, 0}, {-1, 0}},
      {"enemy at 45 degrees counts as level", false, 0, true, 2, false, false, 3.1f, {8, 8}, {1, 0}},
      {"enemy above and far: walk, never hop", false, 0, true, 2, true, false, 0, {40, 10}, {-1, 0}},
      {"enemy above, nothing urges: unchanged", false, 0, true, 2, false, false, 0, {20, 8}, {0.3f, -0.4f}},
  };
  for (const Case& c : cases) {
    // The same bot serves all rows, so each flag is written again for every case; a leftover one
    // could select another rule.
    bot.SeeLava = c.see_lava;
    bot.DistLava = c.dist_lava;
    bot.SeeSol = c.see_sol;
    bot.DistSolDroite = c.wall_right;
    bot.DistSolGauche = 2;
    // Remembered lava stands for the danger here; the next test raises the same danger with a
    // remembered wall.
    bot.LastLavaDroite = c.danger_right;
    bot.LastMurDroite = false;
    bot.LastLavaGauche = c.danger_left;
    bot.LastMurGauche = false;
    EXPECT_TRUE(Near(bot.choose_direction(prev, at(c.d, true, true, c.vx)), c.want)) << c.what;
    EXPECT_EQ(bot.State, 6) << c.what;
  }
}

TEST_F(BotRules, AboveAndCloseHopsMostlyWhenToTheSideRarelyWhenOverhead) {
  bot.SeeSol = true;
  // Open ground on both sides keeps the short hop beside a wall from being chosen first.
  bot.DistSolDroite = bot.DistSolGauche = 2;
  bot.LastMurDroite = true;  // danger right: the hop goes left
  int side_hops = 0, overhead_hops = 0;
  for (int i = 0; i < 900; ++i) {
    // Both vectors have squared distance 464, so only the angle to the enemy can explain the
    // different hop rates.
    side_hops += Near(bot.choose_direction(prev, at({20, 8})), {-0.17f, 0.98f});
    overhead_hops += Near(bot.choose_direction(prev, at({8, 20})), {-0.17f, 0.98f});
  }
  // k from 0 to 8: 8 in 9 hop to the side, 1 in 9 overhead.
  EXPECT_NEAR(side_hops / 900.0, 8 / 9.0, 0.05);
  // With 900 tries the expected counts are 800 and 100; the tolerance of 0.05 allows 45 hops
  // either way.
  EXPECT_NEAR(overhead_hops / 900.0, 1 / 9.0, 0.05);
}

TEST_F(BotMatch, AProbeStartingInsideAWallMeasuresZeroAndTheWallIsRemembered) {
  start_bot(2);
  // The probes start beside this position, so the wall placed at 5 m to the right surrounds the
  // start of the right probe.
  const Vec2 body = own->rb2->position();
  // The right probe starts inside this wall.
  wall(body + Vec2{5, 0}, {2, 6});
  steps(1);
  // The result is true only when the ray meets nothing. A start inside a collider counts as a hit
  // at distance 0, which reads as a wall.
  EXPECT_FALSE(bot->traceRayTerrain(body + bot->decallage, {0, -1}, true));
  EXPECT_FLOAT_EQ(bot->DistSolDroite, 0);
  EXPECT_TRUE(bot->SolDroite);
  EXPECT_TRUE(bot->wall_right());
  // The left probe finds the floor well below the torso: no wall.
  EXPECT_FALSE(bot->traceRayTerrain(body - bot->decallage, {0, -1}, false));
  EXPECT_GT(bot->DistSolGauche, 0.52f);
  EXPECT_FALSE(bot->wall_left());
  // A scan remembers it, and nothing ever clears it.
  PlayerDirection* enemy = fighter(12, 1);
  (void)enemy;
  // The first scan comes within a second, so this wait includes at least one.
  seconds(1.2f);
  EXPECT_TRUE(bot->LastMurDroite);
  bot->DistSolDroite = 3;
  bot->SolDroite = false;
  seconds(0.5f);
  EXPECT_TRUE(bot->LastMurDroite);
}

TEST_F(BotMatch, ProbesTellLavaFromGroundAndMissesChangeNothing) {
  start_bot(2);
  // Height 5 is above the tiles, which are centred at height 0 and stand 10 m apart, so each
  // downward ray meets one tile at most.
  const Vec2 p{40, 5};
  // A lava-tagged tile on the terrain layer, lava on its own layer, and a prop that is neither.
  wall({40, 0}, {2, 1}, strings::kTagLava, layers::kTerrain);
  wall({50, 0}, {2, 1}, "Untagged", layers::kLava);
  wall({60, 0}, {2, 1}, strings::kTagProp, layers::kTerrain);
  steps(1);
  // Ground values are set beforehand so that the test can see the lava hit replace them.
  bot->SolDroite = true;
  bot->DistSolDroite = 4;
  EXPECT_FALSE(bot->traceRayTerrain(p, {0, -1}, true));
  EXPECT_TRUE(bot->LavaDroite);
  EXPECT_FALSE(bot->SolDroite);
  EXPECT_FLOAT_EQ(bot->DistSolDroite, -1);
  bot->LavaGauche = false;
  // This tile has no lava tag; its layer alone is enough to make it lava.
  EXPECT_FALSE(bot->traceRayTerrain(p + Vec2{10, 0}, {0, -1}, false));
  EXPECT_TRUE(bot->LavaGauche);
  bot->SolGauche = true;
  // An unusual value, so that a write by the next two probes would show.
  bot->DistSolGauche = 7;
  EXPECT_FALSE(bot->traceRayTerrain(p + Vec2{20, 0}, {0, -1}, false));  // other tag: no change
  EXPECT_TRUE(bot->SolGauche);
  EXPECT_FLOAT_EQ(bot->DistSolGauche, 7);
  EXPECT_TRUE(bot->traceRayTerrain({200, 5}, {0, -1}, false));  // nothing below
  EXPECT_TRUE(bot->SolGauche);
}

TEST_F(BotMatch, HiddenEnemiesEachAddAScanAndTheFarthestBecomesTheTarget) {
  // Three enemies behind a wall: each failed sight ray adds one scan period.
  PlayerDirection* e1 = fighter(12, 1);
  PlayerDirection* e2 = fighter(16, 2);
  PlayerDirection* e3 = fighter(20, 3);
  (void)e1;
  (void)e2;
  // The wall covers x from 6.5 to 7.5 and heights 0 to 6, between the bot at 0 and the enemies at
  // 12, 16 and 20.
  wall({7, 3}, {1, 6});
  start_bot(1);
  // Stops the timer, so that the single `bots()` call below is the only scan and its additions can
  // be counted.
  bot->cancel_invoke();
  steps(1);
  bot->TimeNoSee = 0;
  bot->bots();
  EXPECT_FALSE(bot->See);
  // Level 1 scans every 0.5 s and three sight rays fail, so one scan adds 1.5.
  EXPECT_NEAR(bot->TimeNoSee, 3 * 0.5f, 1e-5);
  ASSERT_TRUE(bot->stickManag);
  EXPECT_EQ(bot->stickManag->targets[bot->target].get(), e3);
  // What stopped the sight ray was tagged as ground, which is what this flag reports.
  EXPECT_TRUE(bot->SeeSol);
}

TEST_F(BotMatch, TheNearestEnemyInSightIsTheTargetAndSightResetsTheClock) {
  PlayerDirection* near = fighter(-8, 1);
  PlayerDirection* far = fighter(14, 2);
  start_bot(2);
  bot->cancel_invoke();
  steps(1);
  // A value other than zero shows that the scan really resets the clock.
  bot->TimeNoSee = 9;
  bot->bots();
  EXPECT_TRUE(bot->See);
  EXPECT_EQ(bot->TimeNoSee, 0);
  // The nearest enemy stands 8 m to the left, the other 14 m to the right: with enemies in sight,
  // the smaller distance wins.
  EXPECT_EQ(bot->stickManag->targets[bot->target].get(), near);
  // Wandering turns `dir`, never its length.
  EXPECT_NEAR(bot->dir.length(), distance(near->rb2->position(), own->rb2->position()), 1e-3);
  (void)far;
}

TEST_F(BotMatch, WithNoEnemyLeftADuelBotStopsButASurvivalBotWaits) {
  start_bot(2);
  seconds(1.2f);  // at least one scan with nobody to fight
  EXPECT_FALSE(bot->is_invoking("bots"));
  EXPECT_EQ(own->direction, Vec2{});

  // Ends the first match and starts a new one inside the same test. Only the base `SetUp` runs, so
  // that `Survival` is on before the fighter is created.
  TearDown();
  MatchFixture::SetUp();
  gm->Survival = true;
  own = fighter(0, 0);
  start_bot(2);
  seconds(1.2f);
  EXPECT_TRUE(bot->is_invoking("bots"));
  // A new enemy joins: the bot goes for it.
  fighter(15, 1);
  seconds(0.5f);
  EXPECT_NE(own->direction, Vec2{});
}

TEST_F(BotMatch, OneReleasePerSevenTenthsOfASecondWhateverTheScanRate) {
  PlayerDirection* enemy = fighter(4, 1);  // close, straight ahead
  start_bot(3);                            // scans every 0.1 s
  // An ability passes when the chance is at least a draw of 0 to 49, so 50 never fails.
  bot->chanceAbility = 50;                 // every draw passes
  bot->angleAbilityLimit = 181;            // every angle passes
  int releases = 0;
  bool held = true;
  for (int i = 0; i < 250; ++i) {  // 5 s
    steps(1);
    // Counts only the change from held to released, so a release lasting several steps counts
    // once.
    if (held && !own->JoystickTouch) ++releases;
    held = own->JoystickTouch;
  }
  EXPECT_GE(releases, 5);
  EXPECT_LE(releases, 8);  // 5 s / 0.7 s, and the first scan comes within a second
  (void)enemy;
}

namespace {
// A weapon controller and nothing else: only the sense in which it shoots.
struct AimedKit : Component, WeaponControllerMark {};
}  // namespace

// The aim a release fires along: the bot's move, the other way round for a kit that shoots
// against its aim (a sling pulled back), so that its shots too fly at the enemy.
TEST_F(BotMatch, ABotAimsAKitThatShootsAgainstItsAimTheOtherWay) {
  fighter(12, 1);
  start_bot(2);
  AimedKit* kit = nullptr;
  const struct {
    bool mounted, against;
    float sense;
  } cases[] = {{false, false, 1}, {true, false, 1}, {true, true, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.against);
    // The first case runs without a kit. The second creates it as a child of the fighter, and the
    // third keeps it and changes only the flag.
    if (c.mounted && !kit) kit = eng->create_object("Kit", own->game_object())->add_component<AimedKit>();
    if (kit) kit->firesAgainstAim = c.against;
    // Level 2 scans every 0.1 s, so the aim is written anew under the changed flag before the
    // checks start.
    seconds(0.2f);  // a scan under the new kit
    int checked = 0;
    for (int i = 0; i < 50; ++i) {
      steps(1);
      if (own->direction == Vec2{}) continue;  // released: the aim stays from the scan before
      EXPECT_TRUE(Near(own->dirPower, own->direction * c.sense));
      ++checked;
    }
    // Released steps are skipped above; this makes sure that enough steps were really compared.
    EXPECT_GT(checked, 10);
  }
}

TEST_F(BotMatch, ABotClosesInOnItsEnemyAndStopsOnceEitherIsDead) {
  PlayerDirection* enemy = fighter(12, 1);
  start_bot(2);
  float closest = distance(own->rb2->position(), enemy->rb2->position());
  for (int i = 0; i < 300; ++i) {  // 6 s
    steps(1);
    closest = std::min(closest, distance(own->rb2->position(), enemy->rb2->position()));
  }
  // The root of 28 is about 5.3 m, the distance under which the direction rules head straight for
  // the enemy.
  EXPECT_LT(closest, std::sqrt(28.0f)) << "reaches striking distance";
  EXPECT_NE(own->dirPower, Vec2{});
  EXPECT_EQ(own->directionJoy, own->direction);
  // A dead enemy is no enemy.
  enemy->CharData->Hp = 0;
  // One second holds several scans, the first of which finds no living enemy and stops the timer.
  seconds(1);
  EXPECT_FALSE(bot->is_invoking("bots"));
  // A dead bot lets go of its stick and stops.
  PlayerDirection* other = fighter(-12, 1);
  BotAi* b2 = enable_bot(other, 2);
  seconds(1.2f);
  // The enemy above was dead at exactly 0; a negative value has to count as dead too.
  other->CharData->Hp = -1;
  seconds(0.2f);
  EXPECT_FALSE(b2->is_invoking("bots"));
  EXPECT_EQ(other->direction, Vec2{});
  EXPECT_FALSE(other->JoystickTouch);
}

TEST_F(BotRules, TheJumpLadderChangesRungAtSquaredDistances600_1300_1900And2400) {
  // The jumps in order of distance. The first is the second divided by 1.3, and the list is
  // written for an enemy on the right.
  const Vec2 rungs[] = {{0.17f / 1.3f, 0.98f / 1.3f}, {0.17f, 0.98f}, {0.34f, 0.94f}, {0.5f, 0.87f}, {0.64f, 0.77f}};
  const float bounds[] = {600, 1300, 1900, 2400};
  for (int side : {1, -1}) {
    // The lava lies on the enemy's side, so the bot has to jump over it; sight and open ground
    // keep the other lava rows out.
    bot.LavaDroite = side > 0;
    bot.LavaGauche = side < 0;
    bot.DistSolGauche = bot.DistSolDroite = 2;
    bot.See = true;
    for (int i = 0; i < 4; ++i)
      for (float off : {-0.5f, 0.5f}) {
        // Tests half a unit below and above each limit: 599.5 must give the first rung and 600.5
        // the second. Exact limits are avoided because squaring a rounded root may miss them.
        const float x = side * std::sqrt(bounds[i] + off);
        Vec2 want = rungs[off < 0 ? i : i + 1];
        want.x *= static_cast<float>(side);
        EXPECT_TRUE(Near(bot.choose_direction(prev, at({x, 0})), want)) << "side " << side << " d2 " << bounds[i] + off;
      }
  }
}

TEST_F(BotRules, TheMemoryFlagsFollowWhatTheProbesLastFound) {
  struct Flags {
    // The fields stand for the bot's `Last...` flags in the order in which the loop below sets
    // them; a row gives the memory before and after one call.
    bool sol_d, sol_g, mur_d, mur_g, lava_d, lava_g;
  };
  struct Case {
    const char* what;
    bool sol_right, sol_left, wall_right, wall_left;
    Flags before, after;
  } cases[] = {
      {"ground both sides", true, true, false, false, {false, false, false, false, true, true},
       {true, true, false, false, false, false}},
      {"walls both sides", true, true, true, true, {}, {true, true, true, true, false, false}},
      {"nothing right: lava right, the left ground forgotten, then seen again", false, true, false, false,
       {true, true, true, true, false, false}, {true, true, true, true, true, false}},
      {"nothing left after ground right: lava left, the right lava cleared, the left forgotten", true, false, false,
       false, {false, true, false, true, true, false}, {true, false, false, false, false, true}},
      {"nothing either side, no ground ever right: the left is kept", false, false, false, false,
       {false, true, false, true, false, false}, {false, false, false, true, false, true}},
      {"nothing either side with ground once right: the left wall is forgotten", false, false, false, false,
       {true, true, true, true, false, false}, {true, false, true, false, false, true}},
  };
  // The third row shows that the right side is handled before the left: its miss wipes the left
  // ground, which the left probe then sets again. When both sides miss, only the left lava flag
  // ends up set, although a miss on the right alone sets the right one.
  for (const Case& c : cases) {
    bot.SolDroite = c.sol_right;
    bot.SolGauche = c.sol_left;
    // 0.3 reads as a wall and 3 as open ground. The wall memory depends on these distances, the
    // ground memory on the flags above.
    bot.DistSolDroite = c.wall_right ? 0.3f : 3;
    bot.DistSolGauche = c.wall_left ? 0.3f : 3;
    bot.LastSolDroite = c.before.sol_d;
    bot.LastSolGauche = c.before.sol_g;
    bot.LastMurDroite = c.before.mur_d;
    bot.LastMurGauche = c.before.mur_g;
    bot.LastLavaDroite = c.before.lava_d;
    bot.LastLavaGauche = c.before.lava_g;
    bot.remember_terrain();
    EXPECT_EQ(bot.LastSolDroite, c.after.sol_d) << c.what;
    EXPECT_EQ(bot.LastSolGauche, c.after.sol_g) << c.what;
    EXPECT_EQ(bot.LastMurDroite, c.after.mur_d) << c.what;
    EXPECT_EQ(bot.LastMurGauche, c.after.mur_g) << c.what;
    EXPECT_EQ(bot.LastLavaDroite, c.after.lava_d) << c.what;
    EXPECT_EQ(bot.LastLavaGauche, c.after.lava_g) << c.what;
  }
}

TEST_F(BotMatch, TheStickIsLetGoOnlyWhileTheAimIsShorterThanSquared300) {
  start_bot(1);
  // Without the timer no scan can overwrite `dir` between setting it and calling `ActiveAb()`.
  bot->cancel_invoke();
  struct Case {
    Vec2 dir;
    bool released;
  } cases[] = {{{17.3f, 0}, true}, {{0, 17.32f}, true}, {{17.33f, 0}, false}, {{12.3f, -12.3f}, false}};
  for (auto c : cases) {  // squared 299.3, 300.0 minus a hair, 300.3, 302.6
    // Held again for each case, since a release leaves the stick at zero and would make the next
    // case look released as well.
    own->direction = {0.6f, 0.8f};
    own->JoystickTouch = true;
    // `dir` keeps the length of the vector to the enemy, so the limit means that the stick is let
    // go only when the enemy is nearer than about 17.3 m.
    bot->dir = c.dir;
    bot->ActiveAb();
    EXPECT_EQ(own->direction == Vec2{}, c.released) << c.dir.sqr_length();
    EXPECT_EQ(!own->JoystickTouch, c.released) << c.dir.sqr_length();
  }
}

TEST_F(BotMatch, AnAbilityNeedsTheEnemyWithinTheAngleAndOneDrawInTenJittersTheAim) {
  start_bot(1);
  bot->cancel_invoke();
  bot->angleAbilityLimit = 60;
  bot->chanceAbility = 50;  // every draw of 0..49 passes
  // The enemy lies along the x axis, so the angle given to `at_degrees` is also the angle between
  // the aim and the enemy.
  const Vec2 d{10, 0};
  auto at_degrees = [](float a) { return Vec2{std::cos(a * kDeg2Rad), std::sin(a * kDeg2Rad)}; };
  // The angle gate: strictly within the limit.
  for (float a : {59.9f, 60.1f, -59.9f, -60.1f}) {
    // True means ready: scheduling an ability turns it false. A pending call is cancelled too, so
    // the checks see only what this pass did.
    bot->cooldown = true;
    bot->cancel_invoke();
    Vec2 dir = at_degrees(a);
    bot->consider_ability(d, dir);
    const bool inside = std::fabs(a) < 60;
    EXPECT_EQ(bot->is_invoking("ActiveAb"), inside) << a;
    EXPECT_EQ(!bot->cooldown, inside) << a;
  }
  // Inside the gate the ability comes when the chance is at least a draw of 0..49, and the
  // aim then jumps to a point of the unit disc when a draw of 0..9 is 0.
  bot->chanceAbility = 20;
  int jittered = 0;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    eng->random().set_seed(seed);
    // The copy starts from the same state as the engine's generator and so foretells its draws.
    // The order matters: the ability draw comes first, the jitter draw second, and another draw
    // before or between them would break the match.
    Random copy = eng->random();
    // With a chance of 20 the draws 0 to 20 pass, which is 21 of 50.
    const bool fires = 20 >= copy.range(0, 50);
    const bool expected = copy.range(0, 10) == 0;
    const Vec2 aim = at_degrees(10);
    Vec2 dir = aim;
    bot->cooldown = true;
    bot->cancel_invoke();
    bot->consider_ability(d, dir);
    EXPECT_EQ(bot->is_invoking("ActiveAb"), fires) << "seed " << seed;
    // The jitter is expected whether or not the ability fires, so its draw must be made in both
    // cases.
    EXPECT_EQ(dir != aim, expected) << "seed " << seed;
    if (dir != aim) EXPECT_LE(dir.length(), 1.0f);
    jittered += expected;
  }
  // One in ten of 200 seeds is about 20; the wide limits only rule out a draw that hardly ever or
  // far too often succeeds.
  EXPECT_GT(jittered, 5);
  EXPECT_LT(jittered, 40);
  // Outside the gate nothing is drawn and the aim stays.
  const Vec2 aim = at_degrees(120);
  for (int i = 0; i < 50; ++i) {
    Vec2 dir = aim;
    bot->consider_ability(d, dir);
    EXPECT_EQ(dir, aim);
  }
}
