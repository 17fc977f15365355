// The item page of a slot column: a grid of colour cells (one per colour code), of weapon
// cells (one per weapon number, 0 the random choice, with price and level marks) or of
// accessory cells (with prices), a title and a way back.
#include <cctype>

#include "assets/accessories.h"
#include "assets/menu/menu_parts.h"
#include "assets/weapon_table.h"
#include "core/colour_codes.h"
#include "core/names.h"
#include "core/texts.h"
#include "menu/menu_manager.h"
#include "menu/menu_select.h"
#include "platform/engine/engine.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"

namespace hf::assets::menu {

namespace {
// One grid: its cells' size, the step between them and the columns in a landscape and a
// portrait window.
struct Grid {
  // Cell is the drawn size and step the distance between centres, so the step must exceed the cell
  // or neighbours overlap: the weapon grid leaves 262 - 250 = 12 units across and 122 - 112 = 10
  // down.
  Vec2 cell, step;
  int columns, tall_columns;
};
// Seven columns span 6 * 262 + 250 = 1822 units and the four portrait ones 3 * 262 + 250 = 1036.
// Widening a cell or adding a column has to be checked against both window shapes.
constexpr Grid kWeaponGrid{{250, 112}, {262, 122}, 7, 4};
constexpr Grid kSkinGrid{{300, 130}, {320, 150}, 5, 3};
constexpr Grid kColourGrid{{170, 170}, {190, 190}, 8, 5};
constexpr float kGridTop = 330;  // centre of the first row, above the page's centre

// Cells fill left to right, then downwards, with the columns centred on x = 0; a part-filled last
// row still starts at the left. Weapon 9 in 7 columns lands in column 2 of row 1: x = (2 - 3) *
// 262 = -262, y = 330 - 122 = 208. The division by columns must stay an integer one, since it
// gives the row.
Vec2 grid_place(const Grid& g, int k, int columns) {
  return {(static_cast<float>(k % columns) - static_cast<float>(columns - 1) / 2.0f) * g.step.x,
          kGridTop - static_cast<float>(k / columns) * g.step.y};
}

// Works out the position twice, because the same k falls in another column and row once the column
// count changes. Weapon 9 in the 4 portrait columns is column 1 of row 2: x = -131, y = 330 - 244
// + 330 = 416.
UiRect placed(const Grid& g, int k) {
  UiRect r = at({0.5f, 0.5f}, grid_place(g, k, g.columns), g.cell);
  // In a portrait window the grid has fewer columns and starts higher.
  UiRect tall = at({0.5f, 0.5f}, grid_place(g, k, g.tall_columns) + Vec2{0, 330}, g.cell);
  r.set_portrait(tall);
  return r;
}

// "AccessoryTopHat" -> "TOP HAT".
std::string display_name(const std::string& template_name) {
  // rfind with start 0 can match at the beginning alone, so this is a prefix test; a name without
  // the prefix is kept whole. The 9 is the length of "Accessory" and has to follow it if the
  // prefix changes.
  std::string s = template_name.rfind("Accessory", 0) == 0 ? template_name.substr(9) : template_name;
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // A capital after the first character opens a new word. The casts to unsigned char are needed
    // because isupper and toupper are undefined for negative char values.
    if (i > 0 && std::isupper(static_cast<unsigned char>(s[i]))) out += ' ';
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
  }
  return out;
}

// Attaches the record that says what a cell stands for. Weapon and accessory cells carry their
// number and '-' as the code; colour cells carry number 0 and their code, and hand this record to
// choose_cell when tapped.
ItemInfo* item_info(GameObject* cell, MenuSelect* ms, int num, char chara) {
  cell->set_tag(strings::kTagItemCell);
  auto* info = cell->add_component<ItemInfo>();
  info->ms = ms;
  info->num = num;
  info->chara = chara;
  return info;
}
}  // namespace

