/*
 * Splits a launcher's step in two: `begin_step` counts, steers and aims, and `released` then tests
 * that fresh aim and cooldown.
 */
#include "weapons/legacy/ult_launcher.h"

namespace hf {

void UltLauncher::begin_step() {
  ++sk.timeFirsAtt;
  // A `Cooldown` of 1 reaches 0 here, so `ready()` already holds this step.
  --Cooldown;
  LegacySkeleton::push(sk.rb.get(), sk.direction, sk.maniment);
  sk.aim();
}

bool UltLauncher::released() {
  sk.arm(ready());
  sk.release(ready(), !sk.aiming());
  return sk.take_release();
}

void UltLauncher::place(GameObject* o, const Transform& at, float turn) {
  if (o) LegacySkeleton::place(*o, at.position2(), at.rotation() + turn);
}

void UltLauncher::relaunch(GameObject* o, const Transform& at, float turn, Vec2 impulse) {
  if (o) LegacySkeleton::launch_at(*o, at.position2(), at.rotation() + turn, impulse);
}

}  // namespace hf
