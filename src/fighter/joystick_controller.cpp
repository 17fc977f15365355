/*
 * Turns touches in one screen area into a shaped stick vector. update follows a single finger from
 * press to release and calls the press, drag and release handlers, which place the base and knob
 * and set the vector.
 */
#include "fighter/joystick_controller.h"

#include "platform/input/input.h"

namespace hf {

float JoystickController::Evaluate(float t) const {
  const auto& c = inputSensitivity;
  if (c.empty()) return 1;
  if (t <= c.front().x) return c.front().y;
  // The points must be in ascending x. With (0, 0.5) and (1, 1), t = 0.5 gives a factor of 0.75,
  // so a half drag reports 0.375.
  for (size_t i = 1; i < c.size(); ++i)
    if (t <= c[i].x) {
      float span = c[i].x - c[i - 1].x;
      float f = span > 0 ? (t - c[i - 1].x) / span : 1;
      return lerp(c[i - 1].y, c[i].y, f);
    }
  return c.back().y;
}

void JoystickController::start() {
  if (joystick) {
    joystick->transform().set_position(Vec3{0, 0, 0});
    joystick->set_active(false);
  }
}

void JoystickController::SetInputVector(Vec3 v) {
  float f = Evaluate(v.xy().length());
  input_ = Vec3{v.x * f, v.y * f, 0};
}

void JoystickController::PlaceKnob(Vec3 offset) {
  if (joystickPoint) joystickPoint->transform().set_local_position(offset);
}

void JoystickController::OnPress(Vec2 screen) {
  press_ = screen;
  // F13: the flag follows the finger.
  touching_ = true;
  if (joystick) {
    // Switching off first makes the base start afresh at the new place even if it was still
    // active.
    joystick->set_active(false);
    joystick->transform().set_position(Vec3{screen, 0});
    joystick->set_active(true);
  }
}

void JoystickController::OnDrag(Vec2 screen) {
  Vec2 offset = screen - press_;
  // A drag of 70 pixels gives length 0.5 before the curve at the default maximum of 140; one of
  // 280 is cut to 1.
  if (offset.length() > maxPointDistance) offset = offset.normalized() * maxPointDistance;
  SetInputVector(Vec3{offset / maxPointDistance, 0});
  PlaceKnob(Vec3{offset, 0});
}

void JoystickController::OnRelease() {
  touching_ = false;
  if (joystick) joystick->set_active(false);
}

void JoystickController::OnDragEnd() {
  SetInputVector(Vec3{});
  if (joystick) joystick->transform().set_position(Vec3{0, 0, 0});
  PlaceKnob(Vec3{});
}

void JoystickController::update() {
  const Rect area{screen_area.x * kScreenWidth, screen_area.y * kScreenHeight, screen_area.width * kScreenWidth,
                  screen_area.height * kScreenHeight};
  for (int i = 0; i < Input::touch_count(); ++i) {
    Touch t = Input::touch(i);
    // Only a new press inside the area claims the stick, and only while no finger holds it.
    if (finger_ < 0 && t.phase == TouchPhase::Began && area.contains(t.position)) {
      finger_ = t.finger_id;
      OnPress(t.position);
      continue;
    }
    if (t.finger_id != finger_) continue;
    if (t.phase == TouchPhase::Moved) {
      OnDrag(t.position);
      dragging_ = true;
    } else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      OnRelease();
      // A press that never moved set no vector and left the knob alone, so only a drag needs the
      // reset.
      if (dragging_) OnDragEnd();
      dragging_ = false;
      finger_ = -1;
    }
  }
}

}  // namespace hf
