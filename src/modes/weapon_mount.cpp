#include "modes/weapon_mount.h"

namespace hf::weapon_mount {

// The weapon table is not connected yet: the numbers exist, no kit is mounted.
int template_count() { return 48; }

bool has_kit(int) { return false; }

GameObject* mount(int, GameObject*, Rigidbody2D*, PlayerDirection*, int, int) { return nullptr; }

}  // namespace hf::weapon_mount
