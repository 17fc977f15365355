/*
 * Starts a dash by placing its effect, then pushes the body each physics step until the inherited
 * step count runs out and the effect is hidden.
 */
#include "weapons/framework/aim_dash.h"

namespace hf {

void AimDash::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  play_clip(source.get(), clip);
  if (!FirstTime) {
    FirstTime = true;
    // Made once and reused by later activations; first_use runs before the effect is shown.
    bullets = make_effect(numAb, arme.get(), rb.get());
    first_use();
  }
  if (bullets) {
    const Vec3 at = SpawnPoint ? SpawnPoint->transform().position() : transform().position();
    bullets->set_active(false);  // one still showing starts over
    bullets->transform().set_position(at);
    bullets->set_active(true);
  }
  begin_dash();
}

void AimDash::fixed_update() {
  const bool runs = count_step();
  // Pushes even on the step where the count runs out, so end_dash follows the last impulse.
  if (rb && playDir) rb->add_force(playDir->dirPower * speedDash, ForceMode::Impulse);
  if (!runs) end_dash();
}

// An override must call this one too, or hide the effect itself.
void AimDash::end_dash() {
  if (bullets) bullets->set_active(false);
}

}  // namespace hf
