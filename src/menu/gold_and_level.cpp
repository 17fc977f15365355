// Gold and level on the menu, and what a rewarded advert pays in it.
#include <cmath>

#include "core/game_manager.h"
#include "core/store_keys.h"
#include "menu/menu_manager.h"
#include "menu/reward_buttons.h"
#include "menu/unlockables.h"
#include "platform/store/prefs.h"
#include "platform/ui/graphics.h"
#include "services/ad_manager.h"

namespace hf {

// The level is sqrt(exp) times 0.3, and the totals invert that: a level starts near (level / 0.3)
// squared. For exp 200: 14.14 x 0.3 gives level 4, next_total is 16.67 squared cut to 277,
// last_total is 13.33 squared cut to 177, next_left is 77 and the bar is filled 23 / 100. The
// argument must not be negative, since the square root of a negative number has no level.
LevelNumbers level_numbers(int exp) {
  LevelNumbers n;
  // Single precision throughout, each result truncated toward zero.
  const float e = static_cast<float>(exp);
  n.level = static_cast<int>(std::sqrt(e) * 0.3f);
  const float next = static_cast<float>(n.level + 1) / 0.3f;
  const float last = static_cast<float>(n.level) / 0.3f;
  n.next_total = static_cast<int>(next * next);
  n.next_left = n.next_total - exp;
  n.last_total = static_cast<int>(last * last);
  const int span = n.next_total - n.last_total;
  n.fill = span > 0 ? static_cast<float>(exp - n.last_total) / static_cast<float>(span) : 0;
  return n;
}

void MenuManager::levelCalc() {
  GameManager* gm = Gmanaj.get();
  if (!gm) return;
  // Experience below zero (a damaged store) counts as none.
  const LevelNumbers n = level_numbers(std::max(gm->exp, 0));
  // The level is never added up step by step: it is worked out from experience here, and showing
  // it also updates the game state that the level gates read.
  gm->level = n.level;
  expNextLevelTot = n.next_total;
  expNextLevel = n.next_left;
  expLastLevelTot = n.last_total;
  if (UiImage* bar = LevelBar.get()) bar->fill_amount = n.fill;
  for (auto& t : LevelAff)
    if (t) t->text = std::to_string(n.level);
}

void MenuManager::showGold() {
  GameManager* gm = Gmanaj.get();
  if (!gm) return;
  for (auto& t : CoinAff)
    if (t) t->text = std::to_string(gm->coins);
}

// ---- reward hooks --------------------------------------------------------------------------

namespace {
constexpr int kGoldBonusStep = 13, kExpBonusStep = 21;

// The counter is a reference into the game state, so the running value and the stored one change
// together, and the save follows at once.
void raise_bonus(int& counter, int step, const char* key) {
  counter += step;
  Prefs::set_int(key, counter);
  Prefs::save();
}
}

void MenuManager::connect_rewards() {
  AdManager* ads = AdManager::Instance.get();
  if (!ads) return;
  Ref<MenuManager> self(this);
  // The action holds a checked reference, not a bare this, because it can be called after the menu
  // is gone. Codes outside -1 to -4 go on to the reward buttons.
  ads->menu_reward_action = [self](int code) {
    if (!self) return;
    switch (code) {
      case -1: self->CoinPerMatchButton(); break;
      case -2: self->ExpPerMatchButton(); break;
      case -3: self->swapWithAds(); break;
      case -4: self->buyMiniGamesWithAds(); break;
      default: reward_button_step(code); break;
    }
  };
  ads->show_gold = [self] {
    if (self) self->showGold();
  };
}

// A counter of 1 becomes 14, which is above the limit of 1 in showVideoOtherOption, so option -1
// then shows no further advert.
void MenuManager::CoinPerMatchButton() {
  if (GameManager* gm = Gmanaj.get()) raise_bonus(gm->bonusCoinsMatch, kGoldBonusStep, strings::kKeyGoldBonus);
}

void MenuManager::ExpPerMatchButton() {
  if (GameManager* gm = Gmanaj.get()) raise_bonus(gm->bonusExpMatch, kExpBonusStep, strings::kKeyExpBonus);
}

void MenuManager::buyMiniGamesWithAds() {
  GameManager* gm = Gmanaj.get();
  if (Unlockables* u = unlocks.get()) u->unlockMiniGame(0);
  if (MiniGameLock) MiniGameLock->set_active(false);
  if (gm) {
    Prefs::set_int(strings::kKeyGold, gm->coins);
    Prefs::save();
  }
  play(Coin, 0.4f);
}

void MenuManager::swapWithAds() {}

void MenuManager::showVideoOtherOption(int opt) {
  GameManager* gm = Gmanaj.get();
  AdManager* ads = AdManager::Instance.get();
  if (!gm || !ads) return;
  // A missing or empty unlock list counts as not open, so option -4 may still show its advert.
  const bool mini_open = unlocks && !unlocks->miniGame.empty() && unlocks->miniGame[0];
  if ((opt == -1 && gm->bonusCoinsMatch <= 1) || (opt == -2 && gm->bonusExpMatch <= 1) || (opt == -4 && !mini_open))
    ads->ShowRewardVideo(opt);
}

}  // namespace hf
