/*
 * Plays short matches on the shared fixture, kills fighters through their damage path and reads
 * what the referee, the game state and the stored preferences hold afterwards. RefereeTest covers
 * the winner, the payout, the bonus counters and the level with a bare referee; EndPanelTest adds
 * the objects the referee switches at the end. The usual order is to set the state on gm, let
 * match time pass, kill, then check. Tests with a table of cases call TearDown and SetUp
 * themselves, because each case needs a match that has not ended yet.
 */
#include <gtest/gtest.h>

#include "core/store_keys.h"
#include "core/texts.h"
#include "fighter/char_hp.h"
#include "modes/after_game_upgrade.h"
#include "platform/store/prefs.h"
#include "platform/system/system.h"
#include "platform/ui/graphics.h"
#include "support/match_fixture.h"

using namespace hf;
using hf::testing::MatchFixture;

namespace {
// Two humans on teams 0 and 1.
struct RefereeTest : MatchFixture {
  PlayerDirection* a = nullptr;
  PlayerDirection* b = nullptr;
  void SetUp() override {
    MatchFixture::SetUp();
    // The payout depends on the connection, so the tests fix it instead of relying on the
    // machine's. TearDown clears the override so that it does not leak into other tests.
    set_network_override(true);
    gm->TypePl = {0, 0, -1, -1};
    gm->TeamPl = {0, 1, 2, 3};
    // The arguments are the x position, the slot and the type, which has to agree with TypePl.
    a = fighter(-3, 0, 0);
    b = fighter(3, 1, 0);
    steps(2);
  }
  void TearDown() override {
    set_network_override(std::nullopt);
    MatchFixture::TearDown();
  }
  // Goes through ApplyDamage so that the death reaches the referee by the game's own path. The
  // tests rely on 20 being fatal to an unhurt fighter.
  void kill(PlayerDirection* p) { p->CharData->ApplyDamage(20); }
};
}  // namespace

TEST_F(RefereeTest, TheLastTeamStandingWinsAndIsPaidOnce) {
  // Three seconds is past the minimum match time; after one second, as tested further down, the
  // gains are zero.
  seconds(3);
  kill(b);
  ASSERT_TRUE(referee->ended);
  EXPECT_EQ(referee->WinningTeam, 0);
  EXPECT_EQ(gm->VictoryPl, (std::array<int, 4>{1, 0, 0, 0}));
  // The gains are drawn at random, so the test can only bound them: 7 to 11 experience and 3 to 5
  // gold for one beaten opponent.
  EXPECT_GE(referee->expToWin, 7);
  EXPECT_LE(referee->expToWin, 11);
  EXPECT_GE(referee->goldToWin, 3);
  EXPECT_LE(referee->goldToWin, 5);
  // Totals and gains can be compared directly because both totals start at zero.
  EXPECT_EQ(gm->coins, referee->goldToWin);
  EXPECT_EQ(gm->exp, referee->expToWin);
  // The default of -1 tells a key that was not written from a stored zero.
  EXPECT_EQ(Prefs::get_int(strings::kKeyGold, -1), gm->coins);
  EXPECT_EQ(Prefs::get_int(strings::kKeyExperience, -1), gm->exp);
  EXPECT_FALSE(a->enabled());  // the winner's control stops too

  // A death after the end changes nothing.
  const int coins = gm->coins, exp = gm->exp;
  kill(a);
  EXPECT_EQ(gm->coins, coins);
  EXPECT_EQ(gm->exp, exp);
  EXPECT_EQ(Prefs::get_int(strings::kKeyGold, -1), coins);
  EXPECT_EQ(gm->VictoryPl, (std::array<int, 4>{1, 0, 0, 0}));
}

