/*
 * Swings to and fro: at 1 degree per step it turns 75 degrees, then 150 back, and so on; the
 * reversing step itself does not turn.
 */
#include "arena/rotation_cycle.h"

#include "platform/engine/engine.h"

namespace hf {

void rotationCycle::start() {
  sens = rng().range(-5, 5);
  if (sens > 0) turnSpeed = -turnSpeed;
  time = kStartTime;
}

void rotationCycle::fixed_update() {
  ++time;
  if (time <= kHalfCycle) {
    transform().rotate(turnSpeed);
    return;
  }
  time = 0;
  turnSpeed = -turnSpeed;
}

}  // namespace hf
