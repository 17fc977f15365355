/*
 * Launches one of three objects for a released aim and shows the coming power as the indicator's
 * tint. The choice after a use depends on which objects are still active, so next_power() must run
 * after the launch.
 */
#include "weapons/legacy/lamp.h"

#include "platform/engine/random.h"
#include "weapons/legacy/ult_tints.h"

namespace hf {

namespace {
// An unset object counts as not out, so its power is kept.
bool out(const Ref<GameObject>& o) { return o && o->active_self(); }
}  // namespace

void Lamp::start() {
  sk.set_up(*this, true);
  StatePower = rng().range(0, 3);
  LegacySkeleton::tint(Indic.get(), ult_tints::three(StatePower));
}

int Lamp::next_power(int p) const {
  if (p == kRed && out(red)) p = rng().range(1, 3);
  if (p == kGreen && out(green)) {
    p = rng().range(0, 2);
    // The draw gives 0 or 1, and 1 is green itself; turning it into violet leaves red and violet
    // equally likely before the violet check.
    if (p == kGreen) p = kViolet;
  }
  if (p == kViolet && out(violet)) p = rng().range(0, 2);
  return p;
}

void Lamp::fixed_update() {
  begin_step();
  if (ready()) LegacySkeleton::tint(Indic.get(), ult_tints::three(StatePower));
  if (released()) power();
}

void Lamp::power() {
  Cooldown = kReload;
  switch (StatePower) {
    case kRed:
      relaunch(red.get(), transform(), kTurn, sk.Power * speed1);
      sk.play(PowerAbilityFire, vol);
      if (Rigidbody2D* body = sk.rb.get()) body->add_force(sk.Power * kKick, ForceMode::Impulse);
      break;
    case kGreen:
      place(green.get(), transform(), kTurn);
      LegacySkeleton::show(green.get(), true);
      Cooldown = kJetReload;
      sk.play(PowerAbilityFly, vol);
      break;
    default:
      relaunch(violet.get(), transform(), 0, sk.Power * (speed2 / kVioletDivide));
      sk.play(PowerAbilityLaser, vol);
      break;
  }
  LegacySkeleton::tint(Indic.get(), ult_tints::kReloadFaint);
  // The green check already sees the jet shown above.
  StatePower = next_power(StatePower);
}

}  // namespace hf
