// The set-up page: two slot columns (type, team, weapon, outline), the map row in the middle,
// the options, the page switch, the tournament stage, the mini-game lock and Go.
#include "assets/menu/menu_parts.h"
#include "core/names.h"
#include "core/texts.h"
#include "menu/char_manip.h"
#include "menu/menu_manager.h"
#include "menu/menu_select.h"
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
constexpr float kTallColumnX = 272, kTallColumnY = 330;
// Below the columns in a portrait window, the options and Go move down by this much.
constexpr float kTallShift = -435;

// Places a control from the page's centre in both window shapes. Only the height differs: Go at y
// = -400 goes to -835 in a portrait window.
UiRect centred(Vec2 pos, Vec2 size) {
  return at({0.5f, 0.5f}, pos, size).set_portrait(at({0.5f, 0.5f}, pos + Vec2{0, kTallShift}, size));
}

// The preview fighter: one image per part of the colour string (canvas units, feet at
// y = -160), a dark copy of each behind them for the outline, and the body and head that
// carry the weapon and accessory pictures.
struct PreviewPart {
  Vec2 at, size;
  float angle;
  SpriteShape shape;
};
// The order is a contract: the index of an entry becomes the number in its memb component and its
// place in spritePerso1 or spritePerso2. Entries 0 and 2 also place the HeadTop and Body holders,
// so changing those rows moves the holders as well.
constexpr PreviewPart kPreviewParts[12] = {
    {{0, 135}, {64, 64}, 0, SpriteShape::Circle},       // head
    {{0, 78}, {42, 73}, 0, SpriteShape::RoundedBox},    // upper torso
    {{0, 16}, {42, 70}, 0, SpriteShape::RoundedBox},    // lower torso
    {{-34, 76}, {21, 62}, -22, SpriteShape::RoundedBox},  // left arm
    {{-50, 24}, {20, 59}, -10, SpriteShape::RoundedBox},  // left hand
    {{34, 76}, {21, 62}, 22, SpriteShape::RoundedBox},    // right arm
    {{50, 24}, {20, 59}, 10, SpriteShape::RoundedBox},    // right hand
    {{-16, -51}, {25, 73}, -8, SpriteShape::RoundedBox},  // left leg
    {{-24, -121}, {22, 73}, -4, SpriteShape::RoundedBox}, // left foot
    {{16, -51}, {25, 73}, 8, SpriteShape::RoundedBox},    // right leg
    {{24, -121}, {22, 73}, 4, SpriteShape::RoundedBox},   // right foot
    {{-19, -88}, {24, 24}, 0, SpriteShape::Circle},     // left knee: the left leg's colour
};
// Added to the whole width and height, so 4 units show on each side of a part.
constexpr float kOutlineRim = 8;

// Builds one part, either at its own size (grow 0) or enlarged for the outline. Half the width is
// used as corner radius, which rounds the narrow ends fully: a left arm 21 wide gets 10.5, its rim
// copy 29 wide gets 14.5.
GameObject* preview_image(GameObject* parent, const std::string& name, const PreviewPart& p, float grow, Color c) {
  GameObject* o = ui::make_image(parent, name, at({0.5f, 0.5f}, p.at, p.size + Vec2{grow, grow}), c, p.shape);
  o->transform().set_local_rotation(p.angle);
  if (p.shape == SpriteShape::RoundedBox) o->get_component<UiImage>()->corner_radius = (p.size.x + grow) / 2;
  return o;
}

