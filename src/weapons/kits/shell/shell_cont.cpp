/*
 * Shows one randomly drawn shell in the hand and throws the matching projectile on release.
 * abilityNum links the two: it selects the hand picture and the launch ability, and changes only
 * in draw_shell, at set-up and when a cooldown ends.
 */
#include "weapons/kits/shell/shell_cont.h"

#include "platform/engine/engine.h"
#include "platform/engine/random.h"

namespace hf {

carapaceCont::carapaceCont() {
  initShape.switch_off_first = false;
  initShape.keep_part = false;
}

void carapaceCont::show(SpriteRenderer* shell, bool on) {
  if (!shell) return;
  shell->set_enabled(on);
  // The search also returns the shell's own renderer, which is already set, so it is skipped.
  for (SpriteRenderer* part : shell->game_object()->get_components_in_children<SpriteRenderer>(true))
    if (part != shell) part->set_enabled(on);
}

void carapaceCont::draw_shell() {
  abilityNum = rng().range(0, kKinds);
  for (auto& s : sp) show(s.get(), false);
  show(sp[static_cast<size_t>(abilityNum)].get(), true);
}

void carapaceCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                              int equipedPart) {
  WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  draw_shell();
}

void carapaceCont::fixed_update() {
  const bool cooled = count_down();
  // The flip follows the direction copied on the previous step.
  if (SpriteRenderer* s = sp[static_cast<size_t>(abilityNum)].get()) s->flip_y = direction.x <= kFlipBelow;
  // Drawn before arm_and_fire, so a release on this same step already throws the new kind.
  if (cooled) draw_shell();
  take_direction();
  arm_and_fire(abilityNum);
}

void carapaceCont::activePower(int numAbility, int /*NumTeam*/) {
  // Every kind shares the cooldown and the duration of ability 0.
  start_cooldown(0);
  AbilityActive = numAbility;
  const size_t k = static_cast<size_t>(abilityNum);
  show(sp[k].get(), false);  // the shell has left the hand
  // A kind without an ability still starts the cooldown and empties the hand.
  if (caraAbility[k])
    caraAbility[k]->activated(weapData ? weapData->duration(0) : 0, playDir.get(), TypeWeapon, numTeam);
}

}  // namespace hf
