// Part-weighted damage: the rule every damaging area, portal, card and electric effect uses.
// A struck small limb takes 0.66 of the base damage, a limb 0.5, the head 0.83, all times the
// rules' damage multiplier; anything else takes nothing.
#pragma once

namespace hf {

class CharHP;
class GameManager;
class GameObject;

// Hurts the fighter that owns `part` once. Returns the fighter's health component when the
// part carries a damage tag and belongs to a fighter, else null (nothing happened).
CharHP* apply_part_damage(const GameObject& part, float base_damage, const GameManager* rules);

}  // namespace hf
