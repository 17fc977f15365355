// The weapon page of a slot column: one cell per weapon number (0 the random choice), locked
// cells showing their price or level; a tap chooses an unlocked weapon or buys a locked one.
#include "core/game_manager.h"
#include "core/texts.h"
#include "core/names.h"
#include "menu/menu_manager.h"
#include "menu/unlockables.h"
#include "platform/engine/engine.h"
#include "platform/ui/graphics.h"

namespace hf {

namespace {
// A reference that no longer leads to an object is skipped, so callers need no check of their own.
void set_on(const Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.get()) g->set_active(on);
}
const Color kLockedTint{0.45f, 0.45f, 0.5f, 1};
// Looks at direct children only and returns the first match, or null when none bears the name.
GameObject* child_named(GameObject* o, const char* name) {
  for (GameObject* c : o->children())
    if (c->name() == name) return c;
  return nullptr;
}
}  // namespace

// The side is stored first because choose_weapon later reads itemSide to know which column's slot
// to fill.
void MenuManager::open_weapon_page(int side) {
  itemSide = side;
  refresh_weapon_cells();
  set_on(Items, true);
  if (UiText* t = itemsTitle.get())
    t->text = strings::kTextWeaponsTitle + std::to_string(column_slot(side) + 1);
  play(ButtonPress6);
}

void MenuManager::close_item_page() { set_on(Items, false); }

// The index in weaponCells is the weapon number itself. Without a game manager, level and gold
// count as 0; without the unlock component, every number but 0 shows as locked.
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
    // Both conditions must hold: a bought weapon that needs level 5 stays grey at level 4.
    if (auto* img = cell->get_component<UiImage>()) img->color = bought && level >= need ? Color::white() : kLockedTint;
    if (GameObject* price = child_named(cell, strings::kMenuCellPrice)) {
      price->set_active(!bought);
      if (auto* t = price->get_component<UiText>()) {
        const int p = u ? u->weapon_price(number) : 0;
        t->text = std::to_string(p) + strings::kTextGoldSuffix;
        // Only a shortfall turns the price red: with a price of 100, 99 gold shows red and 100
        // shows yellow.
        t->color = gold < p ? Color{1, 0.35f, 0.3f, 1} : Color{1, 0.84f, 0.2f, 1};
      }
    }
    if (GameObject* lv = child_named(cell, strings::kMenuCellLevel)) {
      // Independent of the price above, so a cell can show its price and its level need together.
      lv->set_active(level < need);
      if (auto* t = lv->get_component<UiText>()) t->text = strings::kTextLevelPrefix + std::to_string(need);
    }
  }
}

void MenuManager::choose_weapon(int number) {
  GameManager* gm = Gmanaj.get();
  Unlockables* u = unlocks.get();
  if (!gm || number < 0 || number >= static_cast<int>(weaponCells.size())) return;
  if (number > 0 && (!u || !u->weapon_unlocked(number))) {
    // Unlock records start at weapon 1, so weapon 1 is record 0. A refused purchase leaves the
    // slot unchanged and the page open; a successful one goes on to choose the weapon at once.
    if (!u || !u->buy_weapon(number - 1)) return;
    refresh_weapon_cells();
  }
  // Must be written before SetWeapon, which reads the slot back to build the label.
  gm->weapon(column_slot(itemSide)) = number;
  SetWeapon(itemSide);
  close_item_page();
  invoke("setRandButton", 0.03f, [this] { setRandButton(); });
}

void MenuManager::SetWeapon(int side) {
  GameManager* gm = Gmanaj.get();
  UiText* t = weaponLabel[static_cast<size_t>(side)].get();
  if (!gm || !t) return;
  // A number outside the name table leaves the prefix alone on the label instead of reading past
  // the end.
  const int w = gm->weapon(column_slot(side));
  t->text = strings::kTextWeaponPrefix +
            (w >= 0 && w < static_cast<int>(weaponName.size()) ? weaponName[static_cast<size_t>(w)] : std::string());
}

void MenuManager::SetOutline(int side) {
  UiText* t = outlineLabel[static_cast<size_t>(side)].get();
  if (!t) return;
  const int o = outline_of(column_slot(side));
  // Values outside 0 to 2 fall back to name 1.
  t->text = strings::kTextOutlineNames[o >= 0 && o <= 2 ? o : 1];
}

}  // namespace hf
