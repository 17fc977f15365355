// The first-generation magic wand and harp, card thrower and scythe, with their tuning.
#pragma once

#include "assets/weapons/shot_parts.h"

namespace hf {

class GameObject;
class PlayerDirection;

namespace assets::legacy {

namespace wand {
inline constexpr const char* kTemplate = "LegacyWand";
inline constexpr const char* kHarpTemplate = "LegacyHarp";
inline constexpr float kMass = 0.25f;
inline constexpr float kLength = 0.7f;
inline constexpr float kManiment = 1200;
inline constexpr int kPool = 2;  // of each power hit
// The bolt takes 42 N s (21 m/s), the crate 60 N s along each of its axes (17 m/s), the
// teleport 24 N s along each (11 m/s).
inline constexpr BoltTuning kBolt{{0.2f, 0.5f}, 2, 60, HitTuning{0.16f, 12, 10, 9, 7}, Color{1, 0.2f, 0.6f}};
inline constexpr float kCrateMass = 5, kCrateSize = 0.7f, kTeleportMass = 3;
inline constexpr HitTuning kCrateHit{0.08f, 14, 10, 10, 8};
GameObject* build_wand(GameObject* parent);
GameObject* build_harp(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace wand

namespace cards {
inline constexpr const char* kTemplate = "LegacyCards";
inline constexpr float kMass = 0.2f;
inline constexpr float kManiment = 1200;
inline constexpr float kSpeed = 2;  // newton-seconds per card (20 m/s)
inline constexpr int kPool = 5;
inline constexpr BoltTuning kCard{{0.3f, 0.42f}, 0.1f, 60, HitTuning{0.07f, 6, 5, 5, 4}, Color{0.95f, 0.95f, 0.95f}};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace cards

namespace scythe {
inline constexpr const char* kTemplate = "LegacyScythe";
inline constexpr float kMass = 0.45f;
inline constexpr float kLength = 1.2f;
inline constexpr float kManiment = 2200;
inline constexpr int kFlames = 4;
inline constexpr HitTuning kBladeHit{0.06f, 9, 8, 7, 5};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace scythe

}  // namespace assets::legacy
}  // namespace hf
