// Templates of the props that move on tween chains. Each builder makes the prop under
// `parent` (a map template's root) and returns the object that carries its component.
// Metres, in the parent's frame; the heights the chains tween to are the parent's local y.
#pragma once

#include "platform/engine/math.h"

namespace hf {
class GameObject;
}

namespace hf::assets::props {

// Three rows of five platforms (the highest row goes first), centred on x 0.
namespace block_rows {
inline constexpr float kRowY[3] = {12, 8.5f, 5};
inline constexpr float kColumnX[5] = {-12, 12, -6, 6, 0};  // left, right, left two, right two, mid
inline constexpr Vec2 kSize{4, 0.8f};
}  // namespace block_rows
GameObject* build_block_manager(GameObject* parent);

// A platform `width` wide whose holder sits at `origin`: it rides from 4.5 to 15 m below it.
GameObject* build_move_plat_infini(GameObject* parent, Vec2 origin, float width);
// A platform that dips from 7.85 to 26.66 m below `origin` (into the lava under it).
GameObject* build_move_plat_lava(GameObject* parent, Vec2 origin, float width);
// The two closing platforms at height y (they travel between the world x of their chain).
GameObject* build_lean_move_platform(GameObject* parent, float y);
// A lever on a pivot at `pivot`: a bar `length` long turning a full turn each way in turn.
GameObject* build_lean_rotate(GameObject* parent, Vec2 pivot, float length, bool clockwise_first);
// A slow wheel of two crossed platforms about `centre`.
GameObject* build_rotation_middle(GameObject* parent, Vec2 centre, float length);
// A spinning lethal saw.
GameObject* build_saw(GameObject* parent, Vec2 centre, float radius);
// The crusher above x, `width` wide; its lethal underside lands on the ground at y 0.
GameObject* build_press_crush(GameObject* parent, float x, float width);
// Falling rock 1, 2 or 3 above x; it rests on the ground at y 0 at the bottom of its fall.
GameObject* build_rock(GameObject* parent, float x, int which);

}  // namespace hf::assets::props
