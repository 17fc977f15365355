/*
 * MoveRockDown runs once, then MoveRockUp and MoveRockDown2 alternate through the completions of
 * the rock's own tween.
 */
#include "arena/rock_moving.h"

#include "arena/prop_tweens.h"

namespace hf {

using tween::Ease;

template <class Self>
void RockMoving<Self>::fall(float delay, float lids_delay) {
  // The lids are shut 0.12 s before the rock starts to drop: at 0.88 s against 1 s in the first
  // rock's first fall, at 2.88 s against 3 s later.
  props::move_y(lids(), {kLidsClosedY, kLidsCloseSeconds, lids_delay, Ease::InCubic});
  props::move_y(this->game_object(), {kDownY, kFallSeconds, delay, Ease::InCubic})
      .on_complete(props::then(static_cast<Self*>(this), [](Self& s) { s.MoveRockUp(); }));
}

template <class Self>
void RockMoving<Self>::MoveRockDown() {
  fall(Self::kFirstFallDelay, Self::kFirstLidsDelay);
}

template <class Self>
void RockMoving<Self>::MoveRockDown2() {
  fall(kRestAtTop, kLidsCloseDelay);
}

template <class Self>
void RockMoving<Self>::MoveRockUp() {
  props::move_y(lids(), {kLidsOpenY, kLidsOpenSeconds, kLidsOpenDelay, Ease::OutCubic});
  props::move_y(this->game_object(), {kUpY, kRiseSeconds, 0, Ease::InCubic})
      .on_complete(props::then(static_cast<Self*>(this), [](Self& s) { s.MoveRockDown2(); }));
}

// The template's bodies are in this source file, so each rock type must be instantiated here to
// link.
template class RockMoving<Rock1Moving>;
template class RockMoving<Rock2Moving>;
template class RockMoving<Rock3Moving>;

}  // namespace hf
