// The trap platforms: the two side platforms flash red twice in each 5.62 s cycle and spin two
// full turns from 5 s to 7 s after its start (the left one counter-clockwise); the middle one
// fades out at 6 s, back in at 7 s, shrinks away from 8 s to 9 s and pops back from 15 s to
// 16 s of its 16 s cycle. Times in seconds.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"

namespace hf {

class PlatTrap : public Behaviour<PlatTrap> {
 public:
  static constexpr float kFlashDelay = 2.62f, kFirstFlash = 1, kSecondFlash = 0.5f;
  static constexpr float kSpinDegrees = 720, kSpinSeconds = 2, kSpinDelay = 5;
  static constexpr float kMidFadeDelay = 6, kMidFade = 1, kMidScaleDelay = 8, kMidScaleSeconds = 1;
  static constexpr float kMidSize = 0.77f;
  static constexpr Color kRed{1, 0, 0, 1};

  Ref<GameObject> leftPlatf, rightPlatf, midPlatf;

  void start() override;
  void PlatformQuickTurnLeft() { quick_turn(0); }
  void PlatformQuickTurnRight() { quick_turn(1); }
  void MidPlatformDissapear();
  void MidPlatformFadeIn();

 private:
  // Side 0 is the left platform, 1 the right one (PlatformRedToWhite2 .. for it). `flash`
  // counts the colour steps of the cycle: red to white, white to red, red to white again.
  void quick_turn(int side);
  void flash(int side, int step);
  GameObject* side_platform(int side) const { return side == 0 ? leftPlatf.get() : rightPlatf.get(); }
};

}  // namespace hf
