// What the gun-type scripts (pistol, sniper, portal gun, potion) share of their step: the
// counters with the carry of a high starting cooldown, and the gate of their one power hit.
#pragma once

#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

struct GunType {
  // Counts the step. Above LegacySkeleton::kCarriedAbove the body is carried along the aim by
  // `speed` per second; otherwise, when `unfreeze`, every constraint of the body goes (undoing a
  // rotation freeze of the step before).
  static void count(LegacySkeleton& sk, int& cooldown, int* shot, float speed, bool unfreeze);
  // Arming and release while `cooldown` allows; true on the step the power hit is released.
  static bool released(LegacySkeleton& sk, int cooldown);
  // The warm or cool side tint of the indicator.
  static Color side_tint(const LegacySkeleton& sk) { return sk.PlayerOneOrTwo ? Color{1, 1, 0, 1} : Color{0, 1, 1, 1}; }
};

}  // namespace hf
