/*
 * Runs the dagger kit and its paired dash. The controller gathers the fighter's bodies at set-up
 * and holds numberOfUlt, which picks both the ready colour and the speed of the next throw. The
 * dash counts `time` down, throws those bodies, halves their speed twice and then advances
 * numberOfUlt through its link to the controller.
 */
#include "weapons/kits/dagger/dagger_cont.h"

#include "platform/engine/engine.h"

namespace hf {

DaggerCont::DaggerCont() {
  handling = Handling::PerForce;
  cooldownTint = kUsedTint;
}

void DaggerCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                            int equipedPart) {
  KitController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  set_impact_push(kImpactForce, kImpactRadius);
  rigid = bodies_under(playdirPl ? playdirPl->game_object() : nullptr);
}

void DaggerCont::show_ready() { tint(weapData ? weapData->colour(numberOfUlt) : Color::white()); }

void DaggerCont::fixed_update() {
  KitController::fixed_update();
  // The forward body keeps going the way it goes.
  if (playDir && playDir->AvanceCorps) playDir->AvanceCorps->add_force(playDir->AvanceCorps->velocity());
}

void DaggerDash::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  play_clip(source.get(), dash);
  Rigidbody2D* body = dagger ? dagger->Rb.get() : nullptr;
  if (!FirstTime) {
    FirstTime = true;
    Flow = make_effect(numAbility, body ? body->game_object() : nullptr, body);
    if (Flow) Flow->transform().set_local_position(Vec3{});
  }
  if (Flow) {
    Flow->set_active(false);  // a trail still showing starts over
    Flow->set_active(true);
  }
}

void DaggerDash::fixed_update() {
  count_step();
  if (!dagger) return;
  if (time == kThrowStep) {
    // Read before this dash advances numberOfUlt, so the first gets 35 and the second 60 per unit
    // of aim. If nothing else acts, the halvings take 35 to 17.5 and then 8.75.
    const Vec2 v = PowerHit * (dagger->numberOfUlt == 0 ? kFirstSpeed : kSecondSpeed);
    for (auto& b : dagger->rigid)
      if (b) b->set_velocity(v);
  }
  if (time == kFirstHalf || time == kSecondHalf)
    for (auto& b : dagger->rigid)
      if (b) b->set_velocity(b->velocity() * 0.5f);
  // `time` is tested first so that the count rises once a dash: 0 to 1 after the first, 1 to 2 and
  // back to 0 after the second. It must not stay at 2, as it picks one of two colours.
  if (time == kSecondHalf && ++dagger->numberOfUlt == 2) {
    if (sp) sp->color = Color::white();
    dagger->TimeAbilityActive = dagger->TimeAbilityActiveMax = kPairRest;
    dagger->numberOfUlt = 0;
  }
  if (time >= kFirstHalf && dagger->Rb) dagger->Rb->add_force(PowerHit * maniment * kPush);
}

}  // namespace hf
