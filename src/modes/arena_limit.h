// A limit of the arena: a fighter body that touches it is flung back and takes a knock-out
// hit, or with the hazards-only-hurt rule and health bars on, a hit of the damage multiplier.
#pragma once

#include "core/game_manager.h"
#include "fighter/char_hp.h"
#include "platform/engine/component.h"

namespace hf {

class ArenaLimit : public Behaviour<ArenaLimit> {
 public:
  Ref<CharHP> perso;
  Ref<GameObject> colBody;
  bool knockback = false;  // a hit is pending for the next physics step
  Ref<GameManager> GameManag;

  static constexpr float kKnockOut = 20;  // above the knock-out threshold of any hit
  static constexpr float kFling = 100;    // metres per second

  void start() override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;
  void on_trigger_enter(Collider2D& other) override;

 private:
  void touched(GameObject* body);
};

}  // namespace hf
