#include "weapons/kits/axe/axe_cont.h"

#include "weapons/kits/axe/axe_explosion.h"

namespace hf {

AxeCont::AxeCont() {
  // InitWeapon leaves out steps 1 (kit off), 2 (PartEquipped) and 9 (tint).
  initShape.switch_off_first = false;
  initShape.keep_part = false;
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
