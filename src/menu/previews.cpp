// The set-up page's fighter previews: the weapon label under each, the slot's accessory, the
// parts painted from the slot's colour string, the colour icons and the outline.
#include "core/colour_codes.h"
#include "core/game_manager.h"
#include "core/texts.h"
#include "menu/menu_manager.h"
#include "menu/menu_select.h"
#include "platform/engine/engine.h"
#include "platform/ui/graphics.h"

namespace hf {

namespace {
// The labels are drawn this many times their table size on the menu canvas.
constexpr float kLabelScale = 1.5f;
constexpr int kPartCopiesLeg = 7, kLegCopy = 11;  // part 11 takes part 7's colour

// A code without a colour paints white.
Color code_colour(char c) { return colour_of_code(c).value_or(Color{1, 1, 1}); }

void tint_all(GameObject* o, Color c) {
  if (!o) return;
  if (auto* im = o->get_component<UiImage>()) im->color = c;
  for (GameObject* ch : o->children()) tint_all(ch, c);
}
}  // namespace

// Sizes before kLabelScale: number 9 gives 17, drawn at 25.5, and an unlisted number gives 29,
// drawn at 43.5.
int weapon_label_size(int n) {
  switch (n) {
    case 9: return 17;
    case 18: case 25: return 20;
    case 32: return 21;
    case 8: case 16: return 23;
    case 10: case 31: case 36: return 24;
    case 29: case 30: return 25;
    case 23: return 28;
    default: return 29;
  }
}

// Returns the string itself, not a copy, so a caller can edit the slot's colours.
std::string& MenuManager::color_of(int slot) {
  switch (slot) {
    case 1: return color_2;
    case 2: return color_3;
    case 3: return color_4;
    default: return color_1;
  }
}

// Slots 0 and 2 share the blue label, 1 and 3 the red one. Another slot changes neither a label
// nor a stored weapon. A number without a name shows the unknown text but is still stored.
void MenuManager::SetWeapon(int Player1, int weaponNumber) {
  GameManager* gm = Gmanaj.get();
  UiText* label = Player1 == 0 || Player1 == 2 ? WeaponBlueText.get() : Player1 == 1 || Player1 == 3 ? WeaponRedText.get() : nullptr;
  if (label) {
    const bool named = weaponNumber >= 0 && weaponNumber < static_cast<int>(weaponName.size()) &&
                       !weaponName[static_cast<size_t>(weaponNumber)].empty();
    label->text = named ? weaponName[static_cast<size_t>(weaponNumber)] : strings::kTextUnknownWeapon;
    label->font_size = static_cast<float>(weapon_label_size(weaponNumber)) * kLabelScale;
  }
  if (gm && Player1 >= 0 && Player1 <= 3) gm->weapon(Player1) = weaponNumber;
  for (UiText* t : {WeaponBlueText.get(), WeaponRedText.get()})
    if (t) t->color = Color{1, 1, 1, 1};
  invoke("setRandButton", 0.03f, [this] { setRandButton(); });
}

void MenuManager::SetSkin(int Player1, int skinNumber) {
  if (GameManager* gm = Gmanaj.get(); gm && Player1 >= 0 && Player1 <= 3) gm->accessory(Player1) = skinNumber;
}

// Besides returning the opaque colour of a code, this moves the outline state when the slot has
// color_all set and ini is off: 'F' on a state other than 0 gives white and 2, anything else black
// and 1. InitImages calls it for each part in turn, so the last part painted decides the outline.
Color MenuManager::AssignALLColor(char skinNum, int joueur1) {
  Color c = code_colour(skinNum);
  MenuSelect* ms = menuSelect.get();
  if (!ini && ms && joueur1 >= 0 && joueur1 <= 3 && ms->color_all(joueur1)) {
    int& outline = outline_of(joueur1);
    GameObject* side_outline = (joueur1 % 2 == 0 ? outlineBleu : outlineRouge).get();
    if (skinNum == 'F' && outline != 0) {
      tint_all(side_outline, Color{1, 1, 1});
      outline = 2;
    } else {
      tint_all(side_outline, Color{0, 0, 0});
      outline = 1;
    }
  }
  c.a = 1;
  return c;
}

// Page 0 paints slots 0 and 1, another page slots 2 and 3, into the same two sets of images. The
// Only flags choose the columns and hold for one call: they go back to OnlyAll at the end, so a
// plain call paints both.
void MenuManager::InitImages() {
  auto paint = [this](std::vector<Ref<UiImage>>& parts, int slot) {
    const std::string& colours = color_of(slot);
    // The shorter of the string and the part list sets the end, so surplus codes or parts are left
    // alone.
    for (size_t i = 0; i < colours.size() && i < parts.size(); ++i)
      if (UiImage* im = parts[i].get()) im->color = AssignALLColor(colours[i], slot);
    // Must follow the loop, which gives part 7 its colour and may paint part 11 from its own code.
    if (parts.size() > kLegCopy && parts[kLegCopy] && parts[kPartCopiesLeg])
      parts[kLegCopy]->color = parts[kPartCopiesLeg]->color;
  };
  if (Page == 0) {
    if (OnlyRed || OnlyAll) paint(spritePerso2, 1);
    if (OnlyBlue || OnlyAll) paint(spritePerso1, 0);
  } else {
    if (OnlyGreen || OnlyAll) paint(spritePerso1, 2);
    if (OnlyPurple || OnlyAll) paint(spritePerso2, 3);
  }
  OnlyAll = true;
  OnlyBlue = OnlyRed = OnlyGreen = OnlyPurple = false;
}

void MenuManager::setcolorIcon(char col, int joueur1) {
  const Color c = code_colour(col);
  UiImage* full = nullptr;
  UiImage* keep_alpha = nullptr;
  if (joueur1 == 1 || joueur1 == 3) full = Icon2Button.get(), keep_alpha = Icon2Buttons.get();
  else if (joueur1 == 0 || joueur1 == 2) full = IconButton.get(), keep_alpha = IconButtons.get();
  else return;
  if (full) full->color = c;
  // This icon keeps the alpha it had.
  if (keep_alpha) keep_alpha->color = Color{c.r, c.g, c.b, keep_alpha->color.a};
}

// State 0 hides the outline, 1 shows it black and 2 white; another value leaves it as it is.
void MenuManager::Outlined(int Player1) {
  if (Player1 < 0 || Player1 > 3) return;
  GameObject* o = (Player1 % 2 == 0 ? outlineBleu : outlineRouge).get();
  if (!o) return;
  switch (outline_of(Player1)) {
    case 0: o->set_active(false); break;
    case 1: o->set_active(true), tint_all(o, Color{0, 0, 0}); break;
    case 2: o->set_active(true), tint_all(o, Color{1, 1, 1}); break;
    default: break;
  }
}

void MenuManager::SetOutline(int Player1) {
  if (Player1 < 0 || Player1 > 3) return;
  const int side = Player1 % 2;
  const int value = outline_of(Player1);
  if (GameObject* o = (side == 0 ? outlineBleu : outlineRouge).get()) o->set_active(value != 0);
  // A value outside 0 to 2 is named as 1, which keeps the index within the table.
  if (UiText* t = outlineLabel[static_cast<size_t>(side)].get())
    t->text = strings::kTextOutlineNames[value >= 0 && value <= 2 ? value : 1];
}

void MenuManager::SetAllColor(int slot) {
  MenuSelect* ms = menuSelect.get();
  if (!ms || slot < 0 || slot > 3) return;
  const bool all = ms->color_all(slot);
  // The buttons fade to half while color_all is on, and only then is the outline image a raycast
  // target.
  for (auto& b : slot % 2 == 0 ? AllColorButton1 : AllColorButton2)
    if (UiImage* im = b.get()) im->color.a = all ? 0.5f : 1;
  if (GameObject* o = (slot % 2 == 0 ? outlineBleu : outlineRouge).get())
    if (auto* im = o->get_component<UiImage>()) im->raycast_target = all;
}

void MenuManager::repaint(int side) {
  const int slot = column_slot(side);
  // OnlyAll must be off first, or InitImages would paint both columns. Side 1 on page 0 sets
  // OnlyRed, which paints slot 1 alone.
  OnlyAll = false;
  (side == 0 ? (Page == 0 ? OnlyBlue : OnlyGreen) : (Page == 0 ? OnlyRed : OnlyPurple)) = true;
  InitImages();
  if (MenuSelect* ms = menuSelect.get()) {
    const std::string& b = ms->brush(slot);
    setcolorIcon(b.empty() ? '-' : b[0], slot);
  }
}

// The order matters: repaint can change the outline state through AssignALLColor, and Outlined
// then draws the new one.
void MenuManager::refresh_preview(int side) {
  GameManager* gm = Gmanaj.get();
  if (!gm) return;
  const int slot = column_slot(side);
  SetWeapon(slot, gm->weapon(slot));
  repaint(side);
  Outlined(slot);
  SetAllColor(slot);
  if (MenuSelect* ms = menuSelect.get()) {
    ms->InstanteWeapon(slot);
    ms->InstanteSkin(slot);
  }
}

}  // namespace hf
