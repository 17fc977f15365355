// The rising and sinking stadium: its backdrop climbs to -6.2 and sinks to 29.9 over 18 s
// each way, easing in and out; the neon fire flares 2 s into each climb and dies at the start
// of each sink. Local heights in metres, times in seconds.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace hf {

class StadeManager : public Behaviour<StadeManager> {
 public:
  static constexpr float kUpY = -6.2f, kDownY = 29.9f, kSeconds = 18;
  static constexpr float kNeonWidth = 2.3f, kNeonSeconds = 0.5f, kNeonDelay = 2;

  Ref<GameObject> background, neonFire;

  void start() override { MoveStadiumUp(); }
  void MoveStadiumUp();
  void MoveStadiumDown();
};

}  // namespace hf
