// Templates of the tweened stage props: the rising and sinking stadium, the floating stick
// figure with its bubbles, the trap platforms and the drifting waves. Metres, in the parent's
// frame; the heights the chains tween to are local to the prop's own holder at `at`.
#pragma once

#include "platform/engine/math.h"

namespace hf {
class GameObject;
}

namespace hf::assets::props {

// Returns the object carrying the component.
GameObject* build_stadium(GameObject* parent, Vec2 at);
GameObject* build_floating_stix(GameObject* parent, Vec2 at);
// Left and right platforms at +-spread of `at`, the middle one between them.
GameObject* build_plat_trap(GameObject* parent, Vec2 at, float spread);
GameObject* build_waves(GameObject* parent, Vec2 at);

}  // namespace hf::assets::props