TEST_F(RefereeTest, OfflineNothingIsPaidOrStoredButTheBonusCounters) {
  set_network_override(false);
  gm->bonusCoinsMatch = 2;
  seconds(3);
  kill(b);
  ASSERT_TRUE(referee->ended);
  EXPECT_FALSE(referee->paid);
  EXPECT_EQ(gm->coins, 0);
  EXPECT_EQ(gm->exp, 0);
  // Checks that the key is absent, which a stored total of 0 would not satisfy.
  EXPECT_FALSE(Prefs::has_key(strings::kKeyGold));
  EXPECT_FALSE(Prefs::has_key(strings::kKeyExperience));
  EXPECT_EQ(Prefs::get_int(strings::kKeyGoldBonus, 0), 2);  // stored, not lowered
  EXPECT_TRUE(gm->warnWifi);
  EXPECT_EQ(gm->VictoryPl[0], 1);  // the victory still counts
}

TEST_F(RefereeTest, OnlineTheGoldBonusCounterGoesDown) {
  gm->bonusCoinsMatch = 2;
  seconds(3);
  kill(b);
  // One paid match uses up one bonus, 2 to 1, and the lowered count is what gets stored.
  EXPECT_EQ(gm->bonusCoinsMatch, 1);
  EXPECT_EQ(Prefs::get_int(strings::kKeyGoldBonus, 0), 1);
}

TEST_F(RefereeTest, MiniGamesPayGoldAndNoExperience) {
  gm->Mode = 7;
  seconds(3);
  kill(b);
  EXPECT_GE(gm->coins, 3);
  EXPECT_EQ(gm->exp, 0);
  EXPECT_FALSE(Prefs::has_key(strings::kKeyExperience));
}

TEST_F(RefereeTest, AMatchOverWithinTheMinimumTimePaysNothing) {
  // Too short to be paid, yet the match still ends properly and the victory is counted.
  seconds(1);
  kill(b);
  ASSERT_TRUE(referee->ended);
  EXPECT_EQ(referee->goldToWin, 0);
  EXPECT_EQ(referee->expToWin, 0);
  EXPECT_EQ(gm->coins, 0);
  EXPECT_EQ(gm->VictoryPl[0], 1);
}

TEST_F(RefereeTest, TheLevelFollowsTheNewExperience) {
  gm->exp = 11;  // one short of level 1
  // SetUp has already run the referee with no experience, so start runs again to work from 11. A
  // gain of 7 to 11 then gives 18 to 22, which is level 1 over the whole range.
  referee->start();
  seconds(3);
  kill(b);
  EXPECT_EQ(referee->level, 0);
  EXPECT_EQ(referee->newLevel, 1);
}

TEST_F(RefereeTest, FourTeamsPayAtEachDeathAgainstTheFirstLivingTeam) {
  TearDown();
  // Calls the base SetUp directly, since RefereeTest's would create its two fighters again.
  // TearDown has also cleared the network override, hence the next line. The members a and b
  // belong to the match just torn down, so only f may be used from here on.
  MatchFixture::SetUp();
  set_network_override(true);
  gm->TypePl = {0, 1, 1, 1};
  gm->TeamPl = {0, 1, 2, 3};
  PlayerDirection* f[4];
  // Places the four at x = -6, -2, 2 and 6, the human in slot 0 and the other three with type 1.
  for (int i = 0; i < 4; ++i) f[i] = fighter(-6.0f + 4 * i, i, i == 0 ? 0 : 1);
  steps(2);
  seconds(3);
  // Slot 0 is spared, so team 0 is the first living team at all three deaths. After two of them
  // two teams still stand and the match must go on.
  kill(f[3]);
  kill(f[2]);
  EXPECT_FALSE(referee->ended);
  kill(f[1]);
  ASSERT_TRUE(referee->ended);
  EXPECT_EQ(referee->WinningTeam, 0);
  EXPECT_EQ(referee->expToWin, 20);  // three calls of three losers each reach the ceiling
  EXPECT_EQ(referee->goldToWin, 5);
}

// ---- what the end offers: the panels, the offline warning and the payout's delays -----

namespace {

// The same match with every panel object the referee switches, all off.
struct EndPanelTest : RefereeTest {
  GameObject* rate = nullptr;
  GameObject* replay = nullptr;
  GameObject* panels[4] = {};
  GameObject* sticks[2] = {};
  essergorp* slider = nullptr;
  AfterGameUpgrade* after = nullptr;

