// The mode buttons, the two slot columns (type dropdowns, teams, page switch), the tournament
// stage and the mini-game unlock.
#include <algorithm>

#include "core/game_manager.h"
#include "core/game_modes.h"
#include "core/store_keys.h"
#include "core/texts.h"
#include "menu/menu_manager.h"
#include "menu/unlockables.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/store/prefs.h"
#include "platform/tween/tween.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/graphics.h"

namespace hf {

namespace {
// Forced on both weaponB and weaponR when the mini-game opens; weapon_pair has a row for 11, so a
// preview shows it as two pictures.
constexpr int kBootsWeapon = 11;  // the mini-game plays football in boots
constexpr int kMiniGamePrice = 250;

void set_on(const Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.get()) g->set_active(on);
}
// Slot types: -1 is an absent slot, 0 a human, 1 to 3 the bot levels.
bool is_bot(int type) { return type >= 1 && type <= 3; }

// Tints the slot titles. A team outside 0 to 3 gives black rather than failing.
Color team_colour(int team) {
  switch (team) {
    case 0: return {0, 1, 1, 1};
    case 1: return {1, 1, 0, 1};
    case 2: return {0, 1, 0, 1};
    case 3: return {1, 0, 1, 1};
    default: return {0, 0, 0, 1};
  }
}
}  // namespace

// One row of the mode table. mode_button reads these flags for what differs by simple on or off,
// and tests the code itself for the rest.
struct MenuManager::ModeRow {
  int code;
  int gate;           // 0 open, 5 the level-5 gate, 10 the tournament's lock overlay
  bool team_rows;
  bool left_user;
  bool second_map_row;
  bool right_column;  // the right column slides in
};

namespace {
// Declared ahead because mode_level_gate needs it here, while the table it searches is defined
// after mode_button.
const MenuManager::ModeRow* row_of(int code);
}

// An unknown code gives 0, the same answer as an open mode, so callers can't tell the two apart.
int MenuManager::mode_level_gate(int code) const {
  const ModeRow* r = row_of(code);
  return r ? r->gate : 0;
}

// Fills in who plays and on which team when a mode is chosen. previous is the mode before this
// press, which lets some modes keep the player's choices when their button is pressed again.
// Gmanaj is used unchecked here; mode_button has already tested it.
void MenuManager::slot_defaults(int code, int previous) {
  GameManager* gm = Gmanaj.get();
  auto& type = gm->TypePl;
  auto& team = gm->TeamPl;
  // A bot level already chosen survives; a human stays 0 and an absent slot (-1) becomes human.
  auto human_unless_bot = [&](int s) { if (!is_bot(type[s])) type[s] = 0; };
  // The counterpart for bot slots: types 1 to 3 are kept, while human or absent becomes bot level
  // 1. A slot at 3 stays 3, and one at 0 becomes 1.
  auto bot_unless_bot = [&](int s) { if (!is_bot(type[s])) type[s] = 1; };
  switch (code) {
    case 1:
      team[0] = 0, team[1] = 1;
      human_unless_bot(0);
      bot_unless_bot(1);
      type[2] = type[3] = -1;
      break;
    case 2:
      team[0] = 0, team[1] = 1;
      // Both slots turn human only on arrival from another mode. Pressing the button again keeps,
      // say, types 0 and 2 as they are.
      if (previous != 2) type[0] = type[1] = 0;
      type[2] = type[3] = -1;
      break;
    case 3:
      // Teams are left alone in the three- and four-slot modes, whose rows show the team buttons,
      // so the player's own choice stands.
      human_unless_bot(0);
      human_unless_bot(1);
      bot_unless_bot(2);
      type[3] = -1;
      break;
    case 4:
      human_unless_bot(0);
      human_unless_bot(1);
      bot_unless_bot(2);
      bot_unless_bot(3);
      break;
    case modes::kSurvival:
      if (previous != modes::kSurvival) {
        type = {0, -1, -1, -1};
        team[0] = team[1] = 0;
      }
      break;
    case modes::kTournament:
      team[0] = team[1] = 0;
      if (previous != modes::kTournament) type = {0, -1, -1, -1};
      break;
    case modes::kFootball:
      team[0] = 0, team[1] = 1;
      if (previous != modes::kFootball) type = {0, 0, -1, -1};
      break;
    default: break;
  }
}

