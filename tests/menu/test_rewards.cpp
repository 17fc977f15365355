/*
 * Plays both halves of an advert reward by hand: showVideoOtherOption leaves the option number in
 * ads->coins as the request, and menu_reward_action then pays that option out without waiting for
 * an advert. Results are read from the live objects and, for gold and the bonus counters, from
 * Prefs too.
 */
#include <tuple>

#include "core/store_keys.h"
#include "menu_fixture.h"
#include "services/ad_manager.h"

using namespace hf;
using hf::testing::MenuFixture;

TEST_F(MenuFixture, TheBonusButtonsAskForAdvertsUntilTheCounterPassesOne) {
  open_menu();
  AdManager* ads = AdManager::Instance.get();
  ASSERT_NE(ads, nullptr);
  // From -1: the coin bonus goes to 12, then 25; the experience bonus to 20, then 41.
  for (auto [opt, key, first, second] : {std::tuple{-1, strings::kKeyGoldBonus, 12, 25},
                                         std::tuple{-2, strings::kKeyExpBonus, 20, 41}}) {
    int& counter = opt == -1 ? gm->bonusCoinsMatch : gm->bonusExpMatch;
    counter = -1;
    for (int expected : {first, second}) {
      // Zeroed so that 0 afterwards means nothing was asked. On the second pass the counter stands
      // at 12 or 20, so no request is made, yet the direct reward call still pays.
      ads->coins = 0;
      mm->showVideoOtherOption(opt);
      EXPECT_EQ(ads->coins, expected == first ? opt : 0) << opt << ": asks only while the counter is 1 or less";
      ads->menu_reward_action(opt);
      EXPECT_EQ(counter, expected);
      EXPECT_EQ(Prefs::get_int(key, -100), expected);
    }
    counter = 1;
    ads->coins = 0;
    mm->showVideoOtherOption(opt);
    EXPECT_EQ(ads->coins, opt) << "1 still asks";
  }
}

TEST_F(MenuFixture, TheMiniGameAdvertUnlocksWithoutTakingGold) {
  gm->coins = 40;
  open_menu();
  mode(&MenuManager::miniGames);
  AdManager* ads = AdManager::Instance.get();
  mm->showVideoOtherOption(-4);
  EXPECT_EQ(ads->coins, -4);
  ads->menu_reward_action(-4);
  EXPECT_TRUE(unlocks->miniGame[0]);
  EXPECT_FALSE(shown(mm->MiniGameLock));
  EXPECT_EQ(gm->coins, 40);
  EXPECT_EQ(Prefs::get_int(strings::kKeyGold, -1), 40);
  ads->coins = 0;
  mm->showVideoOtherOption(-4);
  EXPECT_EQ(ads->coins, 0) << "no advert once unlocked";
}
