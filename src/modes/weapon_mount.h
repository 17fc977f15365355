// Where the weapon hand-out meets the weapon kits: the one place that turns a weapon template
// index (weapon number - 1) into a kit mounted on a fighter. The kit assets connect it to the
// engine when the scenes are registered; unconnected, the numbers exist and no kit is mounted.
#pragma once

#include <functional>

namespace hf {

class GameObject;
class PlayerDirection;
class Rigidbody2D;

namespace weapon_mount {

// Instantiates template `index` as a child of `fighter_root` and binds it to its owner
// (InitWeapon with attachedMembre = limb, variance 0, the owner, its team and the body slot);
// returns the kit's root object, or null when the template has no kit.
using Mount = std::function<GameObject*(int index, GameObject* fighter_root, Rigidbody2D* limb,
                                        PlayerDirection* owner, int team, int equipedPart)>;
void connect(std::function<bool(int index)> has_kit, Mount mount);

// Number of weapon templates (weapon numbers 1 to 48).
inline constexpr int kTemplateCount = 48;
int template_count();
// Whether template `index` has a kit to mount; the random pool leaves the others out.
bool has_kit(int index);
GameObject* mount(int index, GameObject* fighter_root, Rigidbody2D* limb, PlayerDirection* owner, int team,
                  int equipedPart);

}  // namespace weapon_mount
}  // namespace hf