// Shared path of the mode buttons: refuse or start the transition, reset the page, store the mode,
// then refresh the widgets that depend on it. param 0 applies the slot defaults; returnParam
// passes 1 to reopen the page with its slots unchanged.
void MenuManager::mode_button(const ModeRow& row, int param) {
  GameManager* gm = Gmanaj.get();
  if (!gm) return;
  // Modes 1 and 2 hide the option panel at the very end. The others hide it at once, even if the
  // press is then ignored or refused.
  const bool late_panel = row.code == 1 || row.code == 2;
  if (!late_panel) set_on(OptionPannel, false);
  if (TransitionIncoming) return;
  const int level = gm->level;
  // Gate 5 compares the player's level, so level 4 is refused and level 5 passes. Gate 10 reads no
  // level: it refuses while the lock overlay LocksLevel[3] is active.
  const bool refused = (row.gate == 5 && level < 5) ||
                       (row.gate == 10 && LocksLevel[3] && LocksLevel[3]->active_self());
  if (refused) {
    play(wrongSound);
    return;
  }
  set_on(TeamOptionGauche, row.team_rows);
  set_on(TeamOptionDroite, row.team_rows);
  for (auto& d : Dropdowns)
    if (d) d->game_object()->set_active(true);
  // Back to slots 0 and 1 before anything below asks column_slot; left at 1, the team calls
  // further down would write to the second pair of slots.
  Page = 0;
  disarm();
  SetTransition();
  play(ButtonPress1);
  set_on(home, true);
  set_on(Parameter, true);
  if (GameObject* page = screenMapSelect.get()) {
    page->set_active(true);
    page->transform().set_local_scale(Vec3{0.92f, 0.92f, 1});
    tween::scale(page, Vec3{1, 1, 1}, 0.62f).set_ease(tween::Ease::OutBack);
  }
  if (GameObject* go = boutonGo.get()) {
    go->transform().set_local_scale(Vec3{0, 0, 0});
    tween::scale(go, Vec3{1, 1, 1}, 0.5f).set_delay(0.5f).set_ease(tween::Ease::OutBack);
  }
  // Read before gm->Mode is overwritten below, since slot_defaults compares the old mode with the
  // new one.
  const int previous = gm->Mode;
  gm->Survival = row.code == modes::kSurvival;
  for (auto& o : MainPage) set_on(o, false);
  const bool special = row.code == modes::kTournament || row.code == modes::kFootball;
  // The tournament and the mini-game play maps of their own: no map to choose.
  set_on(MapModeSelection, !special);
  set_on(MapModeSelection_2, row.second_map_row);
  set_on(LeftUserButton, row.left_user);
  // Survival forces the health bar on, so this has to run before SetHealthBar reads BarreDeVie.
  if (row.code == modes::kSurvival) {
    mapSurvival = -3;
    BarreDeVie = true;
    gm->RandomSameWeapon = false;
  }
  SetHealthBar(BarreDeVie);
  for (auto& w : WeaponButton) set_on(w, !special);
  gm->TwoPlayerSurvival = false;
  if (param == 0) slot_defaults(row.code, previous);
  gm->Mode = row.code;
  if (!special) SetMap(mapBattle);
  set_on(tourBtn, row.code == modes::kTournament);
  // A change of 0 keeps the stage but clamps it to the current progress and redraws the arrows and
  // text.
  if (row.code == modes::kTournament) tourChange(0);
  if (row.code == modes::kFootball) {
    savedWeap = {gm->weaponB, gm->weaponR};
    gm->weaponB = gm->weaponR = kBootsWeapon;
    const bool open = unlocks && !unlocks->miniGame.empty() && unlocks->miniGame[0];
    set_on(MiniGameLock, !open);
  } else {
    set_on(MiniGameLock, false);
  }
  for (int side = 0; side < 2; ++side)
    if (UiDropdown* d = Dropdowns[static_cast<size_t>(side)].get()) {
      // Cleared first so that options don't pile up on each visit. The list starts with absent, so
      // index is type + 1: -1 gives 0, human gives 1, bot level 1 gives 2. A change handler run
      // from here writes the same type back, because Page is already 0.
      d->clear_options();
      d->add_options(playerOption);
      d->set_value(gm->TypePl[static_cast<size_t>(side)] + 1);
    }
  // Only the columns a mode uses are shown: survival, tournament and the mini-game show one.
  set_on(columns[1], row.right_column);
  // Done after the loops above, which switch on both dropdowns and set their values; earlier, the
  // right one would be switched on again.
  if (!row.right_column) {
    set_on(PLayer2Selection, false);
    if (Dropdowns[1]) Dropdowns[1]->game_object()->set_active(false);
  }
  set_on(SwitckStick, row.code == 3 || row.code == 4);
  if (row.code == 3 || row.code == 4) IconSwitchButton();
  for (size_t i = 0; i < Background.size(); ++i) set_on(Background[i], i == 2);
  setTeamButtonGauche(gm->TeamPl[0]);
  setTeamButtonDroite(gm->TeamPl[1]);
  // Depends on the final mode and slot types, so it follows both.
  setRandButton();
  if (late_panel) set_on(OptionPannel, false);
  if (row.code == 3) log::debug("three-slot mode");
}

