// What the tweened props share: a leg of a tween chain, and completion calls that reach the
// component that owns the chain only while it lives (the objects it moves may outlive it).
// Times are seconds of game time.
#pragma once

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/engine/ref.h"
#include "platform/tween/tween.h"

namespace hf::props {

// One tween of a chain: to a target over `seconds`, after `delay` seconds, with an easing.
struct Leg {
  float to = 0;
  float seconds = 0;
  float delay = 0;
  tween::Ease ease = tween::Ease::Linear;
};

// The next step of a chain, called with the owning component while it is alive.
template <class T, class F>
std::function<void()> then(T* owner, F step) {
  Ref<T> ref(owner);
  return [ref, step] {
    if (T* c = ref.get()) step(*c);
  };
}

// Local y, world x, one scale axis, a turn, the sprite's alpha or colour of `o`, as a leg.
// A missing object gives a tween that does nothing.
tween::TweenHandle move_y(GameObject* o, const Leg& l);
tween::TweenHandle move_x(GameObject* o, const Leg& l);
tween::TweenHandle scale_x(GameObject* o, const Leg& l);
tween::TweenHandle scale_y(GameObject* o, const Leg& l);
tween::TweenHandle turn(GameObject* o, const Leg& degrees);
tween::TweenHandle sprite_alpha(GameObject* o, const Leg& l);
tween::TweenHandle sprite_color(GameObject* o, Color to, float seconds, float delay = 0);

}  // namespace hf::props
