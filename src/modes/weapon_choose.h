// The weapon hand-out: every present slot gets its team and type, its weapon kit (chosen or
// drawn from the random pool), its victory-point text and its human input or bot; absent slots
// lose their fighter.
#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "fighter/char_hp.h"
#include "fighter/human_input.h"
#include "fighter/player_direction.h"
#include "platform/engine/component.h"
#include "platform/render/text_renderer.h"

namespace hf {

class weaponChoose : public Behaviour<weaponChoose> {
 public:
  // What other modes plug in, for the life of the engine. Unset, a bot slot stands without a brain and the tournament
  // opponent carries no extra kits.
  struct Hooks {
    std::function<void(PlayerDirection&, int level)> enable_bot;
    // The tournament opponent's extra weapon numbers (second hand, first foot), 0 for none.
    std::function<std::pair<int, int>()> tournament_extras;
    // Slots (0-3) whose fighter is handed a weapon of another kind in place of every kit.
    std::function<bool(int slot)> kit_replaced;
  };
  static Hooks& hooks();

  std::array<Ref<GameObject>, 4> player;
  std::array<Ref<PlayerDirection>, 4> playDir;
  std::array<Ref<CharHP>, 4> PlayersChar;
  std::array<Ref<TextRenderer>, 4> score, scoreOutline;
  std::array<Ref<humCont>, 4> humanCont;
  Ref<GameObject> JoystickCanvas;
  int unlockedWeapon = 7;
  std::vector<int> weaponAvailable;

  Ref<GameManager> gameState;
  int Choose1 = -1, Choose2 = -1, Choose3 = -1, Choose4 = -1;
  std::vector<bool> weaponLocks, weapRandom;
  int numPlayer = 0;

  void start() override;
  void InitWeapon();
  int weapSel(int chose, int SelectWeap);
  // The pick of slot k (0-3).
  int choice(int slot) const;

  static const std::array<Color, 4> kTeamScoreColours;

 private:
  void mount(int slot, int pick, int limb, int equipedPart);
};

}  // namespace hf
