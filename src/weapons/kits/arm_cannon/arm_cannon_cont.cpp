/*
 * Each physics step runs the cooldown, the aim, the handling, the release shot and the constant
 * stream, in that order. The tint goes dark on use and back to the ready colour when count_down
 * reports true.
 */
#include "weapons/kits/arm_cannon/arm_cannon_cont.h"

namespace hf {

ArmCannonCont::ArmCannonCont() { drawnAbilities = kAbilities; }

void ArmCannonCont::tint() {
  if (sp) sp->color = ready_colour(colSch);
}

void ArmCannonCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                               int equipedPart) {
  WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  tint();
}

void ArmCannonCont::start() {
  WeaponController::start();
  tint();
}

void ArmCannonCont::fixed_update() {
  if (count_down()) tint();
  take_direction();
  handle(Rb.get(), maniement);
  arm_and_fire(AbilityActive);
  constant_shot();
}

void ArmCannonCont::activePower(int numAbility, int /*NumTeam*/) {
  start_cooldown(numAbility);
  if (sp) sp->color = kUsedTint;
  // An index outside 0 to 2 falls back to ability 0's object, but fire still receives numAbility
  // unchanged.
  const int n = numAbility >= 0 && numAbility < kAbilities ? numAbility : 0;
  fire(Abilities[static_cast<size_t>(n)].get(), numAbility);
}

}  // namespace hf