void build_weapon_page(GameObject* canvas, MenuManager& mm) {
  Ref<MenuManager> m(&mm);
  MenuSelect* ms = mm.menuSelect.get();
  GameObject* page = ui::make_image(canvas, "Items", UiRect::stretch(), Color{0.06f, 0.07f, 0.12f, 0.98f});
  mm.Items = page;
  // MenuManager and MenuSelect refer to the same page object, so hiding it through one reference
  // hides it for the others too.
  ms->Items = ms->Items1 = page;
  mm.itemsTitle = label(page, "Title", strings::kTextWeaponsTitle, at({0.5f, 1}, {0, -60}, {1200, 90}), 60, kGoldColour);
  mm.itemsTitle->game_object()->get_component<UiRect>()->set_portrait(at({0.5f, 1}, {0, -170}, {1040, 90}));
  // The side is read when the button is tapped, not when it is built, so one page can serve
  // whichever slot column opened it.
  button(page, strings::kMenuCancelCell, strings::kTextBack, at({0, 1}, {140, -60}, {240, 90}), [m] {
    if (m && m->menuSelect) m->menuSelect->annuler(m->itemSide);
  });
  GameObject* cells = group(page, strings::kMenuItemCells, UiRect::stretch());

  // One entry more than there are weapons, since index 0 is the random choice. A number without a
  // table entry keeps the empty string, and its cell is still built with a blank name.
  mm.weaponName.assign(static_cast<size_t>(kWeaponCount) + 1, "");
  mm.weaponName[0] = strings::kTextRandomWeapon;
  for (int n = 1; n <= kWeaponCount; ++n)
    if (const WeaponEntry* e = weapon_entry(n)) mm.weaponName[static_cast<size_t>(n)] = e->name;
  // Starts at 0 and appends in order, so that the weapon number is also the cell's index in
  // weaponCells and its place in the grid. Skipping a number here would shift the ones after it.
  for (int n = 0; n <= kWeaponCount; ++n) {
    GameObject* cell = button(cells, "Weapon" + std::to_string(n), "", placed(kWeaponGrid, n), [m, n] {
      if (m) m->choose_weapon(n);
    });
    item_info(cell, ms, n, '-');
    // Dark letters on the light cell need no outline.
    label(cell, "Name", mm.weaponName[static_cast<size_t>(n)], at({0.5f, 0.5f}, {0, 26}, {240, 46}), 28, Color::black())
        ->outline_copies = 0;
    label(cell, strings::kMenuCellPrice, "", at({0.5f, 0.5f}, {0, -10}, {240, 30}), 26, kGoldColour);
    // The level mark starts hidden, while the price mark above it is active but empty.
    label(cell, strings::kMenuCellLevel, "", at({0.5f, 0.5f}, {0, -38}, {240, 28}), 24, Color{0.6f, 0.9f, 1, 1})
        ->game_object()
        ->set_active(false);
    mm.weaponCells.push_back(cell);
  }

  const std::vector<std::string> skins = accessory_list();
  for (size_t i = 0; i < skins.size(); ++i) {
    // Accessory numbers start at 1 while the list starts at 0: accessory n is skinCells[n - 1] and
    // skinName[n - 1], unlike weapons, whose number is the index itself.
    const int n = static_cast<int>(i) + 1;
    mm.skinName.push_back(n == 1 ? strings::kTextNoAccessory : display_name(skins[i]));
    GameObject* cell = button(cells, "Skin" + std::to_string(n), "", placed(kSkinGrid, static_cast<int>(i)), [m, n] {
      if (m) m->choose_accessory(n);
    });
    item_info(cell, ms, n, '-');
    label(cell, "Name", mm.skinName.back(), at({0.5f, 0.5f}, {0, 20}, {290, 50}), 32, Color::black())->outline_copies = 0;
    label(cell, strings::kMenuCellPrice, "", at({0.5f, 0.5f}, {0, -30}, {290, 36}), 28, kGoldColour);
    // The three grids share one parent and overlap around the page's centre, so accessory and
    // colour cells start hidden and the weapon cells are the ones left active.
    cell->set_active(false);
    mm.skinCells.push_back(cell);
  }

  const char* codes = kColourCodes;
  // The codes form a zero-terminated string; colorCells keeps its order, so colour k sits at index
  // k.
  for (int k = 0; codes[k] != 0; ++k) {
    const char code = codes[k];
    GameObject* cell = ui::make_image(cells, std::string("Colour") + code, placed(kColourGrid, k), Color::white(),
                                      SpriteShape::RoundedBox);
    ItemInfo* info = item_info(cell, ms, 0, code);
    // These cells are plain images, so the button component is added by hand. The record is
    // captured as a bare pointer: it belongs to the same cell as the button that holds this
    // listener.
    cell->add_component<UiButton>()->add_listener([m, info] {
      if (m && m->menuSelect) m->menuSelect->choose_cell(m->itemSide, *info);
    });
    cell->set_active(false);
    mm.colorCells.push_back(cell);
  }
  GameObject* hint = label(page, "Hint", strings::kTextColourHint, at({0.5f, 0}, {0, 120}, {1200, 50}), 36)->game_object();
  hint->get_component<UiRect>()->set_portrait(at({0.5f, 0}, {0, 260}, {1040, 50}));
  mm.colourHint = hint;
  page->set_active(false);
}

}  // namespace hf::assets::menu
