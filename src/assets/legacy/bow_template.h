// The first-generation bow and its arrows, with their tuning.
#pragma once

#include "assets/weapons/shot_parts.h"

namespace hf {

class GameObject;
class PlayerDirection;

namespace assets::legacy::bow {
inline constexpr const char* kTemplate = "LegacyBow";
inline constexpr float kMass = 0.3f;        // kilograms
inline constexpr float kManiment = 1500;    // steering: newtons per unit of aim, times the step
inline constexpr float kSpeed = 3.2f;       // newton-seconds per arrow (32 m/s for a 0.1 kg arrow)
inline constexpr float kDash = 25;          // the flurry's hop: metres per unit of aim, times the step
inline constexpr int kPool = 6;             // arrows in flight at once
inline constexpr float kHalfHeight = 0.45f; // metres from the grip to each end of the bow
inline constexpr BoltTuning kArrow{{0.05f, 0.6f}, 0.1f, 70, HitTuning{0.07f, 3, 3, 3, 2}, Color{0.72f, 0.5f, 0.25f}, 0.35f};

GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace assets::legacy::bow

}  // namespace hf
