// The ice cream: held in one hand, its one ability throws an icy scoop whose freeze area
// freezes the first fighter it touches and then vanishes.
#pragma once

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_controller.h"

namespace hf {

class IceCreamCont : public BehaviourOf<IceCreamCont, KitController> {
 public:
  IceCreamCont();
};

// On the freeze area: the first body of a fighter that enters it is frozen for TimeCongel
// physics steps, and the area switches itself off until its ability throws it again. Colliders
// on any other layer pass through it.
class GlaciatEffect : public Behaviour<GlaciatEffect> {
 public:
  int TimeCongel = 0;  // physics steps

  void on_trigger_enter(Collider2D& other) override;
};

}  // namespace hf