// Needs mm.menuSelect to be set already, since its body, head and figure fields are filled in
// here. Side 0 is the left slot, any other value the right one.
void build_preview(GameObject* sel, MenuManager& mm, int side) {
  const bool left = side == 0;
  GameObject* fig = group(sel, left ? strings::kMenuPreviewLeft : strings::kMenuPreviewRight,
                          at({0.5f, 0.5f}, {-120, 10}, {200, 340}));
  // Made before the coloured parts so that it is drawn behind them; hiding this one group hides
  // the whole outline.
  GameObject* outline = group(fig, "Outline", UiRect::stretch());
  for (const PreviewPart& p : kPreviewParts)
    preview_image(outline, "Rim", p, kOutlineRim, Color::black())->get_component<UiImage>()->raycast_target = false;
  (left ? mm.outlineBleu : mm.outlineRouge) = outline;
  // Parts are appended, so building the same side twice for one menu would leave 24 entries and
  // break the match between list position and part number.
  auto& parts = left ? mm.spritePerso1 : mm.spritePerso2;
  for (int k = 0; k < 12; ++k) {
    GameObject* o = preview_image(fig, "Part" + std::to_string(k), kPreviewParts[k], 0, Color::white());
    o->set_tag(strings::kTagBodyPart);
    o->add_component<memb>()->num = k;
    parts.push_back(o->get_component<UiImage>());
  }
  MenuSelect* ms = mm.menuSelect.get();
  // Empty holders, centred on the lower torso at (0, 16) and on the head at (0, 135). They come
  // after the parts, so what is hung on them is drawn over the figure.
  GameObject* body = group(fig, "Body", at({0.5f, 0.5f}, kPreviewParts[2].at, {10, 10}));
  GameObject* head = group(fig, "HeadTop", at({0.5f, 0.5f}, kPreviewParts[0].at, {10, 10}));
  (left ? ms->corps1 : ms->corps2) = body;
  (left ? ms->tete1 : ms->tete2) = head;
  (left ? ms->perso1 : ms->perso2) = fig;
}

// Side has to be 0 or 1: it indexes the menu's per-side arrays (columns, dropdowns, weapon and
// outline buttons) as well as choosing between the left and right members.
void build_column(GameObject* page, MenuManager& mm, int side) {
  Ref<MenuManager> m(&mm);
  const bool left = side == 0;
  const size_t s = static_cast<size_t>(side);
  const Vec2 anchor{left ? 0.0f : 1.0f, 0.5f};
  // Side by side at the screen's edges; in a portrait window side by side in the upper half.
  const UiRect place = at(anchor, {left ? kColumnX : -kColumnX, kColumnY}, kColumnSize)
                           .set_portrait(at(anchor, {left ? kTallColumnX : -kTallColumnX, kTallColumnY}, kColumnSize));
  GameObject* col = ui::make_panel(page, left ? "ColumnLeft" : "ColumnRight", place, kPanelColour);
  mm.columns[s] = col;
  UiText* title = label(col, "Title", strings::kTextSlotPrefix + std::to_string(side + 1), at({0.5f, 0.5f}, {0, 330}, {480, 80}), 56);
  (left ? mm.textGauche : mm.textDroite) = title;
  GameObject* dd = ui::make_dropdown(col, left ? "DropDownGauche" : "DropDownDroite", mm.playerOption,
                                     at({0.5f, 0.5f}, {0, 240}, {420, 80}));
  mm.Dropdowns[s] = dd->get_component<UiDropdown>();
  GameObject* teams = group(col, left ? "TeamOptionGauche" : "TeamOptionDroite", at({0.5f, 0.5f}, {0, 120}, {480, 110}));
  (left ? mm.TeamOptionGauche : mm.TeamOptionDroite) = teams;
  label(teams, "Caption", strings::kTextTeam, at({0.5f, 1}, {0, -8}, {300, 32}), 26);
  // Four swatches at x = -165, -55, 55 and 165; each is 90 wide, which leaves 20 between
  // neighbours. The index t is also the team number passed to the menu and the slot in the image
  // and toggle arrays.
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
  // Each side owns two neighbouring entries: the left column fills 0 and 1, the right one 2 and 3.
  mm.textsNone[s * 2] = label(col, "NoneText", strings::kTextBlank, at({0.5f, 0.5f}, {0, -80}, {480, 80}), 48,
                              Color{0.7f, 0.7f, 0.75f, 1});
  mm.textsNone[s * 2 + 1] = label(col, "NoneText2", strings::kTextBlank, at({0.5f, 0.5f}, {0, -160}, {480, 60}), 30,
                                  Color{0.7f, 0.7f, 0.75f, 1});
  GameObject* sel = group(col, left ? "PLayer1Selection" : "PLayer2Selection", at({0.5f, 0.5f}, {0, -120}, {480, 400}));
  (left ? mm.PLayer1Selection : mm.PLayer2Selection) = sel;
  build_preview(sel, mm, side);
  // Makes one row of the switch list right of the figure. The rows are 62 high and 70 apart, from
  // y = 160 down to -120. The child must keep the name Label, because the weapon and outline texts
  // are found by it below.
  auto slot_button = [&](const char* name, const char* text, float y, Color c) {
    GameObject* b = sprite_switch(sel, name, at({0.5f, 0.5f}, {110, y}, {250, 62}), c);
    // Room on the right for a colour icon.
    label(b, "Label", text, at({0.5f, 0.5f}, {-12, 0}, {220, 56}), 28);
    return b;
  };
  GameObject* weapon = slot_button(left ? strings::kMenuWeaponLeft : strings::kMenuWeaponRight, strings::kTextWeaponButton,
                                   160, Color{0.95f, 0.6f, 0.15f, 1});
  mm.WeaponButton[s] = weapon;
  mm.weaponLabel[s] = weapon->transform().find("Label")->game_object()->get_component<UiText>();
  slot_button(left ? strings::kMenuSkinLeft : strings::kMenuSkinRight, strings::kTextSkinButton, 90, kSwitchColour);
  GameObject* one = slot_button(left ? strings::kMenuColourLeft : strings::kMenuColourRight, strings::kTextColourButton, 20,
                                kSwitchColour);
  GameObject* all = slot_button(left ? strings::kMenuColourAllLeft : strings::kMenuColourAllRight,
                                strings::kTextColourAllButton, -50, kSwitchColour);
  // The brush's colour beside both paint buttons.
  auto icon = [](GameObject* b) {
    // Starts white. IconButton and Icon2Button are the icons on the colour-all switches,
    // IconButtons and Icon2Buttons those on the plain colour switches.
    GameObject* i = ui::make_image(b, "Icon", at({1, 0.5f}, {-18, 0}, {24, 24}), Color::white(), SpriteShape::Circle);
    i->get_component<UiImage>()->raycast_target = false;
    return i->get_component<UiImage>();
  };
  (left ? mm.IconButton : mm.Icon2Button) = icon(all);
  (left ? mm.IconButtons : mm.Icon2Buttons) = icon(one);
  (left ? mm.AllColorButton1 : mm.AllColorButton2).push_back(all->get_component<UiImage>());
  GameObject* outline = slot_button(left ? strings::kMenuOutlineLeft : strings::kMenuOutlineRight, "", -120, kSwitchColour);
  mm.OutlineButton[s] = outline;
  mm.outlineLabel[s] = outline->transform().find("Label")->game_object()->get_component<UiText>();
  (left ? mm.WeaponBlueText : mm.WeaponRedText) = label(sel, "WeaponText", "", at({0.5f, 0.5f}, {0, -178}, {470, 44}), 29);
}

