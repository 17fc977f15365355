/*
 * Adds a rising increment to the scale each physics step and undoes it on switch-off.
 */
#include "arena/expand_t.h"

namespace hf {

void expandT::start() { startTaille = transform().local_scale(); }

void expandT::fixed_update() {
  // With grow 0.01 the steps add 0.005, 0.01, 0.015 and so on.
  csd += grow * 0.5f;
  transform().set_local_scale(transform().local_scale() + Vec3{csd, csd, csd});
}

void expandT::on_disable() {
  transform().set_local_scale(startTaille);
  csd = 0;
}

}  // namespace hf
