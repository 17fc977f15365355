// What a weapon reads off a struck fighter part: the damage factor of its tag and the
// fighter's health, found on the part or above it.
#pragma once

namespace hf {

class CharHP;
class GameObject;

// Damage factors of the body-part tags.
inline constexpr float kSmallLimbFactor = 0.66f;
inline constexpr float kLimbFactor = 0.5f;
inline constexpr float kHeadFactor = 0.83f;

enum class PartTag { None, Weapon, Head, Limb, SmallLimb };

PartTag part_tag(const GameObject& o);
// 0.66, 0.5 or 0.83 for the small-limb, limb and head tags; 0 for any other object.
float part_damage_factor(const GameObject& o);
// The CharHP on the object or its nearest parent that has one; null for none.
CharHP* fighter_health(const GameObject* o);

}  // namespace hf
