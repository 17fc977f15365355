/*
 * Counts physics steps and switches the object off at the limit.
 */
#include "arena/destroy_in_time.h"

namespace hf {

void DestroyInTime::on_enable() { time = 0; }

void DestroyInTime::fixed_update() {
  ++time;
  // The >= also catches a lifetime lowered below the current count.
  if (time >= timeToDesactive) {
    time = 0;
    game_object()->set_active(false);
  }
}

}  // namespace hf
