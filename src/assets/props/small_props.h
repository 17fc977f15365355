// Templates of the props run by small timers: the back-and-forth spinner, the object that
// turns into another, the growing blob, the dropping plate and the meteor spawner. Metres, in
// the parent's frame.
#pragma once

#include "platform/engine/math.h"

namespace hf {
class GameObject;
}

namespace hf::assets::props {

namespace meteor_tuning {
inline constexpr float kRadius = 0.7f;    // metres
inline constexpr float kMass = 6;         // kilograms
inline constexpr int kLifeSteps = 400;    // physics steps before a fallen meteor is pooled again
inline constexpr float kFireTime = 10;    // seconds between drops
}  // namespace meteor_tuning

// A bar that swings `degrees_per_step` back and forth about its middle.
GameObject* build_spinner(GameObject* parent, Vec2 at, float length, float degrees_per_step);
// A crate that turns into `into` on its first touch or after 30 steps.
GameObject* build_turning_crate(GameObject* parent, Vec2 at, GameObject* into);
// A glowing blob that grows faster and faster.
GameObject* build_growing_blob(GameObject* parent, Vec2 at, float grow);
// A plate that drops away 0.2 s after the map starts.
GameObject* build_plate(GameObject* parent, Vec2 at, Vec2 size);
// A spawner dropping meteors from 40 m between min_x and max_x of its own x.
GameObject* build_meteor_spawner(GameObject* parent, Vec2 at, float min_x, float max_x);

}  // namespace hf::assets::props
