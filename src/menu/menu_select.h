// The customisation screen of the set-up page: the item page of a slot column lists colours,
// weapons or accessories; a tap on a cell paints, chooses or buys, and a tap on a part of the
// column's preview fighter paints that part with the column's brush. The item cells carry
// ItemInfo; the preview's parts carry memb.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace hf {

class MenuManager;
class MenuSelect;
struct UiImage;

// A part of a preview fighter: its position in the colour string.
struct memb : Behaviour<memb> {
  int num = 0;
};

// What an item page lists.
enum SelectionKind { kSelectColours = 0, kSelectWeapons = 1, kSelectAccessories = 2 };

// One cell of the item page.
class ItemInfo : public Behaviour<ItemInfo> {
 public:
  static constexpr Color kCellBlue{101 / 255.0f, 177 / 255.0f, 253 / 255.0f, 1};
  static constexpr Color kNoCodeBlue{0.4f, 0.7f, 1, 1};

  int num = 0;         // weapon or accessory number
  char chara = '-';    // colour code on a colour page
  Ref<MenuSelect> ms;
  Ref<UiImage> im;
  bool add = false;    // used only on weapon and accessory pages
  bool player1 = false;

  void awake() override;
  void on_enable() override;
  void SetOriginalColor();
  void SetSameColor();
};

class MenuSelect : public Behaviour<MenuSelect> {
 public:
  // Squared distances (canvas units) a touched object may move before the touch selects
  // nothing: it scrolled the page instead.
  static constexpr float kCellDragLimit = 0.2f;
  static constexpr float kRightPartDragLimit = 0.1f, kLeftPartDragLimit = 0.2f;

  Ref<MenuManager> menuManag;
  int SelectionType = kSelectWeapons, SelectionType1 = kSelectWeapons;  // right, left
  bool COLOR_ALL_1 = false, COLOR_ALL_2 = false, COLOR_ALL_3 = false, COLOR_ALL_4 = false;
  std::string col_1 = "2", col_2 = "A", col_3 = "7", col_4 = "C";  // brush codes
  Ref<GameObject> playerParent_1, playerParent_2;
  Vec2 pos1, pos2;
  Ref<GameObject> Items, Items1;            // right and left page (may be one object)
  Ref<GameObject> perso1, perso2;           // left and right preview fighters
  Ref<GameObject> tete1, tete2, corps1, corps2;

  void start() override;
  void update() override;
  void inst();

  bool& color_all(int slot);
  std::string& brush(int slot);
  int page_type(int side) const { return side == 0 ? SelectionType1 : SelectionType; }

  void touchBegan(Vec2 screen);
  void touchEnded(Vec2 screen);
  // A colour, weapon or accessory cell of the page serving side 0 (left) or 1 (right).
  void choose_cell(int side, ItemInfo& cell);
  void annuler(int side);
  void annulerGauche() { annuler(0); }
  void annulerDroite() { annuler(1); }

  // The previews of slot s (0-3) rebuilt from the game state.
  void InstanteSkin(int slot);
  void InstanteWeapon(int slot);

 private:
  void close_page(int side);
  void paint_part(int side, GameObject* part);
};

// The weapon and accessory pictures of a preview, placed on the preview's body and head.
struct PicturePlacement {
  float x = 2.63f, y = -1.98f, size = 2.1f, angle = 0;  // body units and degrees
};
// The placement of weapon n's picture; false for a number without a row.
bool weapon_placement(int n, PicturePlacement& first);
// The mirrored second copy of the weapons shown as a pair.
bool weapon_pair(int n, PicturePlacement& second);

// Font size of weapon n's label under the preview.
int weapon_label_size(int n);

}  // namespace hf
