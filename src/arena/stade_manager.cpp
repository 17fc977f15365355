/*
 * Climb and sink start each other when the backdrop's tween completes; the neon tweens run beside
 * it and lead to nothing.
 */
#include "arena/stade_manager.h"

#include "arena/prop_tweens.h"

namespace hf {

using tween::Ease;

void StadeManager::MoveStadiumUp() {
  props::move_y(background.get(), {kUpY, kSeconds, 0, Ease::InOutCubic})
      .on_complete(props::then(this, [](StadeManager& s) { s.MoveStadiumDown(); }));
  props::scale_x(neonFire.get(), {kNeonWidth, kNeonSeconds, kNeonDelay, Ease::OutCubic});
  // Alpha rises at once, but after a sink the width stays 0 until its 2 s delay ends.
  props::sprite_alpha(neonFire.get(), {1, kNeonSeconds});
}

void StadeManager::MoveStadiumDown() {
  props::move_y(background.get(), {kDownY, kSeconds, 0, Ease::InOutCubic})
      .on_complete(props::then(this, [](StadeManager& s) { s.MoveStadiumUp(); }));
  props::scale_x(neonFire.get(), {0, kNeonSeconds, 0, Ease::InCubic});
  props::sprite_alpha(neonFire.get(), {0, kNeonSeconds});
}

}  // namespace hf
