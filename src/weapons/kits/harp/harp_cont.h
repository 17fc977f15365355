// The harp: held in one hand, with three abilities its template supplies, one loaded at random
// when the kit starts and after every cooldown and shown by the harp's colour, which also
// turns upside down with the aim.
#pragma once

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_controller.h"

namespace hf {

class HarpCont : public BehaviourOf<HarpCont, KitController> {
 public:
  static constexpr int kAbilities = 3;

  HarpCont();
};

}  // namespace hf
