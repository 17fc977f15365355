// Gold and level on the menu.
#include <cmath>

#include "core/game_manager.h"
#include "menu/menu_manager.h"
#include "platform/ui/graphics.h"

namespace hf {

// Truncation decides the edges: 11 experience gives 0.99, so level 0 with next_left 0 and a full
// bar, while 12 gives 1.04, so level 1. The span test keeps the fill from dividing by zero.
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

// Does nothing until the game state is known. takeData calls this before apply_level_gates, which
// reads the level written here; the other order would open gates by an outdated level.
void MenuManager::levelCalc() {
  GameManager* gm = Gmanaj.get();
  if (!gm) return;
  // Experience below zero (a damaged store) counts as none.
  const LevelNumbers n = level_numbers(std::max(gm->exp, 0));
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

}  // namespace hf
