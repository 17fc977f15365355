#include "weapons/kits/axe/axe_cont.h"

#include "weapons/kits/axe/axe_explosion.h"

namespace hf {

void AxeCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                         int equipedPart) {
  claim_slot(playdirPl, equipedPart);
  take_owner(attachedMembre, playdirPl, NumTeam);
  bind_contacts(playdirPl, NumTeam);
  TypeWeapon = variance;
  take_team_layer(NumTeam);
  mount_on(attachedMembre);
}

void AxeCont::tint_ready() {
  if (sp && weapData) sp->color = weapData->colour(AbilityActive);
}

void AxeCont::start() {
  WeaponController::start();
  tint_ready();
}

void AxeCont::fixed_update() {
  if (count_down()) tint_ready();
  take_direction();
  arm_and_fire(0);
  // The swing comes after the firing test.
  handle(rbAxe.get(), maniment);
}

void AxeCont::activePower(int numAbility, int /*NumTeam*/) {
  start_cooldown(numAbility);
  if (sp) sp->color = kUsedTint;
  fire(DashAttack.get(), numAbility);
}

}  // namespace hf
