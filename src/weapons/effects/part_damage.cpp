/*
 * Scales a base damage by the struck part's factor and the rules' multiplier, then applies it to
 * the owning fighter's health.
 */
#include "weapons/effects/part_damage.h"

#include "core/game_manager.h"
#include "fighter/char_hp.h"
#include "weapons/framework/body_parts.h"

namespace hf {

CharHP* apply_part_damage(const GameObject& part, float base_damage, const GameManager* rules) {
  const float factor = part_damage_factor(part);
  if (factor == 0) return nullptr;
  CharHP* hp = fighter_health(&part);
  if (!hp) return nullptr;
  // Without rules the multiplier is 1: base 10 at factor 0.5 deals 5, or 10 when damageMult is 2.
  hp->ApplyDamage(base_damage * factor * (rules ? rules->damageMult : 1.0f));
  return hp;
}

}  // namespace hf
