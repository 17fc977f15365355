// The vanishing top platforms: fifteen platforms in three rounds of three steps each sink to
// three-eighths of their height and then shrink to nothing, one step after the other, so that
// the last one is gone 60 s after the start. Runs once.
#pragma once

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace hf {

class BlockManager : public Behaviour<BlockManager> {
 public:
  static constexpr int kSteps = 9;
  static constexpr float kSunkScaleY = 0.375f;
  // Seconds: the sink, the vanish, and their delays in the first step of a round and in the
  // two steps that follow it.
  static constexpr float kSinkSeconds = 4, kVanishSeconds = 1;
  static constexpr float kFirstSinkDelay = 5, kFirstVanishDelay = 9;
  static constexpr float kNextSinkDelay = 0, kNextVanishDelay = 4;

  Ref<GameObject> platformTopLeft, platformTopRight, platformTopLeftTwo, platformTopRightTwo, platformTopMid;
  Ref<GameObject> platformTopLeftV2, platformTopRightV2, platformTopLeftTwoV2, platformTopRightTwoV2, platformTopMidV2;
  Ref<GameObject> platformTopLeftV3, platformTopRightV3, platformTopLeftTwoV3, platformTopRightTwoV3, platformTopMidV3;

  int step = 0;  // the step started last, 1 to 9; 0 before the start

  void start() override;
  // Starts step n (1 to 9); the completion of the x-scale tween of its last platform starts n + 1.
  void Step(int n);
  // The platforms of step n (one or two; null entries where a step has one).
  std::array<GameObject*, 2> platforms_of(int n) const;
};

}  // namespace hf
