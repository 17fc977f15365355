/*
 * Starts the turning tweens; the levers chain theirs by calling next_turn on completion, while the
 * wheel and saw loop a single one.
 */
#include "arena/turning_props.h"

#include "arena/prop_tweens.h"

namespace hf {

using tween::Ease;

template <class Self, int Sign>
void LeanTurnChain<Self, Sign>::next_turn() {
  // Even turns go the starting way, odd ones back.
  const float degrees = (turn % 2 == 0 ? Sign : -Sign) * kDegrees;
  // Counted before the tween starts, so the completion call sees the next parity: with Sign 1,
  // +360, then -360.
  ++turn;
  props::turn(this->game_object(), {degrees, kSeconds, 0, Ease::InCubic})
      .on_complete(props::then(static_cast<Self*>(this), [](Self& s) { s.next_turn(); }));
}

template class LeanTurnChain<LeanRotateArround, 1>;
template class LeanTurnChain<LeanRotateRight, -1>;

void RotationMiddle::start() { props::turn(game_object(), {kDegrees, kSeconds}).set_loop_forever(); }

void SawRotateItself::RotateSaw() { props::turn(game_object(), {kDegrees, kSeconds}).set_loop_forever(); }

}  // namespace hf
