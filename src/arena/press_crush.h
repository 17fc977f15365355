// The crusher: it rises for 4 s after a 2 s rest at the bottom, waits 2 s at the top and falls
// in 2 s, a cycle of 10 s. Its lethal zone is armed from the moment it starts to wait at the
// top until it lands, and harmless through its rest at the bottom and its rise.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace hf {

class PressCrush : public Behaviour<PressCrush> {
 public:
  static constexpr float kTopY = 19.33f, kBottomY = -0.92f;  // local height, metres
  static constexpr float kRiseSeconds = 4, kFallSeconds = 2, kRest = 2;

  Ref<GameObject> endGame;  // the lethal zone whose box collider is switched

  void start() override { CrusherGoingUp(); }
  void CrusherGoingUp();
  void Crushing();
  bool lethal() const;

 private:
  void set_lethal(bool on);
};

}  // namespace hf
