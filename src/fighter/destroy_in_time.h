// A lifetime in physics steps from the last switch-on, after which the object switches itself
// off (it is not destroyed, so shields and pooled effects can be switched on again).
#pragma once

#include "platform/engine/component.h"

namespace hf {

class DestroyInTime : public Behaviour<DestroyInTime> {
 public:
  int time = 0;             // physics steps since the object was last switched on
  int timeToDesactive = 50;  // lifetime in physics steps

  void on_enable() override { time = 0; }
  void fixed_update() override;
};

}  // namespace hf
