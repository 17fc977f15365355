/*
 * Builds the single tweens that the props chain together. Each function checks its object, starts
 * the tween and applies the leg's delay and easing, then hands back the handle so the caller can
 * add a completion call.
 */
#include "arena/prop_tweens.h"

#include "platform/render/sprite_renderer.h"

namespace hf::props {

namespace {
tween::TweenHandle shaped(tween::TweenHandle h, const Leg& l) {
  h.set_delay(l.delay).set_ease(l.ease);
  return h;
}
}  // namespace

tween::TweenHandle move_y(GameObject* o, const Leg& l) {
  return o ? shaped(tween::move_local_y(o, l.to, l.seconds), l) : tween::TweenHandle{};
}
tween::TweenHandle move_x(GameObject* o, const Leg& l) {
  return o ? shaped(tween::move_x(o, l.to, l.seconds), l) : tween::TweenHandle{};
}
tween::TweenHandle scale_x(GameObject* o, const Leg& l) {
  return o ? shaped(tween::scale_x(o, l.to, l.seconds), l) : tween::TweenHandle{};
}
tween::TweenHandle scale_y(GameObject* o, const Leg& l) {
  return o ? shaped(tween::scale_y(o, l.to, l.seconds), l) : tween::TweenHandle{};
}
// Here the leg's target is an amount to turn by, not a final angle: 720 means two full turns.
tween::TweenHandle turn(GameObject* o, const Leg& l) {
  return o ? shaped(tween::rotate_by(o, l.to, l.seconds), l) : tween::TweenHandle{};
}

tween::TweenHandle sprite_alpha(GameObject* o, const Leg& l) {
  SpriteRenderer* sr = o ? o->get_component<SpriteRenderer>() : nullptr;
  if (!sr) return {};
  // The tween's callbacks hold a Ref, so if the renderer goes first they read a default colour and
  // write nothing.
  Ref<SpriteRenderer> ref(sr);
  auto h = tween::alpha_of(
      o, [ref] { return ref ? ref->color : Color{}; },
      [ref](Color c) {
        if (ref) ref->color = c;
      },
      l.to, l.seconds);
  return shaped(h, l);
}

// Takes no easing, unlike the leg-based tweens.
tween::TweenHandle sprite_color(GameObject* o, Color to, float seconds, float delay) {
  SpriteRenderer* sr = o ? o->get_component<SpriteRenderer>() : nullptr;
  if (!sr) return {};
  Ref<SpriteRenderer> ref(sr);
  auto h = tween::color_of(
      o, [ref] { return ref ? ref->color : Color{}; },
      [ref](Color c) {
        if (ref) ref->color = c;
      },
      to, seconds);
  h.set_delay(delay);
  return h;
}

}  // namespace hf::props
