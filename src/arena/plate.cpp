/*
 * Moves and tilts the plate relative to its current pose, after a delay.
 */
#include "arena/plate.h"

#include "platform/engine/engine.h"

namespace hf {

void plate::start() {
  invoke("Dep", kDelay, [this] { Dep(); });
}

void plate::Dep() {
  // The upper bound is excluded: -10, -9 or -8.
  const int d = rng().range(-10, -7);
  transform().translate(Vec3{0, static_cast<float>(d), kDepth});
  transform().set_rotation(transform().rotation() + kTilt);
}

}  // namespace hf
