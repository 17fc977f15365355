// The item page of a slot column: colours, weapons (one cell per weapon number, 0 the random
// choice) or accessories; locked cells show their price or level, and a tap on one buys it
// without choosing it.
#include "core/game_manager.h"
#include "core/texts.h"
#include "core/names.h"
#include "menu/menu_manager.h"
#include "menu/menu_select.h"
#include "menu/unlockables.h"
#include "platform/engine/engine.h"
#include "platform/ui/graphics.h"

namespace hf {

namespace {
void set_on(const Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.get()) g->set_active(on);
}
const Color kLockedTint{0.45f, 0.45f, 0.5f, 1};
// Looks at direct children only and returns the first match, or null, which callers test, so a
// cell may lack a price or level label.
GameObject* child_named(GameObject* o, const char* name) {
  for (GameObject* c : o->children())
    if (c->name() == name) return c;
  return nullptr;
}
}  // namespace

// One page object serves both columns and all three types. The side is recorded first because
// column_slot and the later choose calls depend on it, and the cells are refreshed before they are
// switched on.
void MenuManager::open_item_page(int side, int type) {
  itemSide = side;
  if (MenuSelect* ms = menuSelect.get()) (side == 0 ? ms->SelectionType1 : ms->SelectionType) = type;
  refresh_weapon_cells();
  refresh_skin_cells();
  for (auto& c : weaponCells) set_on(c, type == kSelectWeapons);
  for (auto& c : skinCells) set_on(c, type == kSelectAccessories);
  for (auto& c : colorCells) {
    // The same colour cells serve both columns, so their side has to be written again at each
    // opening.
    if (GameObject* g = c.get())
      if (auto* info = g->get_component<ItemInfo>()) info->player1 = side == 0;
    set_on(c, false);  // re-enabled: the cells take their tint for the page type
    set_on(c, type == kSelectColours);
  }
  const bool one_part = type == kSelectColours && menuSelect && !menuSelect->color_all(column_slot(side));
  set_on(colourHint, one_part);
  // Switching off first makes a page that is already open go through being enabled again.
  if (GameObject* g = Items.get()) {
    g->set_active(false);
    g->set_active(true);
  }
  const char* title = type == kSelectColours      ? strings::kTextColoursTitle
                      : type == kSelectAccessories ? strings::kTextSkinsTitle
                                                   : strings::kTextWeaponsTitle;
  // Slots count from 0 but the title counts from 1: the right column on page 1 is slot 3 and reads
  // 4.
  if (UiText* t = itemsTitle.get()) t->text = title + std::to_string(column_slot(side) + 1);
  play(ButtonPress6);
}

void MenuManager::close_item_page() { set_on(Items, false); }

// Buying and level are separate conditions, and a cell is untinted only when both hold. A bought
// weapon that needs level 8 is grey at level 6, with its price hidden and its level label shown.
// Without a game state, level and gold count as 0.
void MenuManager::refresh_weapon_cells() {
  GameManager* gm = Gmanaj.get();
  Unlockables* u = unlocks.get();
  const int level = gm ? gm->level : 0;
  const int gold = gm ? gm->coins : 0;
  for (size_t n = 0; n < weaponCells.size(); ++n) {
    GameObject* cell = weaponCells[n].get();
    if (!cell) continue;
    const int number = static_cast<int>(n);
    const bool bought = number == 0 || (u && u->weapon_unlocked(number));
    const int need = u && number > 0 ? u->weapon_level(number) : 0;
    if (auto* img = cell->get_component<UiImage>()) img->color = bought && level >= need ? Color::white() : kLockedTint;
    if (GameObject* price = child_named(cell, strings::kMenuCellPrice)) {
      price->set_active(!bought);
      if (auto* t = price->get_component<UiText>()) {
        const int p = u ? u->weapon_price(number) : 0;
        t->text = std::to_string(p) + strings::kTextGoldSuffix;
        // Gold equal to the price is enough: the warning colour appears only when gold is below
        // it.
        t->color = gold < p ? Color{1, 0.35f, 0.3f, 1} : Color{1, 0.84f, 0.2f, 1};
      }
    }
    if (GameObject* lv = child_named(cell, strings::kMenuCellLevel)) {
      lv->set_active(level < need);
      if (auto* t = lv->get_component<UiText>()) t->text = strings::kTextLevelPrefix + std::to_string(need);
    }
  }
}

void MenuManager::refresh_skin_cells() {
  Unlockables* u = unlocks.get();
  const int gold = Gmanaj ? Gmanaj->coins : 0;
  for (size_t i = 0; i < skinCells.size(); ++i) {
    GameObject* cell = skinCells[i].get();
    if (!cell) continue;
    // Cell i stands for accessory i + 1, and the first cell is drawn as bought whatever the list
    // holds. An entry past the end of the list counts as not bought.
    const bool bought = i == 0 || (u && i < u->skin.size() && u->skin[i]);
    if (auto* img = cell->get_component<UiImage>()) img->color = bought ? Color::white() : kLockedTint;
    if (GameObject* price = child_named(cell, strings::kMenuCellPrice)) {
      price->set_active(!bought);
      if (auto* t = price->get_component<UiText>()) {
        const int p = u && i < u->priceSkin.size() ? u->priceSkin[i] : 0;
        t->text = std::to_string(p) + strings::kTextGoldSuffix;
        t->color = gold < p ? Color{1, 0.35f, 0.3f, 1} : Color{1, 0.84f, 0.2f, 1};
      }
    }
  }
}

// A tap on a locked weapon ends here whether or not the purchase succeeds, and the page stays
// open. Purchases count weapons from 0 without the random choice, so weapon 5 is bought as 4.
void MenuManager::choose_weapon(int number) {
  GameManager* gm = Gmanaj.get();
  Unlockables* u = unlocks.get();
  if (!gm || number < 0 || number >= static_cast<int>(weaponCells.size())) return;
  if (number > 0 && (!u || !u->weapon_unlocked(number))) {
    // Bought, not chosen: a second tap chooses it.
    if (u && u->buy_weapon(number - 1)) refresh_weapon_cells();
    return;
  }
  const int slot = column_slot(itemSide);
  SetWeapon(slot, number);
  close_item_page();
  play(ButtonPress6);
  // The slot gets its weapon before the selection is told to act on that slot.
  if (MenuSelect* ms = menuSelect.get()) ms->InstanteWeapon(slot);
}

void MenuManager::choose_accessory(int number) {
  GameManager* gm = Gmanaj.get();
  Unlockables* u = unlocks.get();
  // Accessory 3 has index 2. A number below 1 would wrap to a huge index, but the next test
  // returns before it is used.
  const size_t index = static_cast<size_t>(number - 1);
  if (!gm || number < 1 || index >= skinCells.size()) return;
  if (!u || index >= u->skin.size() || !u->skin[index]) {
    // The cells are redrawn only after a successful purchase; choosing the accessory takes another
    // tap.
    if (u && u->buy_skin(static_cast<int>(index))) refresh_skin_cells();
    return;
  }
  close_item_page();
  const int slot = column_slot(itemSide);
  SetSkin(slot, number);
  play(ButtonPress6);
  if (MenuSelect* ms = menuSelect.get()) ms->InstanteSkin(slot);
}

}  // namespace hf
