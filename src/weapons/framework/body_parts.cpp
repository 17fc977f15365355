/*
 * Maps a struck object's tag to a part and the part to a damage factor, and finds the health that
 * takes the damage; CollisionWeapon::hit multiplies the factor into its own damage.
 */
#include "weapons/framework/body_parts.h"

#include "core/names.h"
#include "fighter/char_hp.h"

namespace hf {

PartTag part_tag(const GameObject& o) {
  if (o.compare_tag(strings::kTagSmallLimb)) return PartTag::SmallLimb;
  if (o.compare_tag(strings::kTagLimb)) return PartTag::Limb;
  if (o.compare_tag(strings::kTagHead)) return PartTag::Head;
  if (o.compare_tag(strings::kTagWeapon)) return PartTag::Weapon;
  return PartTag::None;
}

float part_damage_factor(const GameObject& o) {
  switch (part_tag(o)) {
    case PartTag::SmallLimb: return kSmallLimbFactor;
    case PartTag::Limb: return kLimbFactor;
    case PartTag::Head: return kHeadFactor;
    // Weapon and None end here; the zero makes CollisionWeapon::hit skip the damage.
    default: return 0;
  }
}

CharHP* fighter_health(const GameObject* o) { return o ? o->get_component_in_parent<CharHP>() : nullptr; }

}  // namespace hf
