// The main page: the title and one button per mode, the gated ones under their lock.
#include "assets/menu/menu_parts.h"
#include "core/texts.h"
#include "menu/makeview.h"
#include "core/names.h"
#include "menu/menu_manager.h"
#include "platform/engine/engine.h"
#include "platform/ui/builders.h"
#include "platform/ui/graphics.h"

namespace hf::assets::menu {

namespace {
constexpr Vec2 kModeButton{400, 150};
constexpr float kColumnStep = 440, kRowStep = 190;

// Where mode button k of the grid (two rows of four; four rows of two in a portrait window)
// sits, from the centre of the screen.
Vec2 grid(int k) { return {(static_cast<float>(k % 4) - 1.5f) * kColumnStep, -static_cast<float>(k / 4) * kRowStep}; }
Vec2 tall_grid(int k) { return {(static_cast<float>(k % 2) - 0.5f) * kColumnStep, 250 - static_cast<float>(k / 2) * kRowStep}; }
UiRect mode_rect(int k) {
  return at({0.5f, 0.5f}, grid(k) + Vec2{0, 40}, kModeButton).set_portrait(at({0.5f, 0.5f}, tall_grid(k), kModeButton));
}
}  // namespace

void build_main_page(GameObject* canvas, MenuManager& mm) {
  Ref<MenuManager> m(&mm);
  GameObject* page = group(canvas, "MainPage", UiRect::stretch());
  mm.MainPage.push_back(page);
  label(page, "Title", strings::kTextGameTitle,
        at({0.5f, 1}, {0, -200}, {1400, 200}).set_portrait(at({0.5f, 1}, {0, -330}, {1040, 200})), 150, kGoldColour)
      ->game_object()
      ->add_component<makeview>()
      ->grow = true;
  using Fn = void (MenuManager::*)(int);
  const Fn modes[7] = {&MenuManager::Player1Button, &MenuManager::Player2Button, &MenuManager::Player3Button,
                       &MenuManager::Player4Button, &MenuManager::SurvivalButton, &MenuManager::miniGames,
                       &MenuManager::boggle};
  GameObject* buttons[7] = {};
  for (int k = 0; k < 7; ++k) {
    const Fn fn = modes[k];
    buttons[k] = button(page, std::string("Mode") + std::to_string(k + 1), strings::kTextModeNames[k], mode_rect(k),
                        [m, fn] {
                          if (m) (m.get()->*fn)(0);
                        });
  }
  const std::string level5 = std::string(strings::kTextLockLevelPrefix) + "5";
  const std::string level10 = std::string(strings::kTextLockLevelPrefix) + "10";
  // Below level 5 the three-slot button sits under its lock and the four-slot one is replaced
  // by a shade; the tournament waits for level 10.
  mm.LocksLevel[0] = lock_cover(page, "Lock3Players", mode_rect(2), level5);
  mm.player4But = buttons[3];
  buttons[3]->set_active(false);
  mm.player34shade = lock_cover(page, "Shade4Players", mode_rect(3), level5);
  label(mm.player34shade.get(), "Mode", strings::kTextModeNames[3], UiRect::stretch(), 40, Color{0.6f, 0.6f, 0.65f, 1});
  mm.LocksLevel[3] = lock_cover(page, "LockTournament", mode_rect(6), level10);
  // The map editor's way in (scene 2).
  button(page, strings::kMenuEditor, strings::kTextEditor, mode_rect(7), [m] {
    if (m) m->editorButton();
  });
  mm.editorReady = true;
}

}  // namespace hf::assets::menu
