/*
 * Moves the flail's ball, its drawn chain and its explosion. The controller pulls the owner after
 * a distant ball, and a clash with a weapon starts a short brake that fixed_update then works off.
 * The explosion turns its duration into two marks on a falling `time`: it pushes the ball up to
 * the first, freezes it there and thaws it at the second.
 */
#include "weapons/kits/flail/flail_cont.h"

#include "core/names.h"
#include "fighter/char_hp.h"
#include "platform/engine/engine.h"

namespace hf {

FlailCont::FlailCont() {
  cooldownTint = kUsedTint;
  initShape.move_to_limb = false;  // the chain brings the ball to the hand
}

void FlailCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                           int equipedPart) {
  KitController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  set_impact_push(kImpactForce, kImpactRadius);
}

void FlailCont::fixed_update() {
  Rigidbody2D* body = playDir ? playDir->AvanceCorps.get() : nullptr;
  if (body && Rb) {
    const Vec2 gap = Rb->position() - body->position();
    distyoyo = gap.sqr_length();
    // 60 square metres is a gap of about 7.75 m. The force points from the owner's body to the
    // ball and grows with the gap: at 8 m it is 560 N.
    if (distyoyo > kReachSquared) body->add_force(gap * kDrag);
  }
  KitController::fixed_update();
  if (stopCounter > 0) {
    --stopCounter;
    if (Rb) Rb->set_velocity(Rb->velocity() / kStepBrake);
  }
  if (filDuYoyo && playDir && playDir->CharData && playDir->CharData->Hp < 0) filDuYoyo->set_enabled(false);
}

void FlailCont::late_update() {
  if (!filDuYoyo || !Rb || !rbAttached) return;
  filDuYoyo->set_position_count(2);
  filDuYoyo->set_position(0, Vec3{Rb->transform().position2(), 0});
  filDuYoyo->set_position(1, Vec3{rbAttached->transform().position2(), 0});
}

void FlailCont::on_collision_enter(const Collision2D& c) {
  if (!c.game_object || !c.game_object->compare_tag(strings::kTagWeapon) || !Rb) return;
  Rb->set_velocity(Rb->velocity() / kClashBrake);
  // A new clash restarts the count rather than adding to it. If nothing else acts, a ball at 10
  // m/s drops to 7.7 at once, then to about 5.5, 3.9 and 2.8 over three steps.
  stopCounter = kBrakeSteps;
}

void FlailExplosion::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  // `time` runs down, so the later event has the smaller value: from 60, the explosion falls at 55
  // and the thaw at 10. A duration under 50 would put the thaw below zero.
  timeToStop = time - kHangSteps;
  timeToActive = time - kPushSteps;
}

void FlailExplosion::fixed_update() {
  count_step();  // the step on which it ends still does its work
  if (time >= timeToActive && rb) rb->add_force(PowerHit * SpeedBeforeExplose);
  if (time == timeToActive) {
    if (!FirstTime) {
      FirstTime = true;
      GameObject* ball = rb ? rb->game_object() : nullptr;
      explose1 = make_effect(2 * numAb, ball, rb.get());
      explose2 = make_effect(2 * numAb + 1, ball, rb.get());
    }
    for (GameObject* e : {explose1.get(), explose2.get()}) {
      if (!e) continue;
      e->transform().set_local_position(Vec3{});
      e->set_active(false);  // a blast still showing starts over
      e->set_active(true);
    }
    play_clip(source.get(), explose);
    // The constraints are saved only if the ball is not yet fully frozen; otherwise FreezeAll
    // itself would be stored, and the thaw would leave the ball fixed.
    if (rb && rb->constraints() != Constraints::FreezeAll) {
      frozenFrom_ = rb->constraints();
      rb->set_constraints(Constraints::FreezeAll);
    }
  }
  if (time == timeToStop && rb) rb->set_constraints(frozenFrom_);
}

}  // namespace hf
