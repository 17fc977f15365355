/*
 * Turns the drag of one finger into a direction and places the stick's pictures under it. update()
 * has two states told apart by finger_: with none held it looks for a new touch to claim, and with
 * one held it follows that touch until it ends or vanishes. late_update() then draws from the
 * press_ and offset_ that update() left. Without a finger, the queries answer from Input::stick.
 */
#include "platform/input/floating_joystick.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

namespace {
// Drawn over the fighters and the map, below the UI.
constexpr int kBaseSortingOrder = 900;
constexpr float kKnobFraction = 0.45f;  // knob diameter over base diameter
}  // namespace

Vec2 FloatingJoystick::direction() const {
  if (touching_ || finger_ >= 0) return touch_direction_;
  return Input::stick(stick_index).direction;
}

bool FloatingJoystick::is_touching() const {
  if (finger_ >= 0) return touching_;
  return Input::stick(stick_index).touched;
}

// The points must be in ascending x; lengths outside them take the factor of the nearest end. With
// points (0, 0) and (1, 2), a length of 0.25 gives 0.5.
float FloatingJoystick::curve(float len) const {
  if (sensitivity.empty()) return 1;
  if (len <= sensitivity.front().x) return sensitivity.front().y;
  for (size_t i = 1; i < sensitivity.size(); ++i) {
    Vec2 a = sensitivity[i - 1], b = sensitivity[i];
    if (len <= b.x) return b.x > a.x ? lerp(a.y, b.y, (len - a.x) / (b.x - a.x)) : b.y;
  }
  return sensitivity.back().y;
}

void FloatingJoystick::start() {
  if (base) base->set_active(false);
}

void FloatingJoystick::release() {
  finger_ = -1;
  touching_ = false;
  offset_ = touch_direction_ = {};
  if (base) base->set_active(false);
}

void FloatingJoystick::on_disable() { release(); }

void FloatingJoystick::update() {
  if (finger_ < 0) {
    for (int i = 0, n = Input::touch_count(); i < n; ++i) {
      Touch t = Input::touch(i);
      // Only a touch that begins now can grab the stick; a finger sliding in from elsewhere
      // cannot.
      if (t.phase != TouchPhase::Began || Input::touch_claimed_by_other(t.finger_id, this)) continue;
      Vec2 norm{t.position.x / kScreenWidth, t.position.y / kScreenHeight};
      if (!screen_area.contains(norm) || Input::pointer_over_ui(t.position)) continue;
      // Press: the stick shows where the finger is, and counts as held at once.
      Input::claim_touch(t.finger_id, this);
      finger_ = t.finger_id;
      press_ = t.position;
      offset_ = touch_direction_ = {};
      touching_ = true;
      if (base) base->set_active(true);
      return;
    }
    return;
  }
  for (int i = 0, n = Input::touch_count(); i < n; ++i) {
    Touch t = Input::touch(i);
    if (t.finger_id != finger_) continue;
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) break;
    Vec2 off = t.position - press_;
    // The floor keeps the division below from being by zero when max_distance is 0.
    float md = std::max(max_distance, 1e-3f);
    if (off.length() > md) off = off.normalized() * md;
    offset_ = off;
    Vec2 v = off / md;
    // With max_distance 140, a drag of 70 to the right gives v = (0.5, 0); a factor of 3 would
    // make that 1.5, which the next line cuts to 1.
    touch_direction_ = v * curve(v.length());
    if (touch_direction_.length() > 1) touch_direction_ = touch_direction_.normalized();
    return;
  }
  // Reached when the held finger ended, was cancelled or is no longer listed.
  release();
}

void FloatingJoystick::late_update() {
  if (!base || !base->active_self()) return;
  Camera* cam = Camera::main();
  if (!cam) return;
  // Keep the pictures the same size on screen whatever the camera's zoom.
  float units_per_pixel = 2 * cam->orthographic_size / kScreenHeight;
  // With an orthographic size of 5 and a height of 1080, a pixel is about 0.0093 units, so 280
  // pixels make about 2.6 units.
  float diameter = 2 * max_distance * units_per_pixel;
  Vec3 p{cam->screen_to_world(press_), base->transform().position().z};
  base->transform().set_position(p);
  base->transform().set_rotation(0);
  base->transform().set_local_scale(Vec3{diameter, diameter, 1});
  // The base's scale applies to its child, so this offset counts in base diameters: a full drag
  // gives 0.5, the rim.
  if (knob) knob->transform().set_local_position(Vec2{offset_.x, offset_.y} / (2 * std::max(max_distance, 1e-3f)));
}

GameObject* make_floating_joystick(GameObject* parent, int stick_index, Rect area, Color base_color, Color knob_color) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = e.create_object(stick_index == 0 ? "Joystick Left" : "Joystick Right", parent);
  auto* j = root->add_component<FloatingJoystick>();
  j->stick_index = stick_index;
  j->screen_area = area;
  GameObject* base = e.create_object("Base", root);
  auto* bs = base->add_component<SpriteRenderer>();
  bs->shape = SpriteShape::Circle;
  bs->color = base_color;
  bs->sorting_order = kBaseSortingOrder;
  // As a child of the base, the knob is moved and scaled along with it.
  GameObject* knob = e.create_object("Knob", base);
  auto* ks = knob->add_component<SpriteRenderer>();
  ks->shape = SpriteShape::Circle;
  ks->size = {kKnobFraction, kKnobFraction};
  ks->color = knob_color;
  ks->sorting_order = kBaseSortingOrder + 1;
  j->base = base;
  j->knob = knob;
  return root;
}

}  // namespace hf