  // Starts the object inactive, so finding it active later proves that the end of the match
  // switched it on.
  GameObject* off(const char* name) {
    GameObject* o = eng->create_object(name);
    o->set_active(false);
    return o;
  }
  // Fills only the first text of the pair; the second reference stays empty.
  TextPair text(const char* name) {
    GameObject* o = off(name);
    return {Ref<UiText>(o->add_component<UiText>()), Ref<UiText>()};
  }
  void SetUp() override {
    RefereeTest::SetUp();
    rate = off("Rate");
    replay = off("Replay");
    for (auto*& p : panels) p = off("Panel");
    // The sticks start active, unlike the panels, because the end has to put them away.
    for (auto*& s : sticks) s = eng->create_object("Stick");
    slider = off("Slider")->add_component<essergorp>();
    after = eng->create_object("AfterGame")->add_component<AfterGameUpgrade>();
    after->addGold = text("GoldGain");
    after->addExp = text("ExpGain");
    after->Exp = text("Level");
    after->wifiWarning = off("Wifi");
    after->levelUpNotice = off("LevelUp");
    // The referee has already run its first steps by now, so these references only need to be in
    // place before a death.
    referee->RateButton = rate;
    referee->ReplayButton = replay;
    for (int i = 0; i < 4; ++i) referee->bxu[static_cast<size_t>(i)] = panels[i];
    for (int i = 0; i < 2; ++i) referee->Joystick[static_cast<size_t>(i)] = sticks[i];
    referee->sl = slider;
    referee->agu = after;
  }
};

}  // namespace

TEST_F(EndPanelTest, TheRatePromptComesAfterTheTenthCountedDeathUntilRated) {
  // With 8 stored the death makes 9 and no prompt, with 9 it makes 10 and the prompt comes. The 40
  // shows that the count is a minimum rather than an exact match, and that having rated silences
  // it for good.
  struct Case {
    int rated, played_before;  // the death adds one to the stored count
    bool prompt;
  } cases[] = {{0, 8, false}, {0, 9, true}, {1, 9, false}, {1, 40, false}, {0, 40, true}};
  for (auto c : cases) {
    TearDown();
    SetUp();
    // Written after SetUp and before the death, which is when the end panel is chosen.
    Prefs::set_int(strings::kKeyRated, c.rated);
    Prefs::set_int(strings::kKeyGamesPlayed, c.played_before);
    kill(b);
    ASSERT_TRUE(referee->ended);
    EXPECT_EQ(rate->active_self(), c.prompt) << c.rated << " " << c.played_before;
    // Exactly one of the two buttons shows, since the rate prompt takes the place of replay.
    EXPECT_EQ(replay->active_self(), !c.prompt) << c.rated << " " << c.played_before;
    EXPECT_FALSE(sticks[0]->active_self());
    EXPECT_FALSE(sticks[1]->active_self());
  }
}

TEST_F(EndPanelTest, TheTournamentOffersAContinueOnlyInsideAStageWhileRescueHolds) {
  struct Case {
    // A stage is five fights long. The bar starts at b1 modulo 5, so 7 gives 2 and 10 gives 0. A
    // win moves it one up, 9 going from 4 to 5 without wrapping, and a loss sends it to 0. The
    // continue needs a loss, rescusit, and a bar that is not at 0.
    int b1;
    bool rescusit, player_wins;
    bool won_panel, lost_panel, offers;
    float from, to;
  } cases[] = {
      {7, true, false, false, true, true, 2, 0},  {4, true, false, false, true, true, 4, 0},
      {5, true, false, false, true, false, 0, 0}, {10, true, false, false, true, false, 0, 0},
      {7, false, false, false, true, false, 2, 0}, {7, true, true, true, false, false, 2, 3},
      {9, false, true, true, false, false, 4, 5},
  };
  for (auto c : cases) {
    TearDown();
    SetUp();
    gm->Mode = 9;
    gm->b1 = c.b1;
    gm->rescusit = c.rescusit;
    // The player is a in slot 0, so killing b is a win and killing a is a loss.
    kill(c.player_wins ? b : a);
    ASSERT_TRUE(referee->ended);
    const std::string at = "b1 " + std::to_string(c.b1) + (c.player_wins ? " won" : " lost");
    EXPECT_EQ(panels[0]->active_self(), c.won_panel) << at;
    EXPECT_EQ(panels[1]->active_self(), c.lost_panel) << at;
    EXPECT_EQ(panels[2]->active_self(), c.offers) << at;
    EXPECT_EQ(panels[3]->active_self(), c.offers) << at;
    EXPECT_TRUE(slider->game_object()->active_self()) << at;
    EXPECT_FLOAT_EQ(slider->val, c.from) << at;
    EXPECT_FLOAT_EQ(slider->NewVVal, c.to) << at;
    EXPECT_FALSE(replay->active_self()) << at;
  }
}

