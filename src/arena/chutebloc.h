// A falling block: once touched it shrinks by one unit of scale per second, starting from 5.48
// whatever its scale was, and switches itself off when almost gone.
#pragma once

#include "platform/engine/component.h"

namespace hf {

class chutebloc : public Behaviour<chutebloc> {
 public:
  static constexpr float kStartSize = 5.48f;
  static constexpr float kShrinkPerStep = 0.02f;
  static constexpr float kGoneBelow = 0.05f;

  float time = 0;      // current size factor; 0 until the first contact, never reset
  bool color = false;  // template data; nothing reads it

  void on_collision_enter(const Collision2D& c) override;
  void fixed_update() override;
};

}  // namespace hf
