/*
 * A contact arms the size factor, which fixed_update then applies and lowers each step until the
 * switch-off.
 */
#include "arena/chutebloc.h"

#include "platform/physics/physics.h"

namespace hf {

void chutebloc::on_collision_enter(const Collision2D&) {
  // Contacts during the shrink don't restart it.
  if (time == 0) time = kStartSize;
}

void chutebloc::fixed_update() {
  if (time <= 0) return;
  transform().set_local_scale(Vec3{time, time, time});
  time -= kShrinkPerStep;
  if (time < kGoneBelow) game_object()->set_active(false);
}

}  // namespace hf
