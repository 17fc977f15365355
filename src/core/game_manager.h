// The one game-state object of the program: gold, experience, settings, rules and the set-up
// of the next match. It survives every scene load; a later copy removes itself.
#pragma once

#include <array>
#include <string>

#include "platform/engine/component.h"

namespace hf {

class GameManager : public Behaviour<GameManager> {
 public:
  static Ref<GameManager> instance;
  // The game state every part reads: the surviving instance; before it has woken (inside a
  // scene build), the first live game-state component; null when there is none. A later copy
  // that is removing itself is never the answer.
  static GameManager* get();

  int exp = 0;
  int level = 0;
  int coins = 0;
  std::array<int, 4> TeamPl{0, 1, 2, 3};
  std::array<int, 4> TypePl{0, 1, -1, -1};
  std::array<int, 4> VictoryPl{0, 0, 0, 0};
  int nombreParty = 0;
  int Outline1 = 1, Outline2 = 1, Outline3 = 1, Outline4 = 1;
  float VolumeMusic = 0.1f;
  float VolumeSoundEffect = 0.125f;
  std::string color4, color3, color2, color1;
  int player1Skin = 0, player2Skin = 0, player3Skin = 0, player4Skin = 0;
  int weaponB = 0, weaponR = 0, weaponG = 0, weaponP = 0;
  int AccesorieB = 1, AccesorieR = 1, AccesorieG = 1, AccesorieP = 1;
  bool Survival = false;
  int Mode = -1;
  bool HealthBar = false;
  int map = 21;
  int mapSurvival = -1;
  bool TwoPlayerSurvival = false;
  bool LeftUser = false;
  bool RandomSameWeapon = false;
  bool IsEuropean = false;
  bool ActiveAd = false;
  bool EnergyShield = true;
  bool Damage = false;
  bool Gravity = true;
  int Param = 1;
  float damageMult = 1;
  float jumpTime = 30;
  float jumpForce = 175;
  bool bulletColWall = false;
  bool fupd = false;
  int bonusExpMatch = -1;
  int bonusCoinsMatch = -1;
  bool warnWifi = false;
  int round = 0;
  int b1 = 0;
  bool rescusit = true;

  GameManager();

  void awake() override;

  void LoadSettings();
  void SaveParam();
  void LoadLevelIndex();
  void CheckConsent();
  void activateAd();
  void DesactiveGdpr();

  // Slot k (0-3) accessors over the per-slot named fields.
  std::string& colour(int slot);
  int& weapon(int slot);
  int& accessory(int slot);
  int& outline(int slot);

  // Whether the system language falls under the consent rule.
  static bool is_consent_language(const std::string& language);
};

}  // namespace hf
