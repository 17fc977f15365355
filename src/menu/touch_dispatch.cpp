// The set-up page's sprite controls: released touches are dispatched by the name of the object
// under the finger, with a 0.2 s lock-out after each handled one.
#include "core/game_manager.h"
#include "core/game_modes.h"
#include "core/names.h"
#include "core/texts.h"
#include "menu/menu_manager.h"
#include "menu/menu_select.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/ui_system.h"

namespace hf {

namespace {
constexpr float kLockOutSeconds = 0.2f;
}

void MenuManager::activate() { act = true; }

// Only update reads act, so the lock-out stops new touches from being dispatched but not a direct
// call of TouchButton.
void MenuManager::disarm() {
  act = false;
  invoke("activate", kLockOutSeconds, [this] { activate(); });
}

// Touches that end during the lock-out are dropped, not queued. Fingers lifted in the same frame
// are all dispatched, since the lock-out starts after the loop, and it starts even if none of them
// hit a control.
void MenuManager::update() {
  if (!act) return;
  bool any = false;
  for (int i = 0; i < Input::touch_count(); ++i) {
    const Touch t = Input::touch(i);
    if (t.phase != TouchPhase::Ended) continue;
    any = true;
    TouchButton(t.position);
  }
  if (any) disarm();
}

void MenuManager::TouchButton(Vec2 screen) {
  GameObject* hit = ui::widget_at(screen);
  if (!hit) return;
  const std::string& name = hit->name();
  GameManager* gm = Gmanaj.get();
  if (!gm) return;
  namespace n = strings;
  // Side is the column on the screen, 0 for left and 1 for right, while slot is what column_slot
  // makes of it. Pages are opened by side; colours and outlines are changed by slot, so the two
  // must not be mixed up.
  for (int side = 1; side >= 0; --side) {
    const bool left = side == 0;
    const int slot = column_slot(side);
    // The weapon page stays shut in football mode.
    if (name == (left ? n::kMenuWeaponLeft : n::kMenuWeaponRight) && gm->Mode != modes::kFootball)
      open_item_page(side, kSelectWeapons);
    // Both colour controls open the same page; the color_all flag of the slot, set here and
    // cleared by the other control, tells them apart.
    if (name == (left ? n::kMenuColourAllLeft : n::kMenuColourAllRight)) {
      if (MenuSelect* ms = menuSelect.get()) ms->color_all(slot) = true;
      SetAllColor(slot);
      open_item_page(side, kSelectColours);
    }
    if (name == (left ? n::kMenuSkinLeft : n::kMenuSkinRight)) open_item_page(side, kSelectAccessories);
    if (name == (left ? n::kMenuColourLeft : n::kMenuColourRight)) {
      if (MenuSelect* ms = menuSelect.get()) ms->color_all(slot) = false;
      open_item_page(side, kSelectColours);
      SetAllColor(slot);
    }
  }
  if (name == n::kMenuHeart) {
    disarm();
    play(clickSound1);
    BarreDeVie = !BarreDeVie;
    SetHealthBar(BarreDeVie);
  }
  if (name == n::kMenuLinkBadges[0]) open_link_with_sound(n::kLinkYoutube);
  if (name == n::kMenuLinkBadges[1]) open_link_with_sound(n::kLinkTwitter);
  if (name == n::kMenuLinkBadges[2]) open_link_with_sound(n::kLinkInstagram);
  for (int side = 0; side < 2; ++side) {
    if (name != (side == 0 ? n::kMenuOutlineLeft : n::kMenuOutlineRight)) continue;
    // Ignored while the column's type list is open over it.
    if (UiDropdown* d = Dropdowns[static_cast<size_t>(side)].get(); d && d->is_expanded()) continue;
    play(clickSound1);
    // A reference, so that the toggle changes the menu's own field before SetOutline is called.
    // Any value other than 0 turns into 0.
    int& o = outline_of(column_slot(side));
    o = o == 0 ? 1 : 0;
    SetOutline(column_slot(side));
    play(ButtonPress6);
  }
  if (name == n::kMenuRandomSame) {
    play(clickSound1);
    // The flag lives in the game manager, so it is flipped there first and the new value is then
    // handed to the menu.
    gm->RandomSameWeapon = !gm->RandomSameWeapon;
    SetRandomSameWeapon(gm->RandomSameWeapon);
    play(ButtonPress6);
  }
  if (name == n::kMenuLeftUser) {
    play(clickSound1);
    LeftUser = !LeftUser;
    SetLeftOption(LeftUser);
    play(ButtonPress6);
  }
  if (name == n::kMenuLinkBadges[3]) open_link_with_sound(n::kLinkTiktok);
}

// Returns the field itself for the caller to write to. Any slot outside 0 to 2, negative ones
// included, gets outline4.
int& MenuManager::outline_of(int slot) {
  switch (slot) {
    case 0: return outline1;
    case 1: return outline2;
    case 2: return outline3;
    default: return outline4;
  }
}

}  // namespace hf
