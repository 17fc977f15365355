/*
 * Steers the lance through the player's two hands and runs its spinning orb. In each step
 * LanceCont counts the cooldown, shows the loaded ability, fires, and then pushes the hands in
 * opposite directions. While LanceRotOrb is enabled that push is left out, and the ability's own
 * torque turns the lance instead.
 */
#include "weapons/kits/lance/lance_cont.h"

#include "platform/engine/engine.h"

namespace hf {

LanceCont::LanceCont() {
  initShape.claim = SlotClaim::EitherHandFirst;
  handling = Handling::None;
  drawnAbilities = kAbilities;
  firesLoaded = true;
  cooldownTint = kIdle;
}

void LanceCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                           int equipedPart) {
  KitController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  Rigidbody2D* hand2 = playdirPl ? playdirPl->mainsR[1].get() : nullptr;
  // A missing player, hand or wrist joint is passed over and changes no limits.
  if (auto* wrist = hand2 ? hand2->game_object()->get_component<HingeJoint2D>() : nullptr) wrist->set_use_limits(false);
}

void LanceCont::show_ready() {
  // Both gems go dark before one is lit, so the previous ability's gem can't stay on beside the
  // new one.
  tint(kIdle);
  if (AbilityActive >= 0 && AbilityActive < static_cast<int>(sp.size()) && sp[static_cast<size_t>(AbilityActive)])
    sp[static_cast<size_t>(AbilityActive)]->color = kLoaded;
  if (AbilityActive == 1 && ElectricIndic) ElectricIndic->set_active(true);
}

void LanceCont::fixed_update() {
  if (count_down()) show_ready();
  take_direction();
  arm_and_fire(loaded());
  ABILITY_CLASS* spin = ability(1);
  if ((spin && spin->enabled()) || !playDir) return;
  // Equal and opposite pushes cancel as a shove and leave a turning couple. An aim of (0, 1)
  // pushes the front hand up and the rear hand down, which raises the point.
  const Vec2 f = direction * maniment * game_time().fixed_delta_time;
  if (playDir->mainsR[0]) playDir->mainsR[0]->add_force(f);
  if (playDir->mainsR[1]) playDir->mainsR[1]->add_force(-f);
}

void LanceCont::activePower(int numAbility, int NumTeam) {
  if (ElectricIndic) ElectricIndic->set_active(false);
  KitController::activePower(numAbility, NumTeam);
}

void LanceRotOrb::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  play_clip(source.get(), electricOrb);
  if (!FirstTime) {
    FirstTime = true;
    // The orb is made once and kept; later activations only restart it.
    orb = make_effect(numAbility, arme.get(), rb.get());
    if (orb) orb->transform().set_local_position(kOrbAt);
  }
  if (orb) {
    orb->set_active(false);  // one still showing starts over
    orb->set_active(true);
  }
  if (!rb) return;
  // The kick follows the spin the lance already has; no spin kicks the negative way.
  const float sense = rb->angular_velocity() > 0 ? 1.0f : -1.0f;
  rb->add_torque(kKick * sense, ForceMode::Impulse);
  rb->set_angular_velocity(kSpin * sense);
}

void LanceRotOrb::fixed_update() {
  count_step();
  if (playDir) playDir->stunBras = kStun;
  // The torque's direction comes from the aim stored at activation; an x of exactly 0 turns the
  // negative way.
  if (rb) rb->add_torque(PowerHit.x > 0 ? kTorque : -kTorque);
}

}  // namespace hf
