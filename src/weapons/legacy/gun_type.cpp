/*
 * Gives the gun scripts one shared count step and release gate; the constraints are dropped by the
 * cooldown as it stands after counting.
 */
#include "weapons/legacy/gun_type.h"

namespace hf {

void GunType::count(LegacySkeleton& sk, int& cooldown, int* shot, float speed, bool unfreeze) {
  sk.count(cooldown, shot, speed);
  if (unfreeze && cooldown <= LegacySkeleton::kCarriedAbove) LegacySkeleton::constrain(sk.rb.get(), Constraints::None);
}

bool GunType::released(LegacySkeleton& sk, int cooldown) {
  const bool gate = cooldown <= 0;
  sk.arm(gate);
  sk.release(gate, !sk.aiming());
  return sk.take_release();
}

}  // namespace hf
