/*
 * Counts physics steps and switches its object off when the lifetime runs out.
 */
#include "fighter/destroy_in_time.h"

#include "platform/engine/object.h"

namespace hf {

void DestroyInTime::fixed_update() {
  if (++time >= timeToDesactive) {
    time = 0;
    game_object()->set_active(false);
  }
}

}  // namespace hf
