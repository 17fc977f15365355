// The floating stick figure: it sinks to 6.82 and rises to 7.62 in turn, 13 s each after a
// 2 s pause, easing in and out, and with each move three bubbles rise from it, grow and
// appear, pop at the top and drop back, shrunk to nothing, to their start heights. Local
// heights in metres, times in seconds.
#pragma once

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace hf {

class StixFlottant : public Behaviour<StixFlottant> {
 public:
  static constexpr float kSunkY = 6.82f, kSurfaceY = 7.62f, kSeconds = 13, kPause = 2;
  static constexpr float kBubbleTopY = 9.78f, kPopSeconds = 0.1f, kBackSeconds = 0.05f;
  static constexpr float kShrinkSeconds = 0.2f, kShrinkDelay = 1;
  struct Bubble {
    float seconds, delay, size, fade_in_seconds, start_y;
  };
  static constexpr std::array<Bubble, 3> kBubbles = {
      Bubble{11, 1, 2.22f, 10, 4.33f}, Bubble{8, 2, 2.62f, 8, 4.71f}, Bubble{6.2f, 3, 2, 9, 4.55f}};

  Ref<GameObject> stixFlottant, bubbleOne, bubbleTwo, bubbleThree;

  void start() override { StixCoule(); }
  void StixCoule();
  void StixRemonteSurface();
  // BubbleOneDissapear .. BubbleThreeDissapear and BubbleOneInitialPoz .. for bubble i (0 to 2).
  void BubbleDissapear(int i);
  void BubbleInitialPoz(int i);

 private:
  GameObject* bubble(int i) const;
  void bubbles_rise();
};

}  // namespace hf