TEST_F(EndPanelTest, OfflineTheWarningShowsTheFirstTimeThenOnADrawOfFourInThirty) {
  // The first offline end of the run always warns.
  set_network_override(false);
  // False means that no warning has been given yet, and then it shows whatever the draw.
  gm->warnWifi = false;
  kill(b);
  EXPECT_TRUE(after->wifiWarning->active_self());
  // Later ones warn when the last draw of the end, one of 0 to 29, is 4. The draws before it
  // are the gains': two for the loser and one each for the experience and the gold.
  int warned = 0;
  for (uint64_t seed = 1; seed <= 150; ++seed) {
    TearDown();
    SetUp();
    set_network_override(false);
    gm->warnWifi = true;
    eng->random().set_seed(seed);
    // A copy, so drawing from it foretells the end's numbers without advancing the engine's own
    // generator. The seed has to be set right before the kill, and one more or one fewer draw on
    // the way to the warning would break the forecast.
    Random replay_draws = eng->random();
    for (int i = 0; i < 4; ++i) replay_draws.range(0, 3);
    const bool expected = replay_draws.range(0, 30) == 4;
    kill(b);
    ASSERT_TRUE(referee->ended);
    EXPECT_EQ(after->wifiWarning->active_self(), expected) << "seed " << seed;
    warned += expected;
  }
  EXPECT_GT(warned, 0);  // the table holds seeds of both kinds
  // At one chance in 30, about 5 of the 150 seeds should warn; 20 leaves ample room.
  EXPECT_LT(warned, 20);
}

TEST_F(EndPanelTest, ThePayoutShowsGoldByOneTenthExperienceAtOneSevenAndTheLevelUpAtTwoFive) {
  gm->exp = 11;  // one short of level 1: any gain levels up
  referee->start();
  seconds(3);
  kill(b);
  ASSERT_TRUE(referee->paid);
  ASSERT_GT(referee->newLevel, referee->level);
  auto shown = [](const TextPair& t) { return t[0]->game_object()->active_self(); };
  const std::string level_before = after->Exp[0]->text;
  // A step is 0.02 s and the counts add up from the death: 49, 56, 84, 86, 124 and 126 steps. Each
  // delay is caught between a check just before it and one just after, so no other step may slip
  // in between.
  steps(49);  // 0.98 s
  EXPECT_FALSE(shown(after->addGold));
  EXPECT_EQ(after->Exp[0]->text, level_before);
  steps(7);  // 1.12 s
  EXPECT_TRUE(shown(after->addGold));
  // The level text changes together with the gold, well before the level-up notice appears.
  EXPECT_EQ(after->Exp[0]->text, strings::kTextLevelPrefix + std::to_string(referee->newLevel));
  steps(28);  // 1.68 s
  EXPECT_FALSE(shown(after->addExp));
  steps(2);  // 1.72 s
  EXPECT_TRUE(shown(after->addExp));
  steps(38);  // 2.48 s
  EXPECT_FALSE(after->levelUpNotice->active_self());
  steps(2);  // 2.52 s
  EXPECT_TRUE(after->levelUpNotice->active_self());
}