namespace {
// code, gate, team rows, left-hand sticks, second map row, right column.
const MenuManager::ModeRow kModes[] = {
    {1, 0, false, true, true, true},
    {2, 0, false, false, true, true},
    {3, 5, true, false, true, true},
    {4, 5, true, false, true, true},
    {modes::kSurvival, 0, false, false, true, false},
    {modes::kTournament, 10, false, true, false, false},
    {modes::kFootball, 0, false, true, false, true},
};
// Null for a code without a row. The button handlers below dereference the result directly, which
// holds because each passes a code listed in kModes.
const MenuManager::ModeRow* row_of(int code) {
  for (const auto& r : kModes)
    if (r.code == code) return &r;
  return nullptr;
}
}  // namespace

void MenuManager::Player1Button(int p) { mode_button(*row_of(1), p); }
void MenuManager::Player2Button(int p) { mode_button(*row_of(2), p); }
void MenuManager::Player3Button(int p) { mode_button(*row_of(3), p); }
void MenuManager::Player4Button(int p) { mode_button(*row_of(4), p); }
void MenuManager::SurvivalButton(int p) { mode_button(*row_of(modes::kSurvival), p); }
void MenuManager::miniGames(int p) { mode_button(*row_of(modes::kFootball), p); }
void MenuManager::boggle(int p) { mode_button(*row_of(modes::kTournament), p); }

// ---- the slot columns -------------------------------------------------------------------

void MenuManager::refresh_absent_texts() {
  // textsNone holds two texts per side: 0 and 1 on the left, 2 and 3 on the right, the message
  // first and its hint second. For a present slot both are blanked rather than hidden.
  GameManager* gm = Gmanaj.get();
  if (!gm) return;
  for (int side = 0; side < 2; ++side) {
    const int slot = column_slot(side);
    const bool absent = gm->TypePl[static_cast<size_t>(slot)] == -1;
    for (int k = 0; k < 2; ++k)
      if (UiText* t = textsNone[static_cast<size_t>(side * 2 + k)].get())
        t->text = !absent ? strings::kTextBlank : k == 0 ? strings::kTextSlotAbsent : strings::kTextSlotAbsentHint;
    UiText* title = side == 0 ? textGauche.get() : textDroite.get();
    if (title) {
      // Slots count from 0 in the code and from 1 on screen, so slot 2 is titled with 3.
      title->text = strings::kTextSlotPrefix + std::to_string(slot + 1);
      title->color = team_colour(gm->TeamPl[static_cast<size_t>(slot)]);
    }
  }
}

