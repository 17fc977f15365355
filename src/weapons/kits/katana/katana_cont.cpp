/*
 * Extends the base controller's set-up and activation so that the blade's flame, if there is one,
 * is initialised after the former and switched on after the latter.
 */
#include "weapons/kits/katana/katana_cont.h"

#include "platform/engine/engine.h"

namespace hf {

KatanaCont::KatanaCont() {
  initShape.claim = SlotClaim::BothHands;
  cooldownTint = kUsedTint;
}

void KatanaCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                            int equipedPart) {
  KitController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  // Init is given the members, not the arguments, so the base call comes first.
  if (fire) fire->Init(Rb.get(), playDir.get(), numTeam);
}

void KatanaCont::activePower(int numAbility, int NumTeam) {
  KitController::activePower(numAbility, NumTeam);
  if (fire) fire->game_object()->set_active(true);
}

}  // namespace hf
