/*
 * Slides the shop panel, shows one of four tab pages, and keeps the background choice in step with
 * two saved records: the selected index and the ownership flags. Loading runs shortly after start
 * and fills sel and Backs, which the two selection methods then change. Each selection stores the
 * index and switches the background objects, the buttons and the tint together. A tap on the
 * second background selects it when it is owned and otherwise tries to sell it.
 */
#include "menu/shop_menu.h"

#include "core/game_manager.h"
#include "core/service_texts.h"
#include "core/store_keys.h"
#include "menu/menu_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/routine.h"
#include "platform/store/prefs.h"
#include "platform/store/save_store.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"

namespace hf {

namespace {
// The object is tested again after the wait, as it may be gone by then.
Routine switch_off_after(Ref<GameObject> o, float seconds) {
  co_await wait_seconds(seconds);
  if (o) o->set_active(false);
}
}  // namespace

void ShopMenu::start() {
  invoke("LoadBackgrounds", 0.05f, [this] { LoadBackgrounds(); });
}

void ShopMenu::ShowShopMenu() {
  GameObject* p = shopMenu.get();
  if (!p) return;
  p->set_active(true);
  tween::move_local_y(p, 0, 0.62f).set_ease(tween::Ease::OutCubic);
}

void ShopMenu::HideShopMenu() {
  GameObject* p = shopMenu.get();
  if (!p) return;
  tween::move_local_y(p, 800, 0.62f).set_ease(tween::Ease::InCubic);
  // Off before the slide has ended, as the panel has left the screen by then.
  start_routine(switch_off_after(Ref<GameObject>(p), 0.5f));
}

// The order of both arrays must match the tab numbers in the header and the order of the titles.
// The chosen tab's button slides to y 0, the others to 25.
void ShopMenu::show_tab(int tab) {
  const std::array<Ref<GameObject>*, 4> pages = {&coinsMenu, &backgroundsMenu, &socialMenu, &otherGamesMenu};
  const std::array<Ref<GameObject>*, 4> buttons = {&coinsButton, &backsButton, &socialButton, &otherGameButton};
  for (int i = 0; i < 4; ++i) {
    if (GameObject* page = pages[static_cast<size_t>(i)]->get()) page->set_active(i == tab);
    if (GameObject* b = buttons[static_cast<size_t>(i)]->get())
      tween::move_local_y(b, i == tab ? 0.0f : 25.0f, 0.5f).set_ease(tween::Ease::OutCubic);
  }
  if (UiText* t = shopText.get()) t->text = strings::kTextShopTitles[tab];
}

// BackgroundTwoSelected is called only once Backs[1] is known to be true, so it takes its
// selecting path and cannot charge. Otherwise only sel is reset: the stored index and the scene's
// objects are left as they are.
void ShopMenu::LoadBackgrounds() {
  sel = SaveStore::load_int(strings::kRecordBackground, 0);
  std::vector<bool> defaults(static_cast<size_t>(std::max(numBG, 0)));
  for (int i = 0; i < numBG; ++i) {
    // With numBG 2 and uNumBG 1 the defaults are owned, not owned.
    defaults[static_cast<size_t>(i)] = i < uNumBG;
    log::debug("background ", i, defaults[static_cast<size_t>(i)] ? " owned from the start" : " for sale");
  }
  Backs = SaveStore::load_bool_array(strings::kRecordBackgroundsOwned, defaults);
  // A shorter record is padded with backgrounds not owned, so indexes below numBG can be read.
  if (static_cast<int>(Backs.size()) < numBG) Backs.resize(static_cast<size_t>(numBG), false);
  // Loading never buys: a stored choice of a background not owned shows the default one.
  if (sel == 1 && Backs.size() > 1 && Backs[1])
    BackgroundTwoSelected();
  else
    sel = 0;
  // A missing second entry counts as not owned and keeps the purchase object visible.
  if (buy2) buy2->set_active(Backs.size() < 2 || !Backs[1]);
}

void ShopMenu::BackgroundDefaultSelected() {
  sel = 0;
  SaveStore::save(strings::kRecordBackground, sel);
  if (backgroundDefault) backgroundDefault->set_active(true);
  if (backgroundTwo) backgroundTwo->set_active(false);
  if (stixLeft) stixLeft->set_active(true);
  if (stixRight) stixRight->set_active(true);
  // The button of the shown background is disabled, so that only the other one can be chosen.
  if (defaultBackgroundButton) defaultBackgroundButton->interactable = false;
  if (backTwoButton) backTwoButton->interactable = true;
  if (back2I) back2I->color = Color{1, 1, 1, 1};
}

void ShopMenu::show_background_two() {
  if (backgroundTwo) backgroundTwo->set_active(true);
  if (backgroundDefault) backgroundDefault->set_active(false);
  if (stixLeft) stixLeft->set_active(false);
  if (stixRight) stixRight->set_active(false);
  if (backTwoButton) backTwoButton->interactable = false;
  if (defaultBackgroundButton) defaultBackgroundButton->interactable = true;
}

void ShopMenu::BackgroundTwoSelected() {
  if (Backs.size() < 2) Backs.resize(2, false);
  MenuManager* menu = mm.get();
  if (Backs[1]) {
    sel = 1;
    SaveStore::save(strings::kRecordBackground, sel);
    show_background_two();
    if (back2I) back2I->color = Color{1, 1, 1, 0.5f};
    return;
  }
  // With a menu set, only its own game manager is used; the global one serves when there is no
  // menu.
  GameManager* gm = menu ? menu->Gmanaj.get() : GameManager::get();
  // Exactly 500 gold is enough, 499 is refused.
  if (!gm || gm->coins < kBackgroundTwoPrice) {
    if (menu) menu->play(menu->wrongSound, 0.4f);
    return;
  }
  // Ownership is stored before the gold is taken: a failed write charges nothing.
  Backs[1] = true;
  if (!SaveStore::save(strings::kRecordBackgroundsOwned, Backs)) {
    // The flag is cleared again in memory and in the record, so that the next tap is again a
    // purchase.
    Backs[1] = false;
    SaveStore::save(strings::kRecordBackgroundsOwned, Backs);
    if (menu) menu->play(menu->wrongSound, 0.4f);
    return;
  }
  sel = 1;
  SaveStore::save(strings::kRecordBackground, sel);
  gm->coins -= kBackgroundTwoPrice;
  show_background_two();
  if (menu) menu->play(menu->Coin, 0.4f);
  if (back2I) back2I->color = Color{1, 1, 1, 0.5f};
  if (buy2) buy2->set_active(false);
  Prefs::set_int(strings::kKeyGold, gm->coins);
  Prefs::save();
  if (menu) menu->showGold();
}

}  // namespace hf
