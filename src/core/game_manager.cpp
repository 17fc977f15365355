/*
 * Holds the game state in one object that outlives scene loads, and moves its settings between the
 * stores and its fields. On waking, the first instance checks consent, loads settings and then
 * publishes itself, while a later copy destroys its own object. Loading replaces unusable settings
 * with defaults, and SaveParam writes the settings back. Advert start-up runs from CheckConsent
 * through activateAd to AdGateway.
 */
#include "core/game_manager.h"

#include <algorithm>
#include <cmath>

#include "core/ad_gateway.h"
#include "core/game_modes.h"
#include "core/names.h"
#include "core/store_keys.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/store/prefs.h"
#include "platform/store/save_store.h"
#include "platform/system/system.h"

namespace hf {

Ref<GameManager> GameManager::instance;

GameManager* GameManager::get() {
  if (GameManager* g = instance.get(); g && !g->destroy_pending()) return g;
  if (!has_engine()) return nullptr;
  for (GameManager* g : engine().find_objects_of_type<GameManager>(true))
    if (!g->destroy_pending()) return g;
  return nullptr;
}

namespace {
// Stored values are outside input: anything out of range falls back to the default.
int in_range(int v, int lo, int hi, int def) { return v >= lo && v <= hi ? v : def; }
// Gives the default, not the nearest bound: a stored music volume of 1.5 loads as 0.1, and so does
// NaN.
float finite_in(float v, float lo, float hi, float def) { return std::isfinite(v) && v >= lo && v <= hi ? v : def; }
// Only the length is checked. An empty string or unknown codes pass, so readers of a colour must
// cope with both.
std::string colour_or(const std::string& s, const char* def) { return s.size() <= 11 ? s : std::string(def); }

// Highest stored values a load accepts, inclusive. An item numbered above its bound would revert
// to the default at the next load, so raise these when items are added.
constexpr int kMaxWeapon = 48;
constexpr int kMaxAccessory = 63;
constexpr int kMaxTournament = 204;
}  // namespace

GameManager::GameManager() {
  color1 = strings::kDefaultColour[0];
  color2 = strings::kDefaultColour[1];
  color3 = strings::kDefaultColour[2];
  color4 = strings::kDefaultColour[3];
}

// Slots count from 0 but the fields from 1, so slot 1 is color2. Any slot outside 1 to 3 lands on
// color1. The reference lets loading and saving share one loop.
std::string& GameManager::colour(int slot) {
  switch (slot) {
    case 1: return color2;
    case 2: return color3;
    case 3: return color4;
    default: return color1;
  }
}
// Slots 0 to 3 are the fields ending in B, R, G and P, in that order.
int& GameManager::weapon(int slot) {
  switch (slot) {
    case 1: return weaponR;
    case 2: return weaponG;
    case 3: return weaponP;
    default: return weaponB;
  }
}
int& GameManager::accessory(int slot) {
  switch (slot) {
    case 1: return AccesorieR;
    case 2: return AccesorieG;
    case 3: return AccesorieP;
    default: return AccesorieB;
  }
}
int& GameManager::outline(int slot) {
  switch (slot) {
    case 1: return Outline2;
    case 2: return Outline3;
    case 3: return Outline4;
    default: return Outline1;
  }
}

// The instance is published last, so a get() call made while consent or settings are being handled
// finds this object by search instead. A surplus copy still runs LoadLevelIndex, which changes
// only its own b1.
void GameManager::awake() {
  GameManager* current = instance.get();
  if (!current || current->destroy_pending()) {
    engine().dont_destroy_on_load(game_object());
    CheckConsent();
    LoadSettings();
    // Only the marker's presence counts, not its value 0. It is saved at once, so fupd is raised
    // in a single run, and only where a games-played count was already stored.
    if (Prefs::has_key(strings::kKeyGamesPlayed) && !Prefs::has_key(strings::kKeyOneTimeMarker)) {
      fupd = true;
      Prefs::set_int(strings::kKeyOneTimeMarker, 0);
      Prefs::save();
    }
    nombreParty = std::max(0, Prefs::get_int(strings::kKeyGamesPlayed, 0));
    instance = this;
  } else if (current != this) {
    destroy(game_object());
  }
  LoadLevelIndex();
}

void GameManager::LoadSettings() {
  damageMult = finite_in(Prefs::get_float(strings::kKeyDamageMult, 1), 0, 1000, 1);
  jumpTime = finite_in(Prefs::get_float(strings::kKeyJumpTime, 30), 0, 1000, 30);
  jumpForce = finite_in(Prefs::get_float(strings::kKeyJumpForce, 175), 0, 10000, 175);
  Param = in_range(Prefs::get_int(strings::kKeyRules, 1), 0, 15, 1);
  VolumeMusic = finite_in(Prefs::get_float(strings::kKeyMusicVolume, 0.1f), 0, 1, 0.1f);
  VolumeSoundEffect = finite_in(Prefs::get_float(strings::kKeyEffectsVolume, 0.125f), 0, 1, 0.125f);
  for (int k = 0; k < 4; ++k) {
    colour(k) = colour_or(Prefs::get_string(strings::kKeyColour[k], strings::kDefaultColour[k]),
                          strings::kDefaultColour[k]);
    weapon(k) = in_range(Prefs::get_int(strings::kKeyWeapon[k], 0), 0, kMaxWeapon, 0);
    accessory(k) = in_range(Prefs::get_int(strings::kKeyAccessory[k], 1), 0, kMaxAccessory, 1);
    outline(k) = in_range(Prefs::get_int(strings::kKeyOutline[k], 1), 0, 2, 1);
  }
  // Only the ends are checked, so numbers without a named mode, such as 6, also pass.
  Mode = in_range(Prefs::get_int(strings::kKeyMode, 0), modes::kEditor, modes::kTournament, 0);
  std::vector<int> types = SaveStore::load_int_array(strings::kRecordSlotTypes, {0, 1, -1, -1});
  std::vector<int> teams = SaveStore::load_int_array(strings::kRecordSlotTeams, {0, 1, 2, 3});
  const std::array<int, 4> def_types{0, 1, -1, -1}, def_teams{0, 1, 2, 3};
  // A record of the wrong length is dropped whole, while a bad entry in a full one is replaced
  // alone: types {2, 9, -1, -1} load as {2, 1, -1, -1}.
  bool types_ok = types.size() == 4, teams_ok = teams.size() == 4;
  for (int k = 0; k < 4; ++k) {
    TypePl[k] = types_ok ? in_range(types[k], -1, 3, def_types[k]) : def_types[k];
    TeamPl[k] = teams_ok ? in_range(teams[k], 0, 3, def_teams[k]) : def_teams[k];
  }
  coins = Prefs::get_int(strings::kKeyGold, 0);
  exp = std::max(0, Prefs::get_int(strings::kKeyExperience, 0));
  bonusExpMatch = Prefs::get_int(strings::kKeyExpBonus, -1);
  bonusCoinsMatch = Prefs::get_int(strings::kKeyGoldBonus, -1);

  // Successive subtraction; for 0 to 15 this is the bit layout.
  int rest = Param;
  // Relies on Param being 0 to 15. For 13, bulletColWall takes 8 and leaves 5, Damage takes 4 and
  // leaves 1, EnergyShield stays off and Gravity is on. The default of 1 turns on Gravity alone,
  // overriding the field's initial EnergyShield.
  bulletColWall = rest >= 8;
  if (bulletColWall) rest -= 8;
  Damage = rest >= 4;
  if (Damage) rest -= 4;
  EnergyShield = rest >= 2;
  if (EnergyShield) rest -= 2;
  Gravity = rest >= 1;
}

// Param is rebuilt from the four flags, so a value written straight to Param is lost here. Gold,
// experience, the match bonuses, the games count and b1 are not saved by this method.
void GameManager::SaveParam() {
  Param = (bulletColWall ? 8 : 0) + (Damage ? 4 : 0) + (EnergyShield ? 2 : 0) + (Gravity ? 1 : 0);
  Prefs::set_int(strings::kKeyRules, Param);
  Prefs::set_float(strings::kKeyDamageMult, damageMult);
  Prefs::set_float(strings::kKeyJumpTime, jumpTime);
  Prefs::set_float(strings::kKeyJumpForce, jumpForce);
  Prefs::set_float(strings::kKeyMusicVolume, VolumeMusic);
  Prefs::set_float(strings::kKeyEffectsVolume, VolumeSoundEffect);
  for (int k = 0; k < 4; ++k) {
    Prefs::set_string(strings::kKeyColour[k], colour(k));
    Prefs::set_int(strings::kKeyWeapon[k], weapon(k));
    Prefs::set_int(strings::kKeyAccessory[k], accessory(k));
    Prefs::set_int(strings::kKeyOutline[k], outline(k));
  }
  Prefs::set_int(strings::kKeyMode, Mode);
  SaveStore::save(strings::kRecordSlotTypes, std::vector<int>(TypePl.begin(), TypePl.end()));
  SaveStore::save(strings::kRecordSlotTeams, std::vector<int>(TeamPl.begin(), TeamPl.end()));
  // The slot records went to SaveStore and the rest to Prefs, so each store needs its own call.
  SaveStore::flush();
  Prefs::save();
}

void GameManager::LoadLevelIndex() {
  b1 = in_range(Prefs::get_int(strings::kKeyTournament, 0), 0, kMaxTournament, 0);
}

bool GameManager::is_consent_language(const std::string& lang) {
  static const char* const kLanguages[] = {
      "French",   "Italian",    "Greek",    "Dutch",    "Danish",  "Finnish",  "Bulgarian",
      "Catalan",  "Estonian",   "German",   "Hungarian", "Latvian", "Lithuanian", "Polish",
      "Portuguese", "Romanian", "Slovak",   "Slovenian", "Spanish", "Swedish", "SerboCroatian",
      "Czech"};
  for (const char* l : kLanguages)
    if (lang == l) return true;
  // A second spelling of a listed name; the comparison is exact, so both forms are needed.
  return lang == "Serbo-Croatian";
}

void GameManager::CheckConsent() {
  if (is_consent_language(system_language())) IsEuropean = true;
  if (!IsEuropean) {
    ActiveAd = true;
    activateAd();
    return;
  }
  // Any nonzero answer counts as decided and goes on to start adverts. Without one, the panel is
  // shown and no start is requested.
  if (Prefs::get_int(strings::kKeyConsentDecided, 0) == 0) {
    if (GameObject* panel = engine().find_including_inactive(strings::kConsentObject)) panel->set_active(true);
    return;
  }
  ActiveAd = true;
  activateAd();
}

// ActiveAd works as a one-shot permit: it is cleared before the request, so a repeated call does
// nothing until it is set again.
void GameManager::activateAd() {
  if (!ActiveAd) return;
  ActiveAd = false;
  AdGateway::InitAd();
}

// Only hides the panel; it neither stores an answer nor starts adverts.
void GameManager::DesactiveGdpr() {
  if (GameObject* panel = engine().find_including_inactive(strings::kConsentObject)) panel->set_active(false);
}

}  // namespace hf
