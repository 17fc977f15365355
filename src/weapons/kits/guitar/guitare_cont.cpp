/*
 * Draws a power at the start and after each cooldown, shows it and fires it through one ability.
 * That ability makes its effect objects on the first activation and reuses them afterwards. The
 * power's number picks the effect and the sound, and power 0 also locks the body's rotation for a
 * time.
 */
#include "weapons/kits/guitar/guitare_cont.h"

#include "platform/engine/engine.h"
#include "platform/engine/random.h"

namespace hf {

GuitareCont::GuitareCont() {
  firesLoaded = true;
  cooldownTint = Color::white();
}

void GuitareCont::start() {
  StartGame = kStartDelay;
  AbilityActive = rng().range(0, kPowers);
  show_ready();
}

// Powers 1 and 2 don't come twice in a row, with range's upper bound taken as excluded. After 1, a
// drawn 1 becomes 0, so 0 has two chances in three and 2 has one.
int GuitareCont::next_power(int previous) {
  if (previous == 2) return rng().range(0, 2);
  if (previous == 1) {
    const int r = rng().range(0, 3);
    return r == 1 ? 0 : r;
  }
  return rng().range(0, 3);
}

void GuitareCont::fixed_update() {
  if (count_down()) {
    // Drawn before arm_and_fire, so a shot in this same step already uses the new power.
    AbilityActive = next_power(AbilityActive);
    show_ready();
  }
  take_direction();
  arm_and_fire(AbilityActive);
  push_weapon();
}

void GuitareCont::activePower(int numAbility, int /*NumTeam*/) {
  start_cooldown(numAbility);
  tint(*cooldownTint);
  if (ABILITY_CLASS* a = ability(0))
    a->activated(weapData ? weapData->duration(AbilityActive) : 0, playDir.get(), AbilityActive, numTeam);
}

void GuitareAbilities::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  if (!FirstTime) {
    FirstTime = true;
    for (int j = 0; j < static_cast<int>(bullets.size()); ++j)
      bullets[static_cast<size_t>(j)] = make_effect(j, j == kLevelAtTop ? nullptr : arme.get(), rb.get());
  }
  // Guards the array and also the switch below, whose default would accept any number.
  if (numAb < 0 || numAb >= static_cast<int>(bullets.size())) return;
  if (GameObject* b = bullets[static_cast<size_t>(numAb)].get()) {
    b->set_active(false);  // one still sounding starts over
    b->transform().set_position(SpawnPoint ? SpawnPoint->transform().position() : transform().position());
    b->set_active(true);
  }
  switch (numAb) {
    case 0:
      play_clip(source.get(), PowerAbilityATTACK);
      // Adds one flag and keeps the other constraints; fixed_update later clears just that flag.
      if (rb) rb->set_constraints(rb->constraints() | Constraints::FreezeRotation);
      TimeBlock = kBlockSteps;
      break;
    case 1: play_clip(source.get(), PowerAbilityMONTE); break;
    default: play_clip(source.get(), PowerAbilitySTAGNE); break;
  }
}

void GuitareAbilities::fixed_update() {
  count_step();
  // Keeps power 1's effect on the spawn point as the guitar moves.
  if (numAb == 1 && bullets[1] && SpawnPoint) bullets[1]->transform().set_position(SpawnPoint->transform().position());
  if (numAb == 0 && --TimeBlock == 1 && rb) rb->set_constraints(rb->constraints() & ~Constraints::FreezeRotation);
}

}  // namespace hf
