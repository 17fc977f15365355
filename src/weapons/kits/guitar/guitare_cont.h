// The guitar: swung in one hand, with three sound powers drawn at random by a rule that never
// plays power 1 or power 2 twice in a row: an attack that locks the guitar's turn while it
// lasts, a rising sound that follows the guitar, and a standing one left where it was played.
#pragma once

#include <array>

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/kit_controller.h"

namespace hf {

class GuitareCont : public BehaviourOf<GuitareCont, KitController> {
 public:
  static constexpr int kPowers = 3;

  GuitareCont();
  // The start delay and a first power drawn from all three.
  void start() override;
  void fixed_update() override;
  // Starts the cooldown of `numAbility` and plays the loaded power through the one ability.
  void activePower(int numAbility, int NumTeam) override;

  // The power that follows `previous`: after 2, 0 or 1; after 1, 0 twice as often as 2; after 0,
  // any of the three.
  static int next_power(int previous);
};

class GuitareAbilities : public BehaviourOf<GuitareAbilities, KitAbility> {
 public:
  static constexpr int kBlockSteps = 80;  // TimeBlock at each attack: the turn stays locked 79 steps
  static constexpr int kLevelAtTop = 1;   // index of the effect made at top level

  Ref<GameObject> arme;
  Ref<Rigidbody2D> rb;  // the guitar body
  Ref<GameObject> SpawnPoint;
  ClipRef PowerAbilityATTACK = nullptr, PowerAbilityMONTE = nullptr, PowerAbilitySTAGNE = nullptr;
  std::array<Ref<GameObject>, GuitareCont::kPowers> bullets;  // one effect per power
  int TimeBlock = kBlockSteps;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
};

}  // namespace hf
