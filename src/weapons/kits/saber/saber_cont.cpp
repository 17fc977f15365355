/*
 * Controls the saber from attachment to each release. InitWeapon separates the blades and collects
 * the owner's bodies, start schedules the first charge, fixed_update pushes the blades by aim and
 * stance, and activePower spends what powerAct has charged. Charging is a loop of delayed calls,
 * since spending a power schedules the next powerAct.
 */
#include "weapons/kits/saber/saber_cont.h"

#include "platform/engine/engine.h"
#include "platform/engine/random.h"

namespace hf {

SaberCont::SaberCont() {
  initShape.claim = SlotClaim::EitherHandFirst;
  handling = Handling::None;  // its own forces on the blades, below
  tintsReady = false;
  cooldownTint = kUsedTint;
}

Rigidbody2D* SaberCont::hand(int k) const { return playDir ? playDir->mainsR[static_cast<size_t>(k)].get() : nullptr; }
Rigidbody2D* SaberCont::arm(int k) const { return playDir ? playDir->BrasR[static_cast<size_t>(k)].get() : nullptr; }

void SaberCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                           int equipedPart) {
  KitController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  // The template builds blade 1 under blade 0. As a sibling it no longer inherits that blade's
  // scale, which is why the scale is copied below.
  if (rbgloves[1]) rbgloves[1]->transform().set_parent(transform().parent());
  for (auto& s : sp)
    if (s) s->set_enabled(true);
  rigid = bodies_under(playdirPl ? playdirPl->game_object() : nullptr);
  for (auto& s : spTeam)
    if (s && colTeam) s->color = colTeam->at(numTeam);
  invoke("size", kScaleCopy, [this] {
    if (rbgloves[0] && rbgloves[1]) rbgloves[1]->transform().set_local_scale(rbgloves[0]->transform().local_scale());
  });
}

void SaberCont::start() {
  StartGame = kStartDelay;
  numPower = rng().range(0, kPowers);
  for (auto& i : Indic)
    if (i) i->set_active(false);
  invoke("powerAct", kFirstCharge, [this] { powerAct(); });
}

void SaberCont::powerAct() {
  Ability = true;
  // numPower picks the tint, the indicator, the ability and, plus one, its duration, so it has to
  // stay within 0 to kPowers - 1.
  numPower = rng().range(0, kPowers);
  tint(kPowerTints[numPower]);
  if (Indic[static_cast<size_t>(numPower)]) Indic[static_cast<size_t>(numPower)]->set_active(true);
}

void SaberCont::fixed_update() {
  count_down();
  take_direction();
  arm_and_fire(0);
  if (direction == Vec2{}) return;
  if (stance) {
    // With speedMain at 100 and an aim of (1, 0), blade 0 gets -50 and blade 1 gets 100: opposite
    // pushes that turn the joined pair, with 50 left over along the aim.
    if (rbgloves[0]) rbgloves[0]->add_force(direction * -(speedMain * 0.5f));
    if (rbgloves[1]) rbgloves[1]->add_force(direction * speedMain);
  } else if (rbgloves[1]) {
    rbgloves[1]->add_force(direction * (speedMain / kDualShare));
  }
}

void SaberCont::activePower(int numAbility, int /*NumTeam*/) {
  start_cooldown(numAbility);
  TimeAbilityActive = TimeAbilityActiveMax = weapData ? weapData->cooldown(0) : 0;
  tint(kUsedTint);
  // The switch goes first, so a power activated below meets the new stance.
  if (StanceSwitch) StanceSwitch->activated(weapData ? weapData->duration(0) : 0, playDir.get(), TypeWeapon, numTeam);
  if (Ability) {
    // Duration 0 belongs to the stance switch, so power 1, the spin, takes duration 2.
    if (ABILITY_CLASS* power = ability(numPower))
      power->activated(weapData ? weapData->duration(numPower + 1) : 0, playDir.get(), numPower, numTeam);
    Ability = false;
    invoke("powerAct", kRecharge, [this] { powerAct(); });
    energy = 0;
  }
  for (auto& i : Indic)
    if (i) i->set_active(false);
}

}  // namespace hf
