// Props that turn about the view axis on tweens: the levers that swing one full turn each way
// in turn, the slow middle wheel and the spinning saw. Degrees (counter-clockwise positive)
// and seconds.
#pragma once

#include "platform/engine/component.h"

namespace hf {

// A lever turning a full turn one way, then the other, each over 8 s easing in, for ever.
// `Sign` +1 starts counter-clockwise, -1 clockwise. `turn` counts the turns started.
template <class Self, int Sign>
class LeanTurnChain : public Behaviour<Self> {
 public:
  static constexpr float kDegrees = 360, kSeconds = 8;
  int turn = 0;
  void start() override { next_turn(); }

 protected:
  void next_turn();
};

// StartFirstTurn +360, then TurnMechOtherWay, TurnMechOtherWay1 .. 3, back to TurnMechOtherWay.
class LeanRotateArround : public LeanTurnChain<LeanRotateArround, 1> {};
// The same chain mirrored: StartFirstTurnR -360 first.
class LeanRotateRight : public LeanTurnChain<LeanRotateRight, -1> {};

// One counter-clockwise turn every 180 s, at an even pace, repeated from the start pose.
class RotationMiddle : public Behaviour<RotationMiddle> {
 public:
  static constexpr float kDegrees = 360, kSeconds = 180;
  void start() override;
};

// The saw spins clockwise, one turn a second (RotateSaw), repeated from the start pose.
class SawRotateItself : public Behaviour<SawRotateItself> {
 public:
  static constexpr float kDegrees = -360, kSeconds = 1;
  void start() override { RotateSaw(); }
  void RotateSaw();
};

}  // namespace hf
