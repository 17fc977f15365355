/*
 * Keeps a charge that falls toward -3.4, so lower means fuller, and ties it to the aim and the
 * dash. A repeating timer lowers it, a release checks it, and spent empties it. A taken release
 * sets RecupHit to 100, and nothing in these methods counts that down.
 */
#include "weapons/legacy/charge_line.h"

#include "fighter/balance.h"

namespace hf {

void ChargeLine::set_up(Component& self, float step) {
  sk.set_up(self, false);
  for (size_t i = 0; i < 2; ++i) {
    GameObject* leg = (i == 0 ? Jambe1 : Jambe2).get();
    if (leg) jambes[i] = leg->get_component<Jambe>();
  }
  self.invoke_repeating("recupstate", kFirstCharge, kChargeEvery, [this, step] { recharge(step); });
}

void ChargeLine::recharge(float step) {
  // Can overshoot by part of a step, which the next call trims: from 0 with a step of 0.5, seven
  // calls reach -3.5 and the eighth sets -3.4.
  if (Propulsion > kFull) Propulsion -= step;
  else Propulsion = kFull;
  draw_charge();
}

void ChargeLine::draw_charge() {
  if (LineRenderer* line = SwordCharge.get()) line->set_position(1, Vec3{0, Propulsion, 0});
}

void ChargeLine::colour_line(Color start, Color end) {
  if (LineRenderer* line = SwordCharge.get()) {
    line->start_color = start;
    line->end_color = end;
  }
}

void ChargeLine::aim_and_arm() {
  for (auto& leg : jambes)
    if (Jambe* j = leg.get()) j->WeaponMoove = Powerhit;
  // Halving undoes the doubling two lines down, so the dash keeps its direction and length from
  // step to step.
  if (RecupHit >= kDashAim) sk.direction = Powerhit * 0.5f;
  else sk.read_input();
  if (sk.aiming()) Powerhit = sk.direction * 2;
  sk.normalise();
  sk.arm(true);
  sk.release(true, !sk.aiming());
  ++sk.timeFirsAtt;
}

bool ChargeLine::released() {
  if (!sk.take_release()) return false;
  draw_charge();
  const bool taken = Propulsion <= kFull && sk.timeFirsAtt > LegacySkeleton::kWarmUpSteps;
  if (taken) {
    sk.play(PowerAbility);
    RecupHit = kDash;
    LegacySkeleton::show(Gaz.get(), true);
  }
  // A release that was taken has just set 100, so its aim survives this test.
  if (RecupHit <= kTaken) sk.direction = {};
  return taken;
}

void ChargeLine::spent(float empty) {
  Powerhit = {};
  Propulsion = empty;
  LegacySkeleton::show(Gaz.get(), false);
  zeroAtteintGaz = true;
}

}  // namespace hf
