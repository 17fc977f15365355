/*
 * Holds the unlock flags for weapons, skins, mini-games and maps in memory and mirrors them to the
 * save store. CalcStart loads the records and pads the short flag records to the configured
 * lengths, so it has to run before the flags are queried or bought against. Purchases share one
 * routine that checks, marks the item and takes the gold, after which its caller saves the record.
 * The unlock methods grant an item without any price and save at once.
 */
#include "menu/unlockables.h"

#include "core/game_manager.h"
#include "core/store_keys.h"
#include "menu/menu_manager.h"
#include "platform/engine/log.h"
#include "platform/store/prefs.h"
#include "platform/store/save_store.h"

namespace hf {

namespace {
// The last free index is included: length 5 with last_free 1 gives two open entries and three
// locked ones. A negative last_free opens none.
std::vector<bool> first_free(int length, int last_free) {
  std::vector<bool> v(static_cast<size_t>(std::max(length, 0)));
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<int>(i) <= last_free;
  return v;
}

// A stored record shorter than the configured length (an update added items) gets the new
// entries; a longer one keeps its length.
bool extend(std::vector<bool>& record, int length, bool fill) {
  // The comparison is made in int, so a negative length returns here before the cast could turn it
  // into a huge size.
  if (static_cast<int>(record.size()) >= length) return false;
  record.resize(static_cast<size_t>(length), fill);
  return true;
}
}  // namespace

void Unlockables::CalcStart() {
  SetMapLocks();
  weapon = SaveStore::load_bool_array(strings::kRecordWeaponUnlocks, first_free(numWeapon, unlockedWeapon));
  if (extend(weapon, numWeapon, false)) log::debug("weapon record extended to ", weapon.size());
  miniGame = SaveStore::load_bool_array(strings::kRecordMiniGames, std::vector<bool>(static_cast<size_t>(numMiniGame)));
  if (extend(miniGame, numMiniGame, false)) log::debug("mini-game record extended to ", miniGame.size());
  skin = SaveStore::load_bool_array(strings::kRecordSkinUnlocks, first_free(numSkin, unlockedSkin));
  extend(skin, numSkin, false);
  // Unlike the unlock records, this one starts all true and new entries join as true, so added
  // weapons take part in the random choice by default.
  randWeap = SaveStore::load_bool_array(strings::kRecordRandomWeapons, std::vector<bool>(static_cast<size_t>(numWeapon), true));
  extend(randWeap, numWeapon, true);
  // Written back at once, whereas the other records extended here change only in memory until
  // their next save.
  SaveRandWeapon();
  // A list of map numbers, not a flag for each map, so it has no length to extend.
  unlockedMap = SaveStore::load_int_array(strings::kRecordUnlockedMaps);
  SurvivalMapInit();
}

void Unlockables::SetMapLocks() {
  // Without a record every map is in the pool, but maps added to an existing record come in as
  // false.
  Maps = SaveStore::load_bool_array(strings::kRecordMapPool, std::vector<bool>(static_cast<size_t>(numMap), true));
  extend(Maps, numMap, false);
}

void Unlockables::SurvivalMapInit() {
  // The 1 is an index, so the first two survival maps start open.
  SurvivalMap = SaveStore::load_bool_array(strings::kRecordSurvivalMaps, first_free(numSurvivalMap, 1));
  extend(SurvivalMap, numSurvivalMap, false);
}

void Unlockables::SaveWeapon() { SaveStore::save(strings::kRecordWeaponUnlocks, weapon); }
void Unlockables::SaveSkin() { SaveStore::save(strings::kRecordSkinUnlocks, skin); }
void Unlockables::SaveRandWeapon() { SaveStore::save(strings::kRecordRandomWeapons, randWeap); }
void Unlockables::SaveMap() { SaveStore::save(strings::kRecordMapPool, Maps); }
void Unlockables::SaveSurvivalMap() { SaveStore::save(strings::kRecordSurvivalMaps, SurvivalMap); }

void Unlockables::unlockMiniGame(int n) {
  if (n < 0) return;
  // Grows just far enough: with 3 entries and n 5 the size becomes 6, and entries 3 and 4 stay
  // locked.
  if (n >= static_cast<int>(miniGame.size())) miniGame.resize(static_cast<size_t>(n) + 1, false);
  miniGame[static_cast<size_t>(n)] = true;
  SaveStore::save(strings::kRecordMiniGames, miniGame);
}

void Unlockables::addUnlockedSurvival(int n) {
  if (n < 0) return;
  if (n >= static_cast<int>(SurvivalMap.size())) SurvivalMap.resize(static_cast<size_t>(n) + 1, false);
  SurvivalMap[static_cast<size_t>(n)] = true;
  SaveSurvivalMap();
}

void Unlockables::addUnlockedMap(int n) {
  unlockedMap.push_back(n);
  SaveStore::save(strings::kRecordUnlockedMaps, unlockedMap);
}

namespace {
int at_or(const std::vector<int>& v, int i, int def) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)] : def;
}
}  // namespace

// Numbers count from 1, so 3 reads index 2, while 0 and below fall back to the first weapon. A
// number past the end counts as locked.
bool Unlockables::weapon_unlocked(int number) const {
  const int i = number > 0 ? number - 1 : 0;
  return i < static_cast<int>(weapon.size()) && weapon[static_cast<size_t>(i)];
}
int Unlockables::weapon_price(int number) const { return at_or(priceWeapon, number > 0 ? number - 1 : 0, 0); }
int Unlockables::weapon_level(int number) const { return at_or(lvWeapon, number > 0 ? number - 1 : 0, 0); }

// Takes an index from 0, unlike the weapon queries above, which take a number from 1. On success
// the record is changed in memory only, and the caller has to save it.
bool Unlockables::buy(int index, std::vector<bool>& record, const std::vector<int>& prices, int level_needed) {
  MenuManager* mm = menuManag.get();
  GameManager* gm = GameManager::get();
  // Always returns false, so each check can log, play the sound and leave in one statement.
  auto refuse = [&](const char* why) {
    log::debug("purchase ", index, " refused: ", why);
    if (mm) mm->play(mm->wrongSound);
    return false;
  };
  if (!gm) return refuse("no game state");
  // An item without an entry in the price list is refused, not given away for 0.
  if (index < 0 || index >= static_cast<int>(record.size()) || index >= static_cast<int>(prices.size()))
    return refuse("no such item");
  // Tapping a bought item again must not take its price a second time.
  if (record[static_cast<size_t>(index)]) return refuse("already bought");
  const int price = prices[static_cast<size_t>(index)];
  // Gold equal to the price is enough.
  if (price > gm->coins) return refuse("not enough gold");
  if (gm->level < level_needed) return refuse("level too low");
  // The item and the gold change together, and both reach the stores before anything else.
  record[static_cast<size_t>(index)] = true;
  gm->coins -= price;
  Prefs::set_int(strings::kKeyGold, gm->coins);
  Prefs::save();
  if (mm) {
    mm->showGold();
    mm->play(mm->Coin, 0.4f);
  }
  return true;
}

bool Unlockables::buy_weapon(int index) {
  // A weapon without an entry in the level list needs level 0.
  if (!buy(index, weapon, priceWeapon, at_or(lvWeapon, index, 0))) return false;
  SaveWeapon();
  return true;
}

bool Unlockables::buy_skin(int index) {
  // Skins have no level list, so the level needed is passed as 0.
  if (!buy(index, skin, priceSkin, 0)) return false;
  SaveSkin();
  return true;
}

}  // namespace hf
