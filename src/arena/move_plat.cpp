/*
 * Each platform alternates between StepA and StepB, the completion of one leg starting the other,
 * so the two legs don't overlap.
 */
#include "arena/move_plat.h"

#include "arena/prop_tweens.h"

namespace hf {

using tween::Ease;

void MovePlatInfini::start() { StepA(); }
// The first leg also takes 13 s, whatever height the platform was placed at.
void MovePlatInfini::StepA() {
  props::move_y(game_object(), {kLowY, kSeconds, 0, Ease::InOutCubic})
      .on_complete(props::then(this, [](MovePlatInfini& p) { p.StepB(); }));
}
void MovePlatInfini::StepB() {
  props::move_y(game_object(), {kHighY, kSeconds, 0, Ease::InOutCubic})
      .on_complete(props::then(this, [](MovePlatInfini& p) { p.StepA(); }));
}

void MovePlatLava::start() { StepA(); }
void MovePlatLava::StepA() {
  // kRest is the delay before the move, so a full cycle takes 2 * (5 + 8) = 26 s.
  props::move_y(game_object(), {kLowY, kSeconds, kRest, Ease::InOutCubic})
      .on_complete(props::then(this, [](MovePlatLava& p) { p.StepB(); }));
}
void MovePlatLava::StepB() {
  props::move_y(game_object(), {kHighY, kSeconds, kRest, Ease::OutCubic})
      .on_complete(props::then(this, [](MovePlatLava& p) { p.StepA(); }));
}

}  // namespace hf
