/*
 * Moves the set-up from the game state into the menu's own fields, checks it, and writes it back
 * when the player leaves for another scene. start resets the clock, connects the sliders and
 * dropdowns, and has takeData run 0.1 s later; most operations do nothing until that has found the
 * game state. Go checks the set-up, waits half a second, checks again, and then calls
 * TransfertData before the match scene loads. Skins, colours, outlines, volumes and maps are
 * edited as copies, so they reach the game state only through TransfertData, while teams, mode and
 * weapons are read and changed there directly.
 */
#include "menu/menu_manager.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/game_modes.h"
#include "core/names.h"
#include "core/store_keys.h"
#include "core/texts.h"
#include "menu/unlockables.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/files/files.h"
#include "platform/store/prefs.h"
#include "platform/tween/tween.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"

namespace hf {

namespace {
constexpr int kFootballField = -3;
constexpr int kRandomPick = 21;
constexpr int kFirstLevelFile = 42;
constexpr int kLastBuiltIn = 41;
// The two maps that always play with health bars, and their random-pool entries.
constexpr int kHealthMapA = 22, kHealthMapB = 39;
constexpr int kWeaponNumbers = 48;  // 1 to 48; 0 is the random choice

void set_on(const Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.get()) g->set_active(on);
}
}  // namespace

MenuManager::MenuManager() { ini = true; }

void MenuManager::play(const std::shared_ptr<AudioClip>& clip, float scale) {
  // A missing source or clip plays nothing, so callers need not test their sounds.
  if (AudioSource* s = soundEffect.get(); s && clip) s->play_one_shot(clip, scale);
}

// ---- consent ------------------------------------------------------------------------------

void MenuManager::answer(int accepted) {
  Prefs::set_int(strings::kKeyConsentAnswer, accepted);
  // Nothing here waits on the follow-up.
  invoke(strings::kConsentFollowUp, 0.1f, [this] { showGold(); });
  GameManager* gm = GameManager::get();
  // Either answer switches adverts on; what differs is the stored value, 1 or 0. Both keys are
  // saved before activateAd runs, so the choice is already in the store by then.
  if (gm) gm->ActiveAd = true;
  Prefs::set_int(strings::kKeyConsentDecided, 1);
  Prefs::save();
  if (gm) gm->activateAd();
  if (gdprAff) gdprAff->set_active(false);
}

void MenuManager::AcceptGDPR() { answer(1); }
void MenuManager::RefuseGDPR() { answer(0); }

// ---- start-up --------------------------------------------------------------------------------

void MenuManager::start() {
  // Time settings belong to the engine, not the scene, so the menu sets its own values whatever
  // the last scene used.
  Time& t = engine().time();
  t.time_scale = 1;
  t.maximum_delta_time = 0.3333333f;
  t.fixed_delta_time = 0.02f;
  for (auto& o : MainPage) set_on(o, true);
  if (updateCheck) updateCheck->set_active(true);
  // The delays set the order: the game state is taken over first, and activate follows 0.6 s
  // later.
  invoke("takeData", 0.1f, [this] { takeData(); });
  invoke("activate", 0.7f, [this] { activate(); });
  if (UiSlider* b = musicBar.get()) b->add_listener([this](float v) { SetMusicVolume(v); });
  if (UiSlider* b = seBar.get()) b->add_listener([this](float v) { SetEffectsVolume(v); });
  files::level_dir();
  saveMaps = files::list_levels();
  for (int side = 0; side < 2; ++side) {
    UiDropdown* d = Dropdowns[static_cast<size_t>(side)].get();
    if (!d) continue;
    d->on_value_changed.clear();
    if (side == 0)
      d->add_listener([this](int v) { DropDownGaucheChanged(v); });
    else
      d->add_listener([this](int v) { DropDownDroiteChanged(v); });
    d->clear_options();
    d->add_options(playerOption);
  }
}

