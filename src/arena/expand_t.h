// An object that keeps growing, faster and faster: each physics step its growth rises by
// grow / 2; switched off, it is back to its first size.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace hf {

class expandT : public Behaviour<expandT> {
 public:
  Vec3 startTaille{1, 1, 1};
  float grow = 0.01f;
  float csd = 0;  // growth this step

  void start() override;
  void fixed_update() override;
  void on_disable() override;
};

}  // namespace hf
