/*
 * Casting paints the sparkles white and fires the chosen ability, and show_ready later gives them
 * the colour for the spell loaded next.
 */
#include "weapons/kits/sceptre/sceptre_cont.h"

namespace hf {

ScepterCont::ScepterCont() {
  drawnAbilities = kAbilities;
  firesLoaded = true;
}

void ScepterCont::activePower(int numAbility, int /*NumTeam*/) {
  start_cooldown(numAbility);
  paint(Color::white());
  fire(ability(numAbility), numAbility);
}

void ScepterCont::show_ready() { paint(ready_colour(colSch)); }

void ScepterCont::paint(Color c) {
  if (spParticles) spParticles->config.start_color = c;
}

}  // namespace hf
