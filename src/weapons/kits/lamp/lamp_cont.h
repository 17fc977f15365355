// The lamp: held in one hand, with three powers carried by one ability: a fire shot, a glow
// on the lamp and a laser shot. The first is drawn among the three; after each use the next
// is drawn among the two others, so a power never comes twice in a row.
#pragma once

#include <array>

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/kit_controller.h"

namespace hf {

class LampCont : public BehaviourOf<LampCont, KitController> {
 public:
  static constexpr int kPowers = 3;

  LampCont();
  void start() override;
  void fixed_update() override;
  // The power that follows `last` (a uniform draw among the two others); false, and nothing
  // drawn, for a `last` outside 0 to 2.
  static bool draw_after(int last, int& next);
};

// The lamp's colours of powers 0 to 2: fire, glow and laser.
const ColorSheme& lamp_power_colours();

class LampAbilities : public BehaviourOf<LampAbilities, KitAbility> {
 public:
  static constexpr float kVolume = 0.8f;
  static constexpr float kTurn = -90;  // degrees: the fire shot and the glow turned off the lamp's axis

  Ref<GameObject> arme;
  Ref<Rigidbody2D> rb;
  std::array<Ref<Rigidbody2D>, 2> bullets;  // 0 the fire shot, 1 the laser shot
  std::array<Ref<GameObject>, 1> obj;       // the glow
  std::array<ClipRef, 3> abilities{};       // a clip per power
  float fireSpeed = 0, laserSpeed = 0;      // newton-seconds per unit of aim

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override { count_step(); }
};

}  // namespace hf
