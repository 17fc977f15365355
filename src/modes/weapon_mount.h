// Where the weapon hand-out meets the weapon kits: the one place that turns a weapon number
// (1 to 48) into a kit mounted on a fighter. The kit assets connect it to the engine when the
// scenes are registered; unconnected, the numbers exist and no kit is mounted. The hand-out
// keeps its picks as template indices (number - 1) and converts at this boundary only.
#pragma once

#include <functional>

namespace hf {

class GameObject;
class PlayerDirection;
class Rigidbody2D;

namespace weapon_mount {

// Instantiates the kit of weapon `number` as a child of `fighter_root` and binds it to its owner
// (InitWeapon with attachedMembre = limb, variance 0, the owner, its team and the body slot);
// returns the kit's root object, or null when the template has no kit.
using Mount = std::function<GameObject*(int number, GameObject* fighter_root, Rigidbody2D* limb,
                                        PlayerDirection* owner, int team, int equipedPart)>;
void connect(std::function<bool(int number)> has_kit, Mount mount);

// Number of weapon templates (weapon numbers 1 to 48).
inline constexpr int kTemplateCount = 48;
int template_count();
// Whether weapon `number` has a kit to mount; the random pool leaves the others out.
bool has_kit(int number);
GameObject* mount(int number, GameObject* fighter_root, Rigidbody2D* limb, PlayerDirection* owner, int team,
                  int equipedPart);

}  // namespace weapon_mount
}  // namespace hf
