/*
 * Implements the dash punch, the throw and the wind blast on a shared base that makes one effect,
 * Flow, on first use and reuses it. The punch is timed by step number. The throw is a small state
 * machine: Throw and Return are set in turn, then catch_axe clears both and ActivateAxe restores
 * the held axe a moment later. The wind's strength is kept by windEffect, which starts again from
 * zero whenever it is enabled.
 */
#include "weapons/kits/battle_axe/battle_axe_abilities.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "weapons/framework/thrown_part.h"

namespace hf {

void BattleAxeAbility::start_use(int timeAb, PlayerDirection* owner, int numAbility, int TeamAb) {
  begin(timeAb, owner, numAbility, TeamAb);
  TotalTime = static_cast<float>(timeAb);
  if (!FirstTime) {
    FirstTime = true;
    Flow = make_effect(numAbility, nullptr, rbAxe.get());
    if (Flow) Flow->transform().set_position(kFlowAt);
  }
}

// Switches the effect off before moving it, so one that is still on restarts at the new pose
// instead of sliding there. With on false it is still placed, but stays off.
void BattleAxeAbility::place_flow(bool on, float rotation) {
  if (!Flow) return;
  Flow->set_active(false);
  Flow->transform().set_position(transform().position());
  Flow->transform().set_rotation(rotation);
  if (on) Flow->set_active(true);
}

// ---- the dash punch ----

void BatteAxeHit::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  start_use(timeAb, playdirPl, numAbility, TeamAb);
  maxTime = timeAb;
  place_flow(false);
}

void BatteAxeHit::fixed_update() {
  if (!count_step() && Flow) Flow->set_active(false);
  // Steps since activation: with maxTime 30, a time of 8 gives step 22, the punch.
  const int k = maxTime - time;
  Rigidbody2D* bodies[] = {Axe ? Axe->rbManche.get() : nullptr, Axe ? Axe->Rb.get() : nullptr};
  Vec2 force{};
  // One step of pull against the aim, then 19 steps (3 to 21) at 2.5 times that force along it.
  // Step 2 has no push, and handle and blade get the same force.
  if (k == 1) force = -PowerHit * speedDash;
  if (k >= kDriveFirst && k <= kDriveLast) force = PowerHit * speedDash * kDrive;
  if (force != Vec2{})
    for (Rigidbody2D* b : bodies)
      if (b) b->add_force(force);
  if (k == kPunchStep) {
    place_flow(true);
    play_clip(source.get(), PowerPunch, kPunchVolume);
  }
}

// ---- the throw ----

void BattleAxeLaunch::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  start_use(timeAb, playdirPl, numAbility, TeamAb);
  play_clip(source.get(), throwWeap);
  ElectricWaveEffect = Flow;
  electricChocWave = Flow ? Flow->get_component<Collider2D>() : nullptr;
  if (electricChocWave) electricChocWave->set_enabled(false);  // no wave yet on this throw
  if (Flow) Flow->set_active(false);
  if (!Axe) return;
  // Letting go of the hinge frees the axe from the hand; it must come before the impulse, or the
  // joint would hold the throw back.
  if (Axe->hj) Axe->hj->set_enabled(false);
  Throw = true;
  Return = false;
  if (rbAxe) rbAxe->add_force(PowerHit * speedDash, ForceMode::Impulse);
  invoke("ReturnAxe", kReturnDelay, [this] { ReturnAxe(); });
  Axe->set_damage(kThrownBlade, kThrownHandle);
  Axe->mark_flying(true);
}

void BattleAxeLaunch::fixed_update() {
  --time;
  if (!Axe) return;
  // The throw does not end when its time runs out, only at the catch. Until then this sets the
  // cooldown back to 50 on each step.
  if (time <= 0) Axe->TimeAbilityActive = kAfterCatch;
  if (!Return) return;
  Rigidbody2D* limb = Axe->rbAttached.get();
  const Vec2 to_limb = (limb ? limb->position() : transform().position2()) - transform().position2();
  const float q = to_limb.sqr_length();
  // q is the squared distance, capped at 3 as a factor. At 1 m the pull is 1 x 1 = 1; at 2 m, q is
  // 4, so it is 2 x 3 = 6; beyond that it grows only in line with distance.
  Distance = std::min(q, kPullCap);
  distanceReal = q;
  if (rbAxe) {
    rbAxe->add_force(to_limb * Distance);
    thrown::cap_speed(rbAxe.get(), kSquaredSpeedCap);
    // Inside about 31.6 m (the square root of 1000) speed drops by a factor of 1.1 each step,
    // which damps the pull so the axe does not keep circling the hand. The catch comes inside
    // about 4.5 m.
    if (distanceReal < kNearSquared) rbAxe->set_velocity(rbAxe->velocity() / kNearSlowDown);
  }
  if (distanceReal < kCatchSquared) catch_axe();
}

void BattleAxeLaunch::catch_axe() {
  Axe->mark_flying(false);
  Throw = Return = false;
  HingeJoint2D* hj = Axe->hj.get();
  Rigidbody2D* limb = Axe->rbAttached.get();
  // Limits stay off while the handle is put back and the hinge rejoined; ActivateAxe turns them on
  // again 0.02 s later.
  if (hj) hj->set_use_limits(false);
  if (Rigidbody2D* handle = Axe->rbManche.get(); handle && limb) {
    // Back in the hand the way it was first held: the handle on the hand, turned with it.
    handle->set_rotation(limb->rotation() + 180);
    handle->set_position(limb->position());
  }
  if (hj) hj->set_enabled(true);
  invoke("ActivateAxe", kActivateDelay, [this] { ActivateAxe(); });
  set_enabled(false);
}

void BattleAxeLaunch::ActivateAxe() {
  if (!Axe) return;
  Axe->set_damage(kHeldBlade, kHeldHandle);
  if (Axe->rbManche) Axe->rbManche->game_object()->set_active(true);
  game_object()->set_active(true);
  if (Axe->hj) {
    Axe->hj->set_enabled(true);
    Axe->hj->set_use_limits(true);
  }
  // Clears the speed left from the flight, which would otherwise swing the axe on in the hand.
  for (Rigidbody2D* b : {rbAxe.get(), Axe->rbManche.get()})
    if (b) {
      b->set_velocity({});
      b->set_angular_velocity(0);
    }
}

// ---- the wind ----

void BattleAxeWind::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  start_use(timeAb, playdirPl, numAbility, TeamAb);
  play_clip(source.get(), wind);
  // Aim (0, 1) gives 90 degrees plus rotCor. A zero aim gives atan2(0, 0) = 0, so rotCor alone.
  place_flow(true, std::atan2(PowerHit.y, PowerHit.x) * kRad2Deg + rotCor);
}

void windEffect::on_enable() {
  windPower = 0;
  if (ae) ae->set_force_magnitude(0);
}

void windEffect::fixed_update() {
  windPower += 1;
  // After 35 steps the magnitude is 35 / -7 = -5. It has no cap here and grows for as long as the
  // area stays on.
  if (ae) ae->set_force_magnitude(windPower / kGrowth);
}

}  // namespace hf
