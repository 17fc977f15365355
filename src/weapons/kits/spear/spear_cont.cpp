/*
 * Runs a weapon whose single thrust slides its hinge anchor along the shaft. The controller lets
 * the cooldown count run on below zero, picks a weak or strong thrust from how long the player
 * waited, and hands that choice to the attack when the ability fires. The attack then times its
 * pushes, locks and anchor slides by the steps since the release, and puts the anchor and
 * constraints back after the swing.
 */
#include "weapons/kits/spear/spear_cont.h"

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace hf {

SpearCont::SpearCont() {
  handling = Handling::PerStep;
  cooldownTint = kUsedTint;
  // The tint follows the weak and strong thrusts, not only the end of the cooldown.
  tintsReady = false;
}

void SpearCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                           int equipedPart) {
  KitController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  if (rbManche) rbManche->set_layer(game_object()->layer());
  tint(ready_colour());
}

void SpearCont::start() {
  KitController::start();
  weakAttack = true;
}

void SpearCont::fixed_update() {
  count_down();
  // Exact matches, so flag and tint change once and hold in between: a release at -149 is still
  // weak, one at -150 is strong.
  if (TimeAbilityActive == 0) {
    weakAttack = true;
    tint(weapData ? weapData->colour(0) : Color::white());
  } else if (TimeAbilityActive == -kStrongWait) {
    weakAttack = false;
    tint(weapData ? weapData->colour(1) : Color::white());
  }
  take_direction();
  push_weapon();
  arm_and_fire(0);
}

void SpearCont::activePower(int numAbility, int /*NumTeam*/) {
  start_cooldown(numAbility);
  tint(kUsedTint);
  // The strength travels as the ability number, 1 for weak and 0 for strong, while the duration is
  // looked up by the real number.
  if (SpearAtt)
    SpearAtt->activated(weapData ? weapData->duration(numAbility) : 0, playDir.get(), weakAttack ? 1 : 0, numTeam);
}

HingeJoint2D* SpearAttack::hinge() const { return spear ? spear->hj.get() : nullptr; }

// Every anchor write keeps the anchor on the shaft's axis.
void SpearAttack::set_anchor_y(float y) {
  if (HingeJoint2D* h = hinge()) h->set_anchor({0, y});
}

void SpearAttack::push(float factor) {
  // With speedDash 240 and a 0.02 s step, factor 20 gives 96 newtons per unit of aim and factor 5
  // gives 24.
  if (rbSpear) rbSpear->add_force(PowerHit * factor * speedDash * game_time().fixed_delta_time);
}

void SpearAttack::stop_owner() {
  if (!playDir) return;
  if (playDir->rb2) playDir->rb2->set_velocity({});
  if (playDir->AvanceCorps) playDir->AvanceCorps->set_velocity({});
}

void SpearAttack::lock(unsigned constraints) {
  if (rbSpear) rbSpear->set_constraints(constraints);
  if (bras) bras->set_constraints(constraints);
}

void SpearAttack::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  TotalTime = static_cast<float>(time);
  play_clip(source.get(), attack);
  if (!FirstTime && playDir && spear) {
    FirstTime = true;
    bras = spear->rbAttached == playDir->mainsR[0] ? playDir->BrasR[0] : playDir->BrasR[1];
  }
  avant = true;
  AvantArriere = false;
  stop_owner();
  HingeJoint2D* h = hinge();
  // The rest anchor that the reset returns to: read it before the first slide, and never in
  // mid-swing.
  DefaultHinge = h ? h->anchor() : Vec2{};
  push(kHardPush);
  // Uses the travel left by the previous thrust, as the new one is chosen below; the very first
  // slide is 0.08.
  set_anchor_y(DefaultHinge.y + NewAnchorSpeed);
  push(kOutPush);
  if (numAbility != 0) {
    AbilityMelee = false;
    NewAnchorSpeed = NewAnchorSpeedReturn = kWeakTravel;
    log::debug(game_object()->name(), ": weak thrust");
  } else {
    AbilityMelee = true;
    NewAnchorSpeed = NewAnchorSpeedReturn = kStrongTravel;
    log::debug(game_object()->name(), ": strong thrust");
  }
  stop_owner();
}

void SpearAttack::fixed_update() {
  count_step();
  const int T = static_cast<int>(TotalTime);
  const bool weak = !AbilityMelee;
  if (time > T - 5) push(kHardPush);
  if (time == T - kLockStep) lock(Constraints::FreezeRotation);
  if (time > T - kSwingSteps) {
    if (time == T - kSlowStep && weak && playDir && playDir->rb2) {
      playDir->rb2->set_velocity(playDir->rb2->velocity() * 0.5f);
      if (playDir->AvanceCorps) playDir->AvanceCorps->set_velocity(playDir->rb2->velocity() * 0.5f);
    }
    HingeJoint2D* h = hinge();
    const float y = h ? h->anchor().y : 0;
    if (AvantArriere) {
      set_anchor_y(y - NewAnchorSpeedReturn / 1.5f);
      avant = false;
    } else {
      set_anchor_y(y + NewAnchorSpeed);
      push(kOutPush);
      if (!avant) {
        play_clip(source.get(), attack);
        avant = true;
      }
    }
    const float now = h ? h->anchor().y : 0;
    // A first weak thrust reaches 0.08 + 10 x 0.4 = 4.08, past 3.8, then returns by 0.267 a step
    // until it is below -0.32.
    if (now > (AbilityMelee ? kStrongReach : kWeakReach)) {
      AvantArriere = true;
      stop_owner();
    }
    if (now < kBackStop) {
      AvantArriere = false;
      stop_owner();
    }
  }
  // Step 70 no longer swings; with a duration of 80, time is 10 here.
  if (time == T - kSwingSteps) {
    if (HingeJoint2D* h = hinge()) h->set_anchor(DefaultHinge);
    lock(Constraints::None);
  }
  if (weak && time > T - kSwingSteps) push(kWeakPush);
}

}  // namespace hf
