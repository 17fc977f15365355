// The tournament's opponent: at the creation of the match scene, the level string at the
// tournament position `b1` becomes slot 3's fighter (colours, up to three weapons, accessory,
// size) and the slot set-up of a tournament fight, written into the game state before the
// weapon hand-out reads it. The player's own slot-3 choices come back 0.1 s later, and the
// slot types, teams and map when the match scene goes, so nothing of the opponent's is ever
// taken, or stored, as the player's.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/game_manager.h"
#include "fighter/match_camera.h"
#include "fighter/player_direction.h"
#include "modes/level_list.h"
#include "platform/engine/component.h"
#include "platform/ui/graphics.h"

namespace hf {

class zert1 : public Behaviour<zert1> {
 public:
  static constexpr int kLevelCount = 205;
  static constexpr float kResetDelay = 0.1f;   // seconds from the set-up to resetpl3
  static constexpr float kMinSize = 0.25f;     // the smallest scale a fighter is given
  static constexpr int kFourthFightFont = 119;
  static constexpr int kFifthFightFont = 55;

  int Map = 0;
  const LevelData* mbf = nullptr;
  Ref<GameManager> Gmanag;
  std::string Data;
  std::string co3;
  int a1 = 0, a2 = 0, a3 = 0;
  int c3 = 0;
  float b3 = 1;
  Vec3 dep2{};
  float t3 = 1;
  int level3 = 0;
  Ref<PlayerDirection> charact2, charact3;
  Vec3 depPl3{};
  Ref<cameraDualJoystick> cam1;
  std::array<Ref<UiText>, 2> annT;  // the stage banner's announcement and its shadow
  std::string cep;
  int ceq = 0, cer = 0;
  // Paints a fighter from a colour string (the fighters are painted when they are built).
  std::function<void(PlayerDirection&, const std::string& colours)> paint;
  // The level played in this scene (-1 outside the tournament).
  int played = -1;

  void awake() override;
  void start() override;
  void on_destroy() override;

  void SetupLevelOpponent();
  void resetpl3();

  // The level actually played at position b1: positions past the list wrap to 0.
  static int level_index(int b1) { return b1 > kLevelCount - 1 || b1 < 0 ? 0 : b1; }

 private:
  void place_fighters();
  bool set_up_ = false;
  // The player's own slot set-up that the tournament fight overrides.
  struct Own {
    std::array<int, 4> types{}, teams{};
    int outline = 1, map = 21;
  } own_;
};

}  // namespace hf
