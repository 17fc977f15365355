#include <gtest/gtest.h>

#include "core/store_keys.h"
#include "fighter/char_hp.h"
#include "platform/store/prefs.h"
#include "platform/system/system.h"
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
    set_network_override(true);
    gm->TypePl = {0, 0, -1, -1};
    gm->TeamPl = {0, 1, 2, 3};
    a = fighter(-3, 0, 0);
    b = fighter(3, 1, 0);
    steps(2);
  }
  void TearDown() override {
    set_network_override(std::nullopt);
    MatchFixture::TearDown();
  }
  void kill(PlayerDirection* p) { p->CharData->ApplyDamage(20); }
};
}  // namespace

TEST_F(RefereeTest, TheLastTeamStandingWinsAndIsPaidOnce) {
  seconds(3);
  kill(b);
  ASSERT_TRUE(referee->ended);
  EXPECT_EQ(referee->WinningTeam, 0);
  EXPECT_EQ(gm->VictoryPl, (std::array<int, 4>{1, 0, 0, 0}));
  EXPECT_GE(referee->expToWin, 7);
  EXPECT_LE(referee->expToWin, 11);
  EXPECT_GE(referee->goldToWin, 3);
  EXPECT_LE(referee->goldToWin, 5);
  EXPECT_EQ(gm->coins, referee->goldToWin);
  EXPECT_EQ(gm->exp, referee->expToWin);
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
  referee->start();
  seconds(3);
  kill(b);
  EXPECT_EQ(referee->level, 0);
  EXPECT_EQ(referee->newLevel, 1);
}

TEST_F(RefereeTest, FourTeamsPayAtEachDeathAgainstTheFirstLivingTeam) {
  TearDown();
  MatchFixture::SetUp();
  set_network_override(true);
  gm->TypePl = {0, 1, 1, 1};
  gm->TeamPl = {0, 1, 2, 3};
  PlayerDirection* f[4];
  for (int i = 0; i < 4; ++i) f[i] = fighter(-6.0f + 4 * i, i, i == 0 ? 0 : 1);
  steps(2);
  seconds(3);
  kill(f[3]);
  kill(f[2]);
  EXPECT_FALSE(referee->ended);
  kill(f[1]);
  ASSERT_TRUE(referee->ended);
  EXPECT_EQ(referee->WinningTeam, 0);
  EXPECT_EQ(referee->expToWin, 20);  // three calls of three losers each reach the ceiling
  EXPECT_EQ(referee->goldToWin, 5);
}
