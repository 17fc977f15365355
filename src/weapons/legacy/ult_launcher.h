// What the first-generation scripts that launch or switch on an effect object share: the
// step's start (counters, the steering with the previous step's aim, then this step's aim), the
// gate of their one power hit, and the placing of their effect objects at the weapon.
#pragma once

#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

struct UltLauncher {
  LegacySkeleton sk;
  int Cooldown = 0;
  int StatePower = 0;  // the power of the next release

  // Counts the step, steers along the previous step's aim, then takes this step's aim.
  void begin_step();
  // Arming and release while the reload has run out; true on the step of the release.
  bool released();
  bool ready() const { return Cooldown <= 0; }
  // Places `o` at `at`'s position and rotation turned `turn` degrees about its own z.
  static void place(GameObject* o, const Transform& at, float turn = 0);
  // Switches `o` off, places it at `at` turned `turn`, switches it on and gives its body
  // `impulse`, in world axes.
  static void relaunch(GameObject* o, const Transform& at, float turn, Vec2 impulse);
};

}  // namespace hf