void build_options(GameObject* page, MenuManager& mm) {
  Ref<MenuManager> m(&mm);
  // Stacks both wordings in one switch with just the first active. The states array keeps them in
  // the order off, on, so showing the other state means swapping which of the two objects is
  // active.
  auto two_state = [&](const char* name, Vec2 pos, const char* off, const char* on, std::array<Ref<GameObject>, 2>& states) {
    GameObject* sw = sprite_switch(page, name, centred(pos, {560, 60}));
    states[0] = label(sw, "Off", off, UiRect::stretch(4), 30)->game_object();
    states[1] = label(sw, "On", on, UiRect::stretch(4), 30, kGoldColour)->game_object();
    states[1]->set_active(false);
    return sw;
  };
  mm.RandSameButton = two_state(strings::kMenuRandomSame, {0, -205}, strings::kTextSameRandomOff,
                                strings::kTextSameRandomOn, mm.RandSameAffichage);
  mm.LeftUserButton = two_state(strings::kMenuLeftUser, {0, -275}, strings::kTextLeftSticksOff,
                                strings::kTextLeftSticksOn, mm.LeftUserAffichage);
  // Anchored to the top edge, so it has a portrait place of its own and does not follow
  // kTallShift.
  GameObject* sw = button(page, "SwitchStick", "", at({0.5f, 1}, {0, -70}, {460, 80}).set_portrait(at({0.5f, 1}, {0, -165}, {460, 80})), [m] {
    if (m) m->SwitchPlayer();
  });
  mm.SwitckStick = sw;
  mm.IconSwitch[0] = label(sw, "Page0", strings::kTextPagePlayers12, UiRect::stretch(4), 34, Color::black())->game_object();
  mm.IconSwitch[1] = label(sw, "Page1", strings::kTextPagePlayers34, UiRect::stretch(4), 34, Color::black())->game_object();
  sw->set_active(false);

  // The 560 units are shared out so that nothing overlaps: the left arrow takes 10 to 90, the text
  // 100 to 460, the right arrow 470 to 550.
  GameObject* tour = ui::make_panel(page, "TourButton", centred({0, -110}, {560, 90}), kPanelColour);
  mm.tourBtn = tour;
  // Arrow 0 steps back and arrow 1 forward. The menu gets only the step, so any limit on the stage
  // belongs in tourChange.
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

// Order matters here. The columns come first because they fill in the two preview figures that
// charManip is given next, and the lock comes last so that it lies over everything else on the
// page. mm.menuSelect must be set by the caller beforehand.
void build_setup_page(GameObject* canvas, MenuManager& mm) {
  Ref<MenuManager> m(&mm);
  GameObject* page = group(canvas, "ScreenMapSelect", UiRect::stretch());
  mm.screenMapSelect = page;
  build_column(page, mm, 0);
  build_column(page, mm, 1);
  auto* posing = page->add_component<charManip>();
  posing->menuManag = &mm;
  posing->objectGauche = mm.menuSelect->perso1;
  posing->objectDroite = mm.menuSelect->perso2;
  mm.skinManag = page->add_component<SkinManager>();
  build_map_row(page, mm);
  build_options(page, mm);
  // Made before Go so that it lies behind the button. It has the same centre and is 150 high
  // against the button's 120, so up to 15 units of glow show above and below.
  GameObject* glow = ui::make_image(page, "GoGlow", centred({0, -400}, {300, 150}), Color{1, 0.9f, 0.4f, 0.35f},
                                    SpriteShape::Circle);
  glow->get_component<UiImage>()->raycast_target = false;
  mm.goTranzImage = glow;
  GameObject* go = button(page, "Go", strings::kTextPlay, centred({0, -400}, {360, 120}), [m] {
    if (m) m->Go();
  });
  mm.boutonGo = go;
  mm.home = button(page, "Home", strings::kTextHome, at({0, 1}, {140, -60}, {240, 90}), [m] {
    if (m) m->homeButton();
  });
  mm.Parameter = button(page, "Parameter", strings::kTextRules, at({0, 1}, {410, -60}, {240, 90}), [m] {
    if (m) m->Param();
  });
  // In a portrait window the lock reaches from y = 630 down to -930 of the page, so it also covers
  // Go at -835. Its children are placed from the lock's own centre: the text at -250 there is at
  // -400 on the page, below the columns' lower edge at -60.
  GameObject* lock = ui::make_panel(page, "MiniGameLock",
                                    at({0.5f, 0.5f}, {0, -40}, {700, 940}).set_portrait(at({0.5f, 0.5f}, {0, -150}, {1060, 1560})),
                                    kLockColour);
  mm.MiniGameLock = lock;
  // In a portrait window the lock's offer sits below the slot columns it covers.
  label(lock, "Text", strings::kTextMiniGameLocked,
        at({0.5f, 0.5f}, {0, 120}, {640, 90}).set_portrait(at({0.5f, 0.5f}, {0, -250}, {900, 90})), 56, kGoldColour);
  button(lock, "BuyMiniGames", strings::kTextBuyMiniGames,
         at({0.5f, 0.5f}, {0, -20}, {640, 110}).set_portrait(at({0.5f, 0.5f}, {0, -390}, {640, 110})), [m] {
    if (m) m->buyMiniGames();
  });
  button(lock, "MiniGamesAdvert", strings::kTextMiniGamesAdvert,
         at({0.5f, 0.5f}, {0, -160}, {640, 110}).set_portrait(at({0.5f, 0.5f}, {0, -530}, {640, 110})), [m] {
    if (m) m->showVideoOtherOption(-4);
  });
  lock->set_active(false);
  page->set_active(false);
}

}  // namespace hf::assets::menu
