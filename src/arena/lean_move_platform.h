// Two platforms that close in and spread apart together: four 8 s moves of their world x,
// easing in, the left one's move starting the next step.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace hf {

class LeanMovePlatform : public Behaviour<LeanMovePlatform> {
 public:
  static constexpr float kSeconds = 8;
  struct Targets {
    float left, right;  // world x, metres
  };
  // MovePlat, MovePlatNext, MovePlatNext2, MovePlatNext3: the left platform comes back to
  // -15 and to -15.162 in turn.
  static constexpr Targets kSteps[4] = {{-26.8f, 32}, {-15, 20.21f}, {-26.8f, 32}, {-15.162f, 20.21f}};

  Ref<GameObject> platformLeft, platformRight;
  int step = -1;  // index into kSteps of the step started last

  void start() override;
  void MovePlat() { run(0); }
  void MovePlatNext() { run(1); }
  void MovePlatNext2() { run(2); }
  void MovePlatNext3() { run(3); }

 private:
  void run(int i);
};

}  // namespace hf
