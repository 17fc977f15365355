// The football mini-game's hold on the game state: at the match scene's creation it keeps the
// player's weapons of slots 1 and 2 and the map aside, forces the boots (weapon 11) and the
// football field (map -3) for the hand-out and the set-up to read, and switches the match
// camera off for the football camera. 0.5 s later it switches every weapon's damage off and
// gives the player's own choices back, so nothing forced is ever kept as the player's.
#pragma once

#include <functional>

#include "core/game_manager.h"
#include "platform/engine/component.h"

namespace hf {

class FootballSetUp : public Behaviour<FootballSetUp> {
 public:
  static constexpr int kBoots = 11;        // the weapon number both fighters play with
  static constexpr float kDamageOffDelay = 0.5f;  // seconds

  // Plugged in by the assets: every weapon contact and damaging area of the scene made harmless.
  struct Hooks {
    std::function<void()> switch_damage_off;
  };
  static Hooks& hooks();

  Ref<GameManager> Gmanag;
  Ref<Component> cam1;  // the match camera's framing
  int weapMemo1 = 0, weapMemo2 = 0, mapMemo = 0;

  void awake() override;
  void on_destroy() override;
  void setWeap();

 private:
  void restore();
  bool holding_ = false;  // the player's choices are set aside
};

}  // namespace hf
