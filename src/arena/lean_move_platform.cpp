/*
 * Loops through the four target pairs, each step started by the completion of the one before.
 */
#include "arena/lean_move_platform.h"

#include "arena/prop_tweens.h"

namespace hf {

using tween::Ease;

void LeanMovePlatform::start() { MovePlat(); }

void LeanMovePlatform::run(int i) {
  step = i;
  const Targets& t = kSteps[i];
  // Both moves have the same length and no delay, so the left one's completion can stand for the
  // pair.
  props::move_x(platformRight.get(), {t.right, kSeconds, 0, Ease::InCubic});
  props::move_x(platformLeft.get(), {t.left, kSeconds, 0, Ease::InCubic})
      .on_complete(props::then(this, [i](LeanMovePlatform& p) { p.run((i + 1) % 4); }));
}

}  // namespace hf