void MenuManager::takeData() {
  TransitionIncoming = false;
  GameObject* holder = engine().find(strings::kGameStateObject);
  Gmanaj = holder ? holder->get_component<GameManager>() : nullptr;
  GameManager* gm = Gmanaj.get();
  if (!gm) return;
  gm->rescusit = true;
  if (Unlockables* u = unlocks.get()) u->CalcStart();
  ColorBleu = gm->player1Skin;
  ColorRouge = gm->player2Skin;
  ColorVert = gm->player3Skin;
  ColorViolet = gm->player4Skin;
  outline1 = gm->Outline1;
  outline2 = gm->Outline2;
  outline3 = gm->Outline3;
  outline4 = gm->Outline4;
  color_1 = gm->color1;
  color_2 = gm->color2;
  color_3 = gm->color3;
  color_4 = gm->color4;
  VolumeMusic = gm->VolumeMusic;
  VolumeSoundEffect = gm->VolumeSoundEffect;
  BarreDeVie = gm->HealthBar;
  LeftUser = gm->LeftUser;
  // The football field is no choice of the map page: back from a mini-game, the random pick.
  mapBattle = gm->map == kFootballField ? kRandomPick : gm->map;
  mapSurvival = gm->mapSurvival;
  const int L = level_count();
  // A number beyond the last level file is pulled back: with 2 files the highest is 43, so 46
  // becomes 42.
  if (mapBattle > L + kLastBuiltIn) mapBattle = L + 40;
  // A number no map has (a damaged state) falls back to the defaults.
  if (mapBattle < 0) mapBattle = kRandomPick;
  if (mapSurvival < -3 || mapSurvival > -1) mapSurvival = -1;
  // Back from the mini-game, slots 1 and 2 get the player's own weapons again: the forced boots
  // were never stored.
  if (gm->Mode == modes::kFootball)
    for (int s = 0; s < 2; ++s) {
      const int w = Prefs::get_int(strings::kKeyWeapon[s], 0);
      // A stored weapon outside 0 to 48 becomes 0, the random choice.
      gm->weapon(s) = w >= 0 && w <= kWeaponNumbers ? w : 0;
    }
  if (AudioSource* m = source.get()) {
    m->volume = VolumeMusic;
    m->play();
  }
  if (AudioSource* e = soundEffect.get()) e->volume = VolumeSoundEffect;
  // Five stored steps make a stage: 12 gives 12 / 5 + 1 = 3, and a negative value counts as 0 and
  // gives stage 1.
  tourStage = std::max(0, Prefs::get_int(strings::kKeyTournament, 0)) / 5 + 1;
  gm->nombreParty = 0;
  gm->VictoryPl.fill(0);
  // The bars run from 0 to 1 but the volumes are smaller: a music volume of 0.2 or an effects
  // volume of 0.25 fills its bar.
  if (UiSlider* b = musicBar.get()) b->set_value(VolumeMusic * 5);
  if (UiSlider* b = seBar.get()) b->set_value(VolumeSoundEffect * 4);
  for (int side = 0; side < 2; ++side) {
    refresh_preview(side);
    SetOutline(side);
  }
  // The level must be worked out before the gates, which read it from the game state.
  levelCalc();
  showGold();
  apply_level_gates();
  connect_rewards();
}

// Gates are only opened here, never closed, and they add up: level 8 opens what level 5 opens as
// well as its own objects.
void MenuManager::apply_level_gates() {
  const int level = Gmanaj ? Gmanaj->level : 0;
  if (level >= 0) set_on(LocksLevel[2], false);
  if (level >= 5) {
    set_on(LocksLevel[0], false);
    set_on(player4But, true);
    set_on(player34shade, false);
  }
  if (level >= 8)
    for (auto& o : UnlockLevel8) set_on(o, true);
  if (level >= 10) {
    set_on(LocksLevel[1], false);
    set_on(modeBut, true);
    set_on(LocksLevel[3], false);
  }
}

// ---- validation and hand-off ----------------------------------------------------------------

bool MenuManager::CheckSetup() {
  GameManager* gm = Gmanaj.get();
  if (!gm) return false;
  // The first filled slot sets the reference team, and one other team is enough for a match. Teams
  // 1, 1, 2 pass; 1, 1 passes only in survival. A type of -1 marks an empty slot.
  int players = 0, reference = -1;
  bool differ = false;
  for (int s = 0; s < 4; ++s) {
    if (gm->TypePl[s] == -1) continue;
    ++players;
    if (reference == -1 && players == 1) reference = gm->TeamPl[s];
    else if (gm->TeamPl[s] != reference) differ = true;
  }
  // The check also writes to the game state, so it has effects even when it returns false.
  gm->TwoPlayerSurvival = gm->Survival && players == 2;
  // A tournament needs just one player and skips the team and map tests. Stage 3 gives b1 = 10.
  if (gm->Mode == modes::kTournament) {
    gm->b1 = tourStage * 5 - 5;
    return players > 0;
  }
  bool valid = players > 0 && (gm->Survival || differ);
  if (mapBattle == kRandomPick) {
    // Each level file is a candidate, so a random pick can pass with no built-in map ticked.
    int candidates = level_count();
    if (Unlockables* u = unlocks.get()) {
      // Without health bars the two health-bar maps leave the pool for good.
      if (!BarreDeVie && u->Maps.size() > 38) {
        u->Maps[kHealthMapA - 1] = false;
        u->Maps[kHealthMapB - 1] = false;
        u->SaveMap();
      }
      candidates += static_cast<int>(std::count(u->Maps.begin(), u->Maps.end(), true));
    }
    log::debug("random map candidates: ", candidates);
    valid = valid && candidates > 0;
  }
  return valid;
}

