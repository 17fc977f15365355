// The set-up page: two slot columns (type, team, weapon, outline), the map row in the middle,
// the options, the page switch, the tournament stage, the mini-game lock and Go.
#include "assets/menu/menu_parts.h"
#include "core/names.h"
#include "core/texts.h"
#include "menu/menu_manager.h"
#include "platform/engine/engine.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/graphics.h"

namespace hf::assets::menu {

namespace {
constexpr Vec2 kColumnSize{520, 780};
constexpr float kColumnX = 310;  // column centre from its screen edge
constexpr float kColumnY = -10;

void build_column(GameObject* page, MenuManager& mm, int side) {
  Ref<MenuManager> m(&mm);
  const bool left = side == 0;
  const size_t s = static_cast<size_t>(side);
  GameObject* col = ui::make_panel(page, left ? "ColumnLeft" : "ColumnRight",
                                   at({left ? 0.0f : 1.0f, 0.5f}, {left ? kColumnX : -kColumnX, kColumnY}, kColumnSize),
                                   kPanelColour);
  mm.columns[s] = col;
  UiText* title = label(col, "Title", strings::kTextSlotPrefix + std::to_string(side + 1), at({0.5f, 0.5f}, {0, 330}, {480, 80}), 56);
  (left ? mm.textGauche : mm.textDroite) = title;
  GameObject* dd = ui::make_dropdown(col, left ? "DropDownGauche" : "DropDownDroite", mm.playerOption,
                                     at({0.5f, 0.5f}, {0, 240}, {420, 80}));
  mm.Dropdowns[s] = dd->get_component<UiDropdown>();
  GameObject* teams = group(col, left ? "TeamOptionGauche" : "TeamOptionDroite", at({0.5f, 0.5f}, {0, 120}, {480, 110}));
  (left ? mm.TeamOptionGauche : mm.TeamOptionDroite) = teams;
  label(teams, "Caption", strings::kTextTeam, at({0.5f, 1}, {0, -8}, {300, 32}), 26);
  for (int t = 0; t < 4; ++t) {
    GameObject* b = button(teams, "Team" + std::to_string(t), "", at({0.5f, 0.5f}, {(static_cast<float>(t) - 1.5f) * 110, -16}, {90, 70}),
                           [m, left, t] {
                             if (!m) return;
                             if (left) m->setTeamButtonGauche(t);
                             else m->setTeamButtonDroite(t);
                           });
    auto* img = b->get_component<UiImage>();
    img->color = kTeamColours[t];
    GameObject* tick = ui::make_image(b, "Tick", at({0.5f, 0.5f}, {0, 0}, {30, 30}), Color::black(), SpriteShape::Circle);
    tick->get_component<UiImage>()->raycast_target = false;
    (left ? mm.imageTeamGauche : mm.imageTeamDroite)[static_cast<size_t>(t)] = img;
    (left ? mm.TeamToggleGauche : mm.TeamToggleDroite)[static_cast<size_t>(t)] = tick;
  }
  mm.textsNone[s * 2] = label(col, "NoneText", strings::kTextBlank, at({0.5f, 0.5f}, {0, -80}, {480, 80}), 48,
                              Color{0.7f, 0.7f, 0.75f, 1});
  mm.textsNone[s * 2 + 1] = label(col, "NoneText2", strings::kTextBlank, at({0.5f, 0.5f}, {0, -160}, {480, 60}), 30,
                                  Color{0.7f, 0.7f, 0.75f, 1});
  GameObject* sel = group(col, left ? "PLayer1Selection" : "PLayer2Selection", at({0.5f, 0.5f}, {0, -120}, {480, 400}));
  (left ? mm.PLayer1Selection : mm.PLayer2Selection) = sel;
  GameObject* weapon = sprite_switch(sel, left ? strings::kMenuWeaponLeft : strings::kMenuWeaponRight,
                                     at({0.5f, 0.5f}, {0, 90}, {460, 110}), Color{0.95f, 0.6f, 0.15f, 1});
  mm.WeaponButton[s] = weapon;
  mm.weaponLabel[s] = label(weapon, "Label", "", UiRect::stretch(8), 40);
  GameObject* outline = sprite_switch(sel, left ? strings::kMenuOutlineLeft : strings::kMenuOutlineRight,
                                      at({0.5f, 0.5f}, {0, -50}, {460, 90}));
  mm.OutlineButton[s] = outline;
  mm.outlineLabel[s] = label(outline, "Label", "", UiRect::stretch(8), 34);
}

void build_options(GameObject* page, MenuManager& mm) {
  Ref<MenuManager> m(&mm);
  auto two_state = [&](const char* name, Vec2 pos, const char* off, const char* on, std::array<Ref<GameObject>, 2>& states) {
    GameObject* sw = sprite_switch(page, name, at({0.5f, 0.5f}, pos, {560, 60}));
    states[0] = label(sw, "Off", off, UiRect::stretch(4), 30)->game_object();
    states[1] = label(sw, "On", on, UiRect::stretch(4), 30, kGoldColour)->game_object();
    states[1]->set_active(false);
    return sw;
  };
  mm.RandSameButton = two_state(strings::kMenuRandomSame, {0, -205}, strings::kTextSameRandomOff,
                                strings::kTextSameRandomOn, mm.RandSameAffichage);
  mm.LeftUserButton = two_state(strings::kMenuLeftUser, {0, -275}, strings::kTextLeftSticksOff,
                                strings::kTextLeftSticksOn, mm.LeftUserAffichage);
  GameObject* sw = button(page, "SwitchStick", "", at({0.5f, 1}, {0, -70}, {460, 80}), [m] {
    if (m) m->SwitchPlayer();
  });
  mm.SwitckStick = sw;
  mm.IconSwitch[0] = label(sw, "Page0", strings::kTextPagePlayers12, UiRect::stretch(4), 34, Color::black())->game_object();
  mm.IconSwitch[1] = label(sw, "Page1", strings::kTextPagePlayers34, UiRect::stretch(4), 34, Color::black())->game_object();
  sw->set_active(false);

  GameObject* tour = ui::make_panel(page, "TourButton", at({0.5f, 0.5f}, {0, -110}, {560, 90}), kPanelColour);
  mm.tourBtn = tour;
  mm.tourArrow[0] = button(tour, "TourPrevious", "<", at({0, 0.5f}, {50, 0}, {80, 70}), [m] {
    if (m) m->tourChange(-1);
  });
  mm.tourArrow[1] = button(tour, "TourNext", ">", at({1, 0.5f}, {-50, 0}, {80, 70}), [m] {
    if (m) m->tourChange(1);
  });
  mm.tourTxt = label(tour, "TourText", strings::kTextStagePrefix, at({0.5f, 0.5f}, {0, 0}, {360, 80}), 44, kGoldColour);
  tour->set_active(false);
}
}  // namespace

void build_setup_page(GameObject* canvas, MenuManager& mm) {
  Ref<MenuManager> m(&mm);
  GameObject* page = group(canvas, "ScreenMapSelect", UiRect::stretch());
  mm.screenMapSelect = page;
  build_column(page, mm, 0);
  build_column(page, mm, 1);
  build_map_row(page, mm);
  build_options(page, mm);
  GameObject* glow = ui::make_image(page, "GoGlow", at({0.5f, 0.5f}, {0, -400}, {300, 150}), Color{1, 0.9f, 0.4f, 0.35f},
                                    SpriteShape::Circle);
  glow->get_component<UiImage>()->raycast_target = false;
  mm.goTranzImage = glow;
  GameObject* go = button(page, "Go", strings::kTextPlay, at({0.5f, 0.5f}, {0, -400}, {360, 120}), [m] {
    if (m) m->Go();
  });
  mm.boutonGo = go;
  mm.home = button(page, "Home", strings::kTextHome, at({0, 1}, {140, -60}, {240, 90}), [m] {
    if (m) m->homeButton();
  });
  mm.Parameter = button(page, "Parameter", strings::kTextRules, at({0, 1}, {410, -60}, {240, 90}), [m] {
    if (m) m->Param();
  });
  GameObject* lock = ui::make_panel(page, "MiniGameLock", at({0.5f, 0.5f}, {0, -40}, {700, 940}), kLockColour);
  mm.MiniGameLock = lock;
  label(lock, "Text", strings::kTextMiniGameLocked, at({0.5f, 0.5f}, {0, 120}, {640, 90}), 56, kGoldColour);
  button(lock, "BuyMiniGames", strings::kTextBuyMiniGames, at({0.5f, 0.5f}, {0, -20}, {520, 110}), [m] {
    if (m) m->buyMiniGames();
  });
  button(lock, "MiniGamesAdvert", strings::kTextMiniGamesAdvert, at({0.5f, 0.5f}, {0, -160}, {520, 110}), [m] {
    if (m) m->showVideoOtherOption(-4);
  });
  lock->set_active(false);
  page->set_active(false);
}

}  // namespace hf::assets::menu
