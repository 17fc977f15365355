// The common lifetime of spawned and pooled objects: counted in physics steps from the moment
// the object (or this component) was last switched on, after which the object switches itself
// off. It is never destroyed, so pools can switch it on again.
#pragma once

#include "platform/engine/component.h"

namespace hf {

class DestroyInTime : public Behaviour<DestroyInTime> {
 public:
  int time = 0;             // physics steps since the last switch-on
  int timeToDesactive = 50; // lifetime in physics steps (50 is one second); others may change it

  void on_enable() override;
  void fixed_update() override;
};

}  // namespace hf
