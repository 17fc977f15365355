// The game's own floating stick: it shows up where the finger presses, its knob follows the
// drag up to a maximum distance, and it reports a vector shaped by a sensitivity curve. It
// gives the same two outputs human input reads from the platform's stick.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/render/screen.h"

namespace hf {

class JoystickController : public Behaviour<JoystickController> {
 public:
  float maxPointDistance = 140;  // logical screen pixels
  // Points (normalised drag length, factor) joined by straight lines; empty is a factor of 1.
  std::vector<Vec2> inputSensitivity;
  Ref<GameObject> joystick;       // the base, placed at the press point
  Ref<GameObject> joystickPoint;  // the knob, a child of the base
  Rect screen_area{0, 0, 1, 1};   // normalised screen rectangle whose touches it takes

  Vec3 GetInputDirection() const { return input_; }
  bool IsTouching() const { return touching_; }
  // Sets the flag; with it set on press and cleared on release, a finger resting at the
  // centre never reads as a released stick.
  void SetTouching(bool t) { touching_ = t; }

  void start() override;
  void update() override;

  // Touch events of its screen area, in logical screen pixels.
  void OnPress(Vec2 screen);
  void OnDrag(Vec2 screen);
  void OnRelease();
  void OnDragEnd();

  void SetInputVector(Vec3 v);
  void PlaceKnob(Vec3 offset);
  float Evaluate(float t) const;

 private:
  Vec3 input_{};
  bool touching_ = false;
  Vec2 press_{};
  int finger_ = -1;
  bool dragging_ = false;
};

}  // namespace hf
