// The player's unlock state in the menu: bought weapons and accessories, the random weapon
// and map pools, the mini-games and the survival maps, each a record of the save-data package
// that the match reads too. Record lengths, the free ranges, prices and level needs are set on
// the component by the scene.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace hf {

class MenuManager;

class Unlockables : public Behaviour<Unlockables> {
 public:
  Ref<MenuManager> menuManag;
  // Configured by the scene.
  int numWeapon = 48, numSkin = 1, numMap = 41, numMiniGame = 1, numSurvivalMap = 3;
  int unlockedWeapon = 7, unlockedSkin = 0;
  std::vector<int> priceWeapon, priceSkin, lvWeapon;

  // Loaded by CalcStart.
  std::vector<bool> weapon, skin, randWeap, Maps, miniGame, SurvivalMap;
  std::vector<int> unlockedMap;

  void CalcStart();
  void SetMapLocks();
  void SurvivalMapInit();
  void SaveWeapon();
  void SaveSkin();
  void SaveRandWeapon();
  void SaveMap();
  void SaveSurvivalMap();
  void unlockMiniGame(int numMiniG);
  void addUnlockedSurvival(int numMap);
  void addUnlockedMap(int numMap);

  // Buys the weapon or accessory of record index i: false (refusal sound, nothing changed) when
  // the gold or the level falls short or the index is outside the tables; a bought item
  // is never charged again.
  bool buy_weapon(int index);
  bool buy_skin(int index);

  // Whether weapon number n (0 random) may be chosen; whether its level need is met.
  bool weapon_unlocked(int number) const;
  int weapon_price(int number) const;
  int weapon_level(int number) const;

 private:
  bool buy(int index, std::vector<bool>& record, const std::vector<int>& prices, int level_needed);
};

}  // namespace hf
