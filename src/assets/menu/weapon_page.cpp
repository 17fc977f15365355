// The weapon page: a grid of one cell per weapon number (0 the random choice), each with its
// price and level marks, and a way back.
#include "assets/menu/menu_parts.h"
#include "assets/weapon_table.h"
#include "core/names.h"
#include "core/texts.h"
#include "menu/menu_manager.h"
#include "platform/engine/engine.h"
#include "platform/ui/builders.h"
#include "platform/ui/graphics.h"

namespace hf::assets::menu {

namespace {
constexpr int kColumns = 7;
constexpr Vec2 kCell{250, 112};
constexpr Vec2 kCellStep{262, 122};
}  // namespace

void build_weapon_page(GameObject* canvas, MenuManager& mm) {
  Ref<MenuManager> m(&mm);
  GameObject* page = ui::make_image(canvas, "Items", UiRect::stretch(), Color{0.06f, 0.07f, 0.12f, 0.98f});
  mm.Items = page;
  mm.itemsTitle = label(page, "Title", strings::kTextWeaponsTitle, at({0.5f, 1}, {0, -60}, {1200, 90}), 60, kGoldColour);
  button(page, "Back", strings::kTextBack, at({0, 1}, {140, -60}, {240, 90}), [m] {
    if (m) m->close_item_page();
  });
  // Sized one past the weapon count so that the index is the weapon number. A number for which
  // weapon_entry returns null keeps its empty name, yet still gets a cell in the loop below.
  mm.weaponName.assign(static_cast<size_t>(kWeaponCount) + 1, "");
  mm.weaponName[0] = strings::kTextRandomWeapon;
  for (int n = 1; n <= kWeaponCount; ++n)
    if (const WeaponEntry* e = weapon_entry(n)) mm.weaponName[static_cast<size_t>(n)] = e->name;
  // Cells fill rows of seven from the top, centred on the page. Weapon 9 lands in column 2 of row
  // 1: x = (2 - 3) * 262 = -262, y = 390 - 122 - 80 = 188.
  for (int n = 0; n <= kWeaponCount; ++n) {
    const Vec2 pos{(static_cast<float>(n % kColumns) - (kColumns - 1) / 2.0f) * kCellStep.x,
                   390 - static_cast<float>(n / kColumns) * kCellStep.y - 80};
    // The click holds its own copy of n, because the loop variable is gone when it runs.
    GameObject* cell = button(page, "Weapon" + std::to_string(n), "", at({0.5f, 0.5f}, pos, kCell), [m, n] {
      if (m) m->choose_weapon(n);
    });
    // Dark letters on the light cell need no outline.
    label(cell, "Name", mm.weaponName[static_cast<size_t>(n)], at({0.5f, 0.5f}, {0, 26}, {240, 46}), 28, Color::black())
        ->outline_copies = 0;
    label(cell, strings::kMenuCellPrice, "", at({0.5f, 0.5f}, {0, -10}, {240, 30}), 26, kGoldColour);
    label(cell, strings::kMenuCellLevel, "", at({0.5f, 0.5f}, {0, -38}, {240, 28}), 24, Color{0.6f, 0.9f, 1, 1})
        ->game_object()
        ->set_active(false);
    // Pushed in number order, so on a list that starts empty the index matches weaponName.
    mm.weaponCells.push_back(cell);
  }
  page->set_active(false);
}

}  // namespace hf::assets::menu
