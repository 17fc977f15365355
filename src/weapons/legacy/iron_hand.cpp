/*
 * Fires one of three powers for a released aim and then runs the later phases of the flame and the
 * jet. power() acts once and sets flametrow or Flight; running() follows it in the same step and
 * reads those flags with Cooldown as the timer.
 */
#include "weapons/legacy/iron_hand.h"

#include "platform/engine/math.h"
#include "platform/engine/random.h"
#include "weapons/legacy/ult_tints.h"

namespace hf {

void IronHand::start() {
  sk.set_up(*this, true);
  StatePower = rng().range(0, 3);
  LegacySkeleton::tint(Indic.get(), ult_tints::three(StatePower));
}

void IronHand::fixed_update() {
  begin_step();
  if (ready()) LegacySkeleton::tint(Indic.get(), ult_tints::three(StatePower));
  if (released()) power();
  running();
}

void IronHand::power() {
  Cooldown = kReload;
  switch (StatePower) {
    case kFlame:
      place(Flamme.get(), transform(), kTurn);
      LegacySkeleton::show(Flamme.get(), true);
      flametrow = true;
      sk.play(PowerAbilityFire);
      // The hand cannot turn until running() lifts this at Cooldown 125, 15 below the reload of
      // 140.
      LegacySkeleton::constrain(sk.rb.get(), Constraints::FreezeRotation);
      break;
    case kFlight:
      place(Propulsion.get(), transform(), kTurn);
      LegacySkeleton::show(Propulsion.get(), true);
      Flight = true;
      // Replaces the 140 set above, so the lift lasts while Cooldown goes from 100 down to 21.
      Cooldown = kFlightReload;
      sk.play(PowerAbilityFly);
      break;
    default:
      if (GameObject* laser = Laser.get()) {
        place(laser, transform());
        laser->set_active(true);
        if (auto* body = laser->get_component<Rigidbody2D>()) body->add_force(sk.Power * kLaserSpeed, ForceMode::Impulse);
      }
      sk.play(PowerAbilityLaser);
      break;
  }
  LegacySkeleton::tint(Indic.get(), ult_tints::kReloadFaint);
  StatePower = rng().range(0, 3);
}

void IronHand::running() {
  if (flametrow) {
    if (Cooldown == kFlameEnd) {
      flametrow = false;
      LegacySkeleton::show(FlammeEffect.get(), false);
    } else if (Cooldown > kFlameEnd && Cooldown % kPuffEvery == 0) {
      // One effect object serves every puff: it is sent again at 135, 120, 105, 90, 75, 60 and 45.
      relaunch(FlammeEffect.get(), transform(), kTurn, rotate(Vec2{0, kPuff}, transform().rotation() + kTurn));
    }
    if (flametrow && Cooldown == kFlameUnfreeze)
      if (Rigidbody2D* body = sk.rb.get()) body->set_constraints(body->constraints() & ~Constraints::FreezeRotation);
  }
  if (Flight) {
    if (Cooldown > kFlightEnd) {
      // The factor is negative, so an aim straight down (y = -1) lifts with 405 and an upward aim
      // pushes down.
      if (Rigidbody2D* torso = Corps.get()) torso->add_force(Vec2{0, kLift * sk.Power.y});
    } else if (Cooldown == kFlightEnd) {
      LegacySkeleton::show(Propulsion.get(), false);
      Flight = false;
    }
  }
}

}  // namespace hf