// Shows or hides one column according to the slot it now serves. Weapon buttons also stay hidden
// in the tournament and the mini-game, even for a present slot.
void MenuManager::show_column(int side) {
  GameManager* gm = Gmanaj.get();
  if (!gm) return;
  const bool present = gm->TypePl[static_cast<size_t>(column_slot(side))] != -1;
  const bool weapons = gm->Mode != modes::kTournament && gm->Mode != modes::kFootball;
  set_on(side == 0 ? PLayer1Selection : PLayer2Selection, present);
  set_on(WeaponButton[static_cast<size_t>(side)], present && weapons);
  set_on(OutlineButton[static_cast<size_t>(side)], present);
  if (present) {
    ini = true;
    refresh_preview(side);
    SetOutline(column_slot(side));
    ini = false;
  }
  refresh_absent_texts();
}

// The left dropdown edits slot 0 on page 0 and slot 2 on page 1. The matching setTeamButton call
// must use the same slot, since it stores the team through column_slot.
void MenuManager::DropDownGaucheChanged(int v) {
  GameManager* gm = Gmanaj.get();
  if (!gm) return;
  disarm();
  if (Page == 1) {
    // The second page's list has no human entry, so the index is the bot level itself: 0 gives -1,
    // 1 gives 1. On the first page index 1 means human, hence v - 1 there.
    gm->TypePl[2] = v >= 1 ? v : -1;
    setTeamButtonGauche(gm->TeamPl[2]);
  } else {
    gm->TypePl[0] = v - 1;
    setTeamButtonGauche(gm->TeamPl[0]);
    // True when exactly one of the first two slots is human: types 0 and 2 qualify, two humans or
    // two bots don't. It must be computed after the new type is stored.
    const bool one_human = (gm->TypePl[0] == 0) != (gm->TypePl[1] == 0);
    set_on(LeftUserButton, one_human);
    SetLeftOption(LeftUser);
  }
  show_column(0);
  setRandButton();
}

void MenuManager::DropDownDroiteChanged(int v) {
  GameManager* gm = Gmanaj.get();
  if (!gm) return;
  disarm();
  if (Page == 1) {
    gm->TypePl[3] = v >= 1 ? v : -1;
    setTeamButtonDroite(gm->TeamPl[3]);
  } else {
    gm->TypePl[1] = v - 1;
    setTeamButtonDroite(gm->TeamPl[1]);
    const bool one_human = (gm->TypePl[0] == 0) != (gm->TypePl[1] == 0);
    set_on(LeftUserButton, one_human);
    SetLeftOption(LeftUser);
    log::debug(one_human ? "left-hand sticks offered" : "left-hand sticks hidden");
  }
  show_column(1);
  setRandButton();
}

namespace {
// Marks team num: its image is opaque and ticked, the other three are half transparent and
// unticked.
void show_team(std::array<Ref<UiImage>, 4>& images, std::array<Ref<GameObject>, 4>& ticks, int num) {
  for (size_t i = 0; i < 4; ++i) {
    if (UiImage* im = images[i].get()) im->color.a = static_cast<int>(i) == num ? 1.0f : 0.5f;
    if (GameObject* t = ticks[i].get()) t->set_active(static_cast<int>(i) == num);
  }
}
}  // namespace

// Selects a team for whichever slot the left column serves on the current page. A number outside 0
// to 3 is ignored and leaves both display and state untouched.
void MenuManager::setTeamButtonGauche(int num) {
  GameManager* gm = Gmanaj.get();
  if (!gm || num < 0 || num > 3) return;
  show_team(imageTeamGauche, TeamToggleGauche, num);
  gm->TeamPl[static_cast<size_t>(column_slot(0))] = num;
  if (textGauche) textGauche->color = team_colour(num);
}

void MenuManager::setTeamButtonDroite(int num) {
  GameManager* gm = Gmanaj.get();
  if (!gm || num < 0 || num > 3) return;
  show_team(imageTeamDroite, TeamToggleDroite, num);
  gm->TeamPl[static_cast<size_t>(column_slot(1))] = num;
  if (textDroite) textDroite->color = team_colour(num);
}

