// The floating on-screen stick: it appears where a finger presses inside its screen area,
// its knob follows the drag up to max_distance, and it reports a direction (length at most 1)
// and whether it is held. Without a finger on it, the keyboard, a gamepad or the --input
// script drive it through Input::stick(stick_index). The game reads only direction() and
// is_touching().
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/render/screen.h"

namespace hf {

struct FloatingJoystick : Behaviour<FloatingJoystick> {
  int stick_index = 0;          // which keyboard, pad and script stick also drives it
  Rect screen_area{0, 0, 0.5f, 1};  // normalised 0-1 screen rectangle where a touch grabs it
  float max_distance = 140;     // logical screen pixels at which the knob stops
  // Maps the drag length (0-1) to a factor on the direction: points (length, factor) joined
  // by straight lines; empty is a factor of 1.
  std::vector<Vec2> sensitivity;
  // The stick's pictures: the base is shown at the press point while a finger holds it and
  // sized to 2 * max_distance across; the knob, a child of the base, sits at the drag.
  Ref<GameObject> base, knob;

  Vec2 direction() const;
  bool is_touching() const;
  // The finger holding it, -1 for none.
  int finger() const { return finger_; }

  void start() override;
  void update() override;
  void late_update() override;
  void on_disable() override;

 private:
  void release();
  float curve(float length) const;
  int finger_ = -1;
  Vec2 press_, offset_, touch_direction_;
  bool touching_ = false;
};

// A joystick object with a round base and knob drawn over the world.
GameObject* make_floating_joystick(GameObject* parent, int stick_index, Rect screen_area,
                                   Color base_color = Color{1, 1, 1, 0.35f}, Color knob_color = Color{1, 1, 1, 0.8f});

}  // namespace hf
