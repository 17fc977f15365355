/*
 * Drives a kit through its physics step and its releases. activePower() starts the cooldown, shows
 * its tint and runs the ability; when the count ends, show_ready() puts the ready colour back. The
 * aim is taken before the push, the release and the facing, so that these work from the current
 * direction.
 */
#include "weapons/framework/kit_controller.h"

#include "platform/engine/engine.h"

namespace hf {

void KitController::start() {
  WeaponController::start();
  if (tintsReady) show_ready();
}

void KitController::fixed_update() {
  if (count_down() && tintsReady) show_ready();
  take_direction();
  push_weapon();
  arm_and_fire(loaded());
  face();
}

void KitController::activePower(int numAbility, int /*NumTeam*/) {
  start_cooldown(numAbility);
  if (cooldownTint) tint(*cooldownTint);
  // With oneAbility the object comes from slot 0 but the number is kept: for ability 2 with
  // passesNumber, Abilities[0] is activated with the duration of 2 and variant 2.
  ABILITY_CLASS* a = ability(oneAbility ? 0 : numAbility);
  if (!passesNumber)
    fire(a, numAbility);
  else if (a)
    a->activated(weapData ? weapData->duration(numAbility) : 0, playDir.get(), numAbility, numTeam);
}

void KitController::show_ready() {
  tint(colTeamIndic ? colTeamIndic->at(numTeam) : ready_colour(colSch));
}

ABILITY_CLASS* KitController::ability(int n) const {
  // A number outside the list gives null, as an empty slot does, so callers have to allow for it.
  return n >= 0 && n < static_cast<int>(Abilities.size()) ? Abilities[static_cast<size_t>(n)].get() : nullptr;
}

void KitController::tint(Color c) {
  for (auto& s : sp)
    if (s) s->color = c;
}

void KitController::face() {
  // Keeps the sprites from flipping back and forth while the stick rests near its centre.
  if (direction.x <= kFacingDeadZone && direction.x >= -kFacingDeadZone) return;
  const bool left = direction.x < 0;
  for (auto& s : facing)
    if (s) (facingUpsideDown ? s->flip_y : s->flip_x) = left;
}

void KitController::push_weapon() {
  switch (handling) {
    case Handling::PerStep: handle(Rb.get(), maniement); break;
    case Handling::PerForce:
      if (Rb) Rb->add_force(direction * maniement);
      break;
    case Handling::None: break;
  }
}

std::vector<Ref<Rigidbody2D>> bodies_under(GameObject* root) {
  std::vector<Ref<Rigidbody2D>> out;
  if (root)
    for (auto* b : root->get_components_in_children<Rigidbody2D>(true)) out.emplace_back(b);
  return out;
}

}  // namespace hf
