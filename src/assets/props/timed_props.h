// Templates of the destructible, repelling and timed props: the destructible block, the
// repelling block, the time bomb, the noise panel and the fading sprite. Metres, in the
// parent's frame.
#pragma once

#include <cstdint>

#include "platform/engine/math.h"

namespace hf {
class GameObject;
}

namespace hf::assets::props {

namespace time_bomb_tuning {
inline constexpr float kRadius = 0.5f;      // metres
inline constexpr float kMass = 2;           // kilograms
inline constexpr float kBlastRadius = 0.5f; // metres at scale 1; the blast grows a unit a step
inline constexpr int kBlastSteps = 7;       // physics steps the blast lasts
inline constexpr float kBlastDamage = 0.45f;
// The bombs and their blasts share a collision group far above the fighters' own, so that a
// blast never spends its hit on its own bomb (time bombs also pass through one another).
inline constexpr uint32_t kCollisionGroup = 0x7fff0001u;
}  // namespace time_bomb_tuning

// A block worn down by weapon hits, on the prop layer where weapons meet it.
GameObject* build_block_des(GameObject* parent, Vec2 at, Vec2 size);
// A block that flashes green at every touch and throws loose ground pieces off.
GameObject* build_blockrepul(GameObject* parent, Vec2 at, Vec2 size);
// A loose time bomb with its countdown label and its blast (off until the end).
GameObject* build_time_bomb(GameObject* parent, Vec2 at);
// A panel of `columns` x `rows` square pixels, each `pixel` metres, repainted with noise.
GameObject* build_noise_panel(GameObject* parent, Vec2 at, int columns, int rows, float pixel);
// A sprite that fades in (once, with one_time) by `speed` of opacity a step.
GameObject* build_fading_sprite(GameObject* parent, Vec2 at, Vec2 size, Color c, bool one_time, float speed);

}  // namespace hf::assets::props
