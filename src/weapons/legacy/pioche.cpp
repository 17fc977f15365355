/*
 * Launches TNT, a rock or a piston on a release and draws the next one when the reload reaches
 * zero. StatePower ties the two ends together: draw picks it and shows its icon, and power
 * launches it and hides that same icon. A change between the two would leave the wrong icon
 * showing.
 */
#include "weapons/legacy/pioche.h"

#include "platform/engine/math.h"
#include "platform/engine/random.h"

namespace hf {

void Pioche::start() {
  sk.set_up(*this, true);
  draw();
}

GameObject* Pioche::icon(int p) const { return (p == kTnt ? TntLogo : p == kRock ? RockLogo : PistonLogo).get(); }

void Pioche::draw() {
  StatePower = rng().range(0, 3);
  LegacySkeleton::show(Logo.get(), true);
  LegacySkeleton::show(icon(StatePower), true);
}

void Pioche::fixed_update() {
  begin_step();
  if (ready()) {
    LegacySkeleton::show(symboleUlt.get(), false);
    if (Cooldown == 0) draw();
  }
  if (released()) power();
}

void Pioche::power() {
  Cooldown = kReload;
  sk.play(PowerAbility);
  LegacySkeleton::show(Logo.get(), false);
  const Transform& at = transform();
  // At rotation 0 this is 2 metres toward negative x; at 90 degrees it is 2 metres below.
  const Vec2 back = rotate(Vec2{kBack, 0}, at.rotation());
  switch (StatePower) {
    case kTnt:
      if (GameObject* t = Tnt.get())
        LegacySkeleton::launch_at(*t, at.position2(), t->transform().rotation(), sk.Power * kTntSpeed);
      break;
    case kRock:
      if (GameObject* r = Rock.get()) LegacySkeleton::launch_at(*r, at.position2() + back, 0, {});
      break;
    default:
      if (GameObject* p = Piston.get()) {
        // The moving part goes back to kPistonOut while the piston is off, so the piston comes on
        // already reset.
        p->set_active(false);
        LegacySkeleton::place(*p, at.position2() + back, at.rotation() + 180);
        if (GameObject* m = PistonMovible.get()) m->transform().set_local_position(kPistonOut);
        p->set_active(true);
      }
      break;
  }
  LegacySkeleton::show(icon(StatePower), false);
  LegacySkeleton::show(symboleUlt.get(), true);
}

}  // namespace hf
