// The first-generation crossbow, its bolts and its two special bolts, with their tuning.
#pragma once

#include "assets/weapons/shot_parts.h"

namespace hf {

class GameObject;
class PlayerDirection;

namespace assets::legacy::crossbow {
inline constexpr const char* kTemplate = "LegacyCrossbow";
inline constexpr float kMass = 0.35f;       // kilograms
inline constexpr float kManiment = 1500;    // steering: newtons per unit of aim, times the step
inline constexpr float kSpeed = 3.0f;       // newton-seconds per bolt
inline constexpr int kShotTime = 40;        // steps between bolts while the stick is held
inline constexpr float kAngleRot = 180;     // the sight points where the bolts go, against the aim
inline constexpr int kPool = 5;
inline constexpr float kStock = 0.7f;       // metres from the grip to the front
inline constexpr BoltTuning kBolt{{0.05f, 0.45f}, 0.1f, 60, HitTuning{0.06f, 3, 3, 3, 2}, Color{0.6f, 0.6f, 0.65f}, 0.2f};
// The special bolts are heavier and hit harder; each flies at half the impulse.
inline constexpr BoltTuning kBombBolt{{0.12f, 0.5f}, 0.25f, 90, HitTuning{0.2f, 9, 7, 7, 5}, Color{1, 0, 1}, 0.6f};
inline constexpr BoltTuning kMultiBolt{{0.1f, 0.55f}, 0.2f, 90, HitTuning{0.15f, 7, 5, 5, 4}, Color{1, 0, 0}, 0.4f};

GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace assets::legacy::crossbow

}  // namespace hf