void MenuManager::Go() {
  if (!CheckSetup()) return;
  go_pending_ = true;
  invoke("GoRoutine", 0.5f, [this] {
    go_pending_ = false;
    set_on(blackCubeImage, true);
    if (Unlockables* u = unlocks.get()) {
      u->SaveSkin();
      u->SaveWeapon();
    }
    // The set-up can change during the half second since the tap, so it is checked again before
    // anything is handed over.
    if (!CheckSetup()) {
      play(wrongSound);
      return;
    }
    if (TransitionIncoming) return;
    play(ButtonPress1);
    // This must come before TransfertData, which copies BarreDeVie into the game state.
    if (mapBattle == kHealthMapA || mapBattle == kHealthMapB) BarreDeVie = true;
    TransfertData();
    set_on(TransitionScene, true);
    StartGameInit();
  });
  if (GameObject* g = goTranzImage.get())
    tween::scale(g, Vec3{1.4f, 1.4f, 1.4f}, 0.5f).set_ease(tween::Ease::OutCubic);
  play(ButtonPress3);
}

void MenuManager::TransfertData() {
  GameManager* gm = Gmanaj.get();
  if (!gm) return;
  gm->player1Skin = ColorBleu;
  gm->player2Skin = ColorRouge;
  gm->player3Skin = ColorVert;
  gm->player4Skin = ColorViolet;
  gm->color1 = color_1;
  gm->color2 = color_2;
  gm->color3 = color_3;
  gm->color4 = color_4;
  gm->Outline1 = outline1;
  gm->Outline2 = outline2;
  gm->Outline3 = outline3;
  gm->Outline4 = outline4;
  gm->VolumeMusic = VolumeMusic;
  gm->VolumeSoundEffect = VolumeSoundEffect;
  gm->HealthBar = BarreDeVie;
  gm->LeftUser = LeftUser;
  gm->map = mapBattle;
  gm->mapSurvival = mapSurvival;
  // The mini-game's forced weapons are never stored over the player's own.
  if (savedWeap.size() == 2) {
    // SaveParam works on the game state, so the player's own weapons are put in just for that
    // call, and the forced pair returns afterwards for the match.
    const int b = gm->weaponB, r = gm->weaponR;
    gm->weaponB = savedWeap[0];
    gm->weaponR = savedWeap[1];
    gm->SaveParam();
    gm->weaponB = b;
    gm->weaponR = r;
  } else {
    gm->SaveParam();
  }
}

void MenuManager::StartGameInit() { invoke("ChangeScene", 0.4f, [this] { ChangeScene(); }); }
void MenuManager::ChangeScene() { engine().load_scene(1); }

void MenuManager::mapEdit() {
  GameManager* gm = Gmanaj.get();
  if (!gm || gm->level < 0) return;
  set_on(OptionPannel, false);
  // Survival and LeftUser are reset before TransfertData, so the editor does not inherit them from
  // the menu.
  gm->Survival = false;
  set_on(CoeurActive, true);
  set_on(CoeurDesactive, false);
  LeftUser = false;
  TransfertData();
  engine().load_scene(2);
  gm->Mode = modes::kEditor;
}

void MenuManager::editorButton() {
  if (!editorReady) {
    play(wrongSound);
    return;
  }
  mapEdit();
}

void MenuManager::homeButton() {
  play(ButtonPress6);
  GameManager* gm = Gmanaj.get();
  if (!gm) return;
  // During a transition no scene is loaded, but the weapons below are still given back.
  if (!TransitionIncoming) {
    set_on(home, false);
    set_on(Parameter, false);
    gm->Survival = false;
    TransfertData();
    engine().load_scene(0);
  }
  gm->TwoPlayerSurvival = false;
  // Dropping the saved pair after restoring it makes later TransfertData calls save the current
  // weapons directly.
  if (savedWeap.size() == 2) {
    gm->weaponB = savedWeap[0];
    gm->weaponR = savedWeap[1];
    savedWeap.clear();
  }
}

void MenuManager::SetTransition() {
  // While this flag is set, the delayed part of Go and the scene change in homeButton are held
  // back; TransitionEnd clears it after half a second.
  TransitionIncoming = true;
  set_on(Transition, true);
  invoke("TransitionEnd", 0.5f, [this] { TransitionEnd(); });
}

void MenuManager::TransitionEnd() {
  TransitionIncoming = false;
  set_on(Transition, false);
}

}  // namespace hf
