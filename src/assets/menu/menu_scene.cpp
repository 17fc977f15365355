/*
 * Assembles the whole menu scene in one pass: camera, lasting managers, canvas, controllers,
 * sounds, pages and finally the full-screen covers. MenuManager is the hub: page builders receive
 * it and store in it references to what they create, and the listeners they attach call back into
 * it. The controllers are therefore created and linked before the first page is built. Prices and
 * level limits are computed here too and handed to Unlockables as plain arrays.
 */
#include "assets/menu/menu_scene.h"

#include "assets/accessories.h"
#include "assets/menu/menu_parts.h"
#include "assets/sounds/clips.h"
#include "assets/weapon_table.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "core/texts.h"
#include "menu/menu_manager.h"
#include "menu/menu_select.h"
#include "platform/ui/canvas.h"
#include "menu/unlockables.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/builders.h"
#include "platform/ui/graphics.h"
#include "services/ad_manager.h"

namespace hf::assets {

namespace {
// Weapons 1 to 8 come free; the others cost more the further down the list they are, and the
// last ones also wait for a level.
constexpr int kFreeWeapons = 8;
// The step is shared by weapons and accessories, so changing it moves both price lists.
constexpr int kFirstPrice = 150, kPriceStep = 25;
// A zero-based index, so the first weapon with a level limit is number 17.
constexpr int kFirstLevelWeapon = 16;  // record index from which a level is needed
// Accessories 1 (none) to 6 come free, the others at a price.
constexpr int kFreeAccessories = 6;
constexpr int kFirstAccessoryPrice = 100;

const Color kMenuBackground{0.13f, 0.16f, 0.27f, 1};

// Fills arrays indexed from 0, where item n is at n - 1. The first paid weapon, index 8, costs 150
// and the next 175; the first paid accessory, index 6, costs 100 and the next 125.
void configure_unlocks(Unlockables& u) {
  u.numWeapon = kWeaponCount;
  // The zero-based index of the last free weapon, 7 for eight free ones, and not their count. The
  // accessory value below follows the same rule and gives 5.
  u.unlockedWeapon = kFreeWeapons - 1;
  u.numSkin = kAccessoryCount;
  u.unlockedSkin = kFreeAccessories - 1;
  u.priceSkin.assign(kAccessoryCount, 0);
  for (int i = kFreeAccessories; i < kAccessoryCount; ++i)
    u.priceSkin[static_cast<size_t>(i)] = kFirstAccessoryPrice + kPriceStep * (i - kFreeAccessories);
  // Zero is written to every entry first, so the free weapons, which the loop skips, end up with
  // no price and no level.
  u.priceWeapon.assign(kWeaponCount, 0);
  u.lvWeapon.assign(kWeaponCount, 0);
  for (int i = kFreeWeapons; i < kWeaponCount; ++i) {
    u.priceWeapon[static_cast<size_t>(i)] = kFirstPrice + kPriceStep * (i - kFreeWeapons);
    // Integer division makes the level rise by one every four weapons: indices 16 to 19 give (16 -
    // 8) / 4 = 2, and index 20 gives 3. The count runs from the first paid weapon, which is why
    // the first limit is 2 and not 0.
    if (i >= kFirstLevelWeapon) u.lvWeapon[static_cast<size_t>(i)] = (i - kFreeWeapons) / 4;
  }
}

// Hangs the bar in the top right corner: centred 260 from the edge and 480 wide, it ends 20 units
// inside. The zeros are placeholders; the gold and level texts are appended to lists in
// MenuManager, through which they can be updated.
void build_status_bar(GameObject* canvas, MenuManager& mm) {
  using namespace menu;
  GameObject* bar = ui::make_panel(canvas, "StatusBar", at({1, 1}, {-260, -55}, {480, 80}), kPanelColour);
  label(bar, "GoldLabel", strings::kTextGoldLabel, at({0, 0.5f}, {60, 0}, {110, 60}), 30, kGoldColour);
  mm.CoinAff.push_back(label(bar, "Gold", "0", at({0, 0.5f}, {175, 0}, {120, 60}), 40, kGoldColour));
  label(bar, "LevelLabel", strings::kTextLevelLabel, at({1, 0.5f}, {-150, 12}, {110, 40}), 28);
  mm.LevelAff.push_back(label(bar, "Level", "0", at({1, 0.5f}, {-50, 12}, {80, 44}), 40));
  GameObject* back = ui::make_image(bar, "LevelBarBack", at({1, 0.5f}, {-105, -22}, {190, 12}), Color{0.2f, 0.2f, 0.3f, 1});
  back->get_component<UiImage>()->raycast_target = false;
  // The fill starts as wide as its background, so it looks full until the stored LevelBar image is
  // changed.
  GameObject* fill = ui::make_image(back, "LevelBar", UiRect::stretch(), Color{0.45f, 0.85f, 1, 1});
  fill->get_component<UiImage>()->raycast_target = false;
  mm.LevelBar = fill->get_component<UiImage>();
}

// Makes a full-screen sheet that starts hidden. It does not catch taps even when shown, so it
// cannot be relied on to block the controls beneath it.
GameObject* cover(GameObject* canvas, const char* name, Color c) {
  GameObject* o = ui::make_image(canvas, name, UiRect::stretch(), c);
  o->get_component<UiImage>()->raycast_target = false;
  o->set_active(false);
  return o;
}
}  // namespace

void build_menu_scene() {
  Engine& e = engine();
  GameObject* cam = e.create_object(strings::kCameraObject);
  cam->set_tag("MainCamera");
  cam->transform().set_position(Vec3{0, 0, -10});
  cam->add_component<Camera>()->background = kMenuBackground;
  // Created only if none exists yet, so that coming back to the menu keeps the game state already
  // in place instead of adding a second one.
  if (!GameManager::get()) e.create_object(strings::kGameStateObject)->add_component<GameManager>();
  // The advert manager of the process (a later copy gives way to the first).
  e.create_object(strings::kAdManagerObject)->add_component<AdManager>();

  GameObject* canvas = ui::make_canvas("MenuCanvas", 0);
  // On a phone held upright the menu lays itself out in the tall window.
  canvas->get_component<Canvas>()->fill_window = true;
  ui::make_image(canvas, "Backdrop", UiRect::stretch(), kMenuBackground)->get_component<UiImage>()->raycast_target = false;
  auto* mm = canvas->add_component<MenuManager>();
  auto* select = canvas->add_component<MenuSelect>();
  select->menuManag = mm;
  // Has to be set before the pages are built: build_weapon_page reads menuSelect at once, writes
  // to it and stores the pointer in every cell's record. With a null reference it would fail
  // there.
  mm->menuSelect = select;
  auto* unlocks = canvas->add_component<Unlockables>();
  configure_unlocks(*unlocks);
  unlocks->menuManag = mm;
  mm->unlocks = unlocks;
  for (const char* o : strings::kTextPlayerOptions) mm->playerOption.emplace_back(o);
  for (const char* o : strings::kTextCpuOptions) mm->cpuOption.emplace_back(o);
  GameObject* audio = e.create_object("MenuAudio");
  mm->source = audio->add_component<AudioSource>();
  mm->source->clip = clip(ClipRole::MusicMenu);
  mm->source->loop = true;
  mm->soundEffect = audio->add_component<AudioSource>();
  // Five sound slots share the one button clip; giving one of them its own sound means taking it
  // out of this chain.
  mm->ButtonPress1 = mm->ButtonPress3 = mm->ButtonPress6 = mm->ButtonPress7 = mm->clickSound1 = clip(ClipRole::Button);
  mm->wrongSound = clip(ClipRole::Failure);
  mm->Coin = clip(ClipRole::Coin);

  menu::build_main_page(canvas, *mm);
  menu::build_setup_page(canvas, *mm);
  build_status_bar(canvas, *mm);
  menu::build_weapon_page(canvas, *mm);
  menu::build_rules_page(canvas, *mm);
  menu::build_shop_page(canvas, *mm);
  menu::build_service_objects(canvas, *mm);
  // The badges are attached to the set-up page, so this has to come after the call that builds
  // that page.
  menu::build_link_badges(mm->screenMapSelect.get());
  menu::build_settings_panels(canvas, *mm);
  // The three covers differ in strength: a light tint at 0.15, a heavy shade at 0.85 and full
  // black.
  mm->Transition = cover(canvas, "Transition", Color{0, 0, 0, 0.15f});
  mm->blackCubeImage = cover(canvas, "BlackCube", Color{0, 0, 0, 0.85f});
  mm->TransitionScene = cover(canvas, "TransitionScene", Color{0, 0, 0, 1});
}

}  // namespace hf::assets
