/*
 * Drives the magnet each physics step: cooldown first, then the aim, firing, and last the push and
 * the flip that depend on them.
 */
#include "weapons/kits/magnet/magnet_cont.h"

#include "core/layers.h"

namespace hf {

magnetCont::magnetCont() {
  handling = Handling::PerStep;
  drawnAbilities = kAbilities;
  firesLoaded = true;
  cooldownTint = kUsedTint;
}

void magnetCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                            int equipedPart) {
  KitController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  draw_ability();
  show_ready();
  if (spWeap && layers::valid_team(numTeam)) spWeap->color = colTeam[static_cast<size_t>(numTeam)];
}

void magnetCont::fixed_update() {
  if (count_down()) show_ready();
  take_direction();
  arm_and_fire(loaded());
  // Read after firing, so a throw that has already switched the hinge off gets no push from the
  // hand.
  if (in_hand()) push_weapon();
  face_vertically();
}

void magnetCont::face_vertically() {
  if (direction.x == 0) return;
  for (auto& s : sp)
    if (s) s->flip_y = direction.x < 0;
  if (spWeap) spWeap->flip_y = direction.x < 0;
}

// Index 1 is also the fallback: any attachment other than mainsR[0] gives mainsR[1]. arm() chooses
// by the same test, so both stay on one side.
Rigidbody2D* magnetCont::hand() const {
  if (!playDir) return nullptr;
  return rbAttached.get() == playDir->mainsR[0].get() ? playDir->mainsR[0].get() : playDir->mainsR[1].get();
}

Rigidbody2D* magnetCont::arm() const {
  if (!playDir) return nullptr;
  return rbAttached.get() == playDir->mainsR[0].get() ? playDir->BrasR[0].get() : playDir->BrasR[1].get();
}

}  // namespace hf
