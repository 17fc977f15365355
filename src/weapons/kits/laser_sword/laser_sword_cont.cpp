/*
 * Loads and shows one of three abilities, steers the sword while no cooldown runs, and fires the
 * two shots from the blade. LaserswordCont also measures how far the sword is from the hand, which
 * the throw ability reads to decide on spinning and catching. LaserswordAbilities handles numbers
 * 0 and 1 and keeps one reusable body for each.
 */
#include "weapons/kits/laser_sword/laser_sword_cont.h"

#include <cmath>

#include "platform/engine/engine.h"

namespace hf {

LaserswordCont::LaserswordCont() {
  drawnAbilities = kAbilities;
  firesLoaded = true;
  passesNumber = true;
  cooldownTint = kUsedTint;
}

void LaserswordCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                                int equipedPart) {
  KitController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  set_impact_push(kImpactForce, kImpactRadius);
}

void LaserswordCont::indicators_off() {
  for (auto& o : Indic)
    if (o) o->set_active(false);
}

void LaserswordCont::show_ready() {
  indicators_off();
  if (AbilityActive >= 0 && AbilityActive < kAbilities && Indic[static_cast<size_t>(AbilityActive)])
    Indic[static_cast<size_t>(AbilityActive)]->set_active(true);
}

void LaserswordCont::fixed_update() {
  const bool cooled = count_down();
  if (rbAttached) {
    const Vec3 d = Vec3{rbAttached->position(), 0} - transform().position();
    // Measured ahead of the early returns below, because the throw needs a fresh distance while
    // the cooldown runs.
    Distance = d.x * d.x + d.y * d.y + d.z * d.z;
  }
  if (cooled) show_ready();
  take_direction();
  if (TimeAbilityActive > 0) return;
  if (arm_and_fire(loaded())) {
    indicators_off();
    // Firing can start the cooldown within this same step, so it is tested again before the sword
    // is steered.
    if (TimeAbilityActive > 0) return;
  }
  push_weapon();
}

void LaserswordAbilities::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  if (!FirstTime) {
    FirstTime = true;
    for (size_t j = 0; j < bullets.size(); ++j) {
      GameObject* o = make_effect(static_cast<int>(j), nullptr, rb.get());
      bullets[j] = o ? o->get_component<Rigidbody2D>() : nullptr;
    }
  }
  // Number 2, the throw, has no body here; such a number launches nothing and plays no clip.
  if (numAb < 0 || numAb >= static_cast<int>(bullets.size())) return;
  const Vec3 at = SpawnPoint ? SpawnPoint->transform().position() : transform().position();
  // An aim of (0, 1) gives 90 degrees plus defaultRot. The extra turn affects the angle alone; the
  // impulse follows the aim itself.
  launch_at(bullets[static_cast<size_t>(numAb)].get(), at,
            std::atan2(PowerHit.y, PowerHit.x) * kRad2Deg + defaultRot, PowerHit * speedLaunch);
  play_clip(source.get(), numAb == 0 ? force : electric);
}

}  // namespace hf
