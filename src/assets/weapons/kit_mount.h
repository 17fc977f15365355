// Putting weapon kits on fighters, as the match set-up does.
#pragma once

#include <string>

namespace hf {
class GameObject;
class PlayerDirection;
class Rigidbody2D;
}  // namespace hf

namespace hf::assets {

// Registers the kit, effect and impact templates with the current engine.
void register_weapon_templates();

// The limb a body-slot code hangs a kit on: 0 the first hand, 1 the second, 2 the first foot,
// 3 the second foot.
Rigidbody2D* slot_limb(PlayerDirection* fighter, int equipedPart);

// Makes kit template `template_name` under `fighter_root` and binds it with
// InitWeapon(limb, variant 0, owner, team, equipedPart). Returns the kit's root object, or null
// for an unknown template or one without a controller. The caller corrects the kit's scale for
// a scaled fighter.
GameObject* mount_kit(const std::string& template_name, GameObject* fighter_root, Rigidbody2D* limb,
                      PlayerDirection* owner, int team, int equipedPart);

}  // namespace hf::assets
