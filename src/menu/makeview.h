// Makes a menu object pulse: its scale swings 10 % either way of its scale at start, one
// 150th of that scale per physics step.
#pragma once

#include "platform/engine/component.h"

namespace hf {

class makeview : public Behaviour<makeview> {
 public:
  float taille = 1, normaltaille = 1, Maxtaille = 1.1f, Mintaille = 1 / 1.1f;
  bool grow = false;
  bool newButtonGrwo = false;  // the vertical scale follows taille x 0.5 + 0.1

  void start() override;
  void fixed_update() override;
};

}  // namespace hf