// Any cote other than 0 means the right side. Only widgets change here; the slot's type isn't
// written.
void MenuManager::AddPlayer(int cote) {
  const int side = cote == 0 ? 0 : 1;
  set_on(side == 0 ? PLayer1Selection : PLayer2Selection, true);
  set_on(WeaponButton[static_cast<size_t>(side)], true);
  set_on(OutlineButton[static_cast<size_t>(side)], true);
  set_on(addPlayer[static_cast<size_t>(side)], false);
}

void MenuManager::SwitchPlayer() {
  GameManager* gm = Gmanaj.get();
  if (!gm) return;
  // Flipped first, because column_slot and the option lists below follow the new page.
  Page = (Page + 1) % 2;
  for (int side = 0; side < 2; ++side) {
    UiDropdown* d = Dropdowns[static_cast<size_t>(side)].get();
    if (!d) continue;
    const int type = gm->TypePl[static_cast<size_t>(column_slot(side))];
    d->clear_options();
    if (Page == 1) {
      d->add_options(cpuOption);
      // Slots 3 and 4 are bots or absent: a human value shows as bot level 1.
      d->set_value_without_notify(type >= 1 ? type : type + 1);
    } else {
      d->add_options(playerOption);
      d->set_value_without_notify(type + 1);
    }
  }
  setTeamButtonGauche(gm->TeamPl[static_cast<size_t>(column_slot(0))]);
  setTeamButtonDroite(gm->TeamPl[static_cast<size_t>(column_slot(1))]);
  // Mode 3 has no fourth slot, so its second page has nothing for the right column.
  const bool right_dropdown = !(Page == 1 && gm->Mode == 3);
  if (Dropdowns[1]) Dropdowns[1]->game_object()->set_active(right_dropdown);
  show_column(0);
  show_column(1);
  // Runs after show_column, which might otherwise turn these widgets back on. The absent message
  // is hidden as an object because refresh_absent_texts still writes its text; the other branch
  // restores it on the way back.
  if (!right_dropdown) {
    set_on(PLayer2Selection, false);
    set_on(WeaponButton[1], false);
    set_on(OutlineButton[1], false);
    if (UiText* t = textsNone[2].get()) t->game_object()->set_active(false);
  } else if (UiText* t = textsNone[2].get()) {
    t->game_object()->set_active(true);
  }
  IconSwitchButton();
  play(ButtonPress3);
}

void MenuManager::IconSwitchButton() {
  set_on(IconSwitch[0], Page == 0);
  set_on(IconSwitch[1], Page == 1);
}

void MenuManager::SetLeftOption(bool leftUser) {
  set_on(LeftUserAffichage[1], leftUser);
  set_on(LeftUserAffichage[0], !leftUser);
}

void MenuManager::SetRandomSameWeapon(bool same) {
  set_on(RandSameAffichage[1], same);
  set_on(RandSameAffichage[0], !same);
}

void MenuManager::setRandButton() {
  GameManager* gm = Gmanaj.get();
  if (!gm) return;
  // n counts the present slots and r those holding weapon 0. The option is offered only when they
  // match in mode 1 or 2: weapons 0 and 0 give 2 of 2, weapons 0 and 5 give 1 of 2.
  int n = 0, r = 0;
  for (int s = 0; s < 4; ++s) {
    if (gm->TypePl[static_cast<size_t>(s)] == -1) continue;
    ++n;
    if (gm->weapon(s) == 0) ++r;
  }
  if (r == n && (gm->Mode == 1 || gm->Mode == 2)) {
    set_on(RandSameButton, true);
    SetRandomSameWeapon(gm->RandomSameWeapon);
  } else {
    set_on(RandSameButton, false);
    // Cleared along with the button, so an earlier choice can't stay in force while its switch is
    // hidden.
    gm->RandomSameWeapon = false;
  }
}

// ---- the rules panel ----------------------------------------------------------------------

