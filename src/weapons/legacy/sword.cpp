/*
 * Steers the blade each step, then plays out a released dash while charge lasts. Charge is
 * negative: a fuller line means a lower `Propulsion`, so draining adds to it.
 */
#include "weapons/legacy/sword.h"

namespace hf {

void Sword::start() {
  set_up(*this, kStep);
  if (LineRenderer* line = SwordCharge.get()) line->set_position(0, Vec3{0, kEmpty, 0});
}

void Sword::fixed_update() {
  aim_and_arm();
  LegacySkeleton::push(sk.rb.get(), sk.direction, sk.maniment);
  if (Propulsion <= kFull && zeroAtteintGaz) {
    zeroAtteintGaz = false;
    colour_line(colour(0), colour(1));
  }
  if (zeroAtteintGaz && Propulsion > kRecharged) Powerhit = {};
  if (RecupHit > 0) {
    --RecupHit;
    if (Propulsion <= kEmpty) {
      // From -0.97 this step still dashes and ends at -0.9195; the next goes to `spent`.
      Propulsion += kDrain;
      draw_charge();
      if (Rigidbody2D* head = rbSword.get())
        LegacySkeleton::shift(head, Powerhit * (speed2 * LegacySkeleton::kStep));
    } else {
      spent(kEmpty);
    }
  }
  if (released()) colour_line(colour(2), colour(3));
}

}  // namespace hf