void MenuManager::Param() {
  Page = 0;
  for (auto* o : {&PLayer1Selection, &PLayer2Selection, &MapModeSelection, &MapModeSelection_2, &home}) set_on(*o, false);
  set_on(ReturnPar, true);
  set_on(Parameter, false);
  set_on(ParamPanel, true);
  for (auto& d : Dropdowns)
    if (d) d->game_object()->set_active(false);
  play(ButtonPress6);
  for (auto& b : WeaponButton) set_on(b, false);
  for (auto& b : OutlineButton) set_on(b, false);
  // Indices 0 and 2 are the left and right absent messages; returnParam switches the same two back
  // on.
  for (size_t k : {0u, 2u})
    if (textsNone[k]) textsNone[k]->game_object()->set_active(false);
  set_on(tourBtn, false);
}

void MenuManager::returnParam() {
  GameManager* gm = Gmanaj.get();
  if (!gm) return;
  Page = 0;
  set_on(MapModeSelection, true);
  set_on(MapModeSelection_2, true);
  set_on(PLayer1Selection, false);
  set_on(PLayer2Selection, false);
  set_on(home, true);
  set_on(ReturnPar, false);
  set_on(Parameter, true);
  set_on(ParamPanel, false);
  gm->SaveParam();
  play(ButtonPress6);
  for (auto& b : WeaponButton) set_on(b, false);
  for (auto& b : OutlineButton) set_on(b, false);
  for (size_t k : {0u, 2u})
    if (textsNone[k]) textsNone[k]->game_object()->set_active(true);
  for (auto& d : Dropdowns)
    if (d) {
      d->clear_options();
      d->add_options(playerOption);
    }
  // The mode's page again, its slots as they are.
  if (const ModeRow* r = row_of(gm->Mode)) {
    // mode_button returns early while this flag is set, which would leave the mode's page
    // unrestored.
    TransitionIncoming = false;
    mode_button(*r, 1);
  }
  // SwitchPlayer flips the page, so starting from 1 lands on page 0 with both dropdowns, teams and
  // columns refreshed from the stored slots.
  Page = 1;
  SwitchPlayer();
}

// ---- tournament stage and mini-game unlock ----------------------------------------------

void MenuManager::tourChange(int num) {
  // Negative stored progress counts as 0, which keeps the stage arithmetic below from dropping
  // under 1.
  const int p = std::max(0, Prefs::get_int(strings::kKeyTournament, 0));
  log::debug("tournament stage change ", num, " progress ", p);
  play(clickSound1);
  const int n = tourStage + num;
  // Five points of progress open one more stage. With progress 12 the highest is 12 / 5 + 1 = 3,
  // so stepping up from 3 stays at 3, and stepping down from 1 stays at 1.
  tourStage = n <= 0 ? 1 : std::min(p / 5 + 1, n);
  set_on(tourArrow[0], tourStage > 1);
  // Lit only while a higher stage is open: with progress 12, stage 2 shows it (2 >= 2) and stage 3
  // doesn't.
  set_on(tourArrow[1], p / 5 >= tourStage);
  if (UiText* t = tourTxt.get()) t->text = strings::kTextStagePrefix + std::to_string(tourStage);
}

void MenuManager::buyMiniGames() {
  GameManager* gm = Gmanaj.get();
  if (!gm || !unlocks) return;
  if (!unlocks->miniGame.empty() && unlocks->miniGame[0]) return;  // bought once, never charged again
  // Having exactly the price is enough: 250 coins buy it and leave 0, 249 are refused with nothing
  // changed.
  if (gm->coins < kMiniGamePrice) {
    play(wrongSound);
    return;
  }
  unlocks->unlockMiniGame(0);
  set_on(MiniGameLock, false);
  gm->coins -= kMiniGamePrice;
  // The reduced balance is stored and saved at once, so the charge outlasts the session; showGold
  // comes after the subtraction to display the new amount.
  Prefs::set_int(strings::kKeyGold, gm->coins);
  Prefs::save();
  showGold();
  play(Coin, 0.4f);
}

}  // namespace hf
