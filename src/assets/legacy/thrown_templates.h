// The first-generation double axe, throwing blades, boomerang and shield, with their tuning.
#pragma once

#include "assets/weapons/shot_parts.h"

namespace hf {

class GameObject;
class PlayerDirection;

namespace assets::legacy {

namespace double_axe {
inline constexpr const char* kTemplate = "LegacyDoubleAxe";
inline constexpr float kHandleMass = 0.35f, kHeadMass = 0.9f;
inline constexpr float kHandle = 0.9f;  // metres from the grip to the head
inline constexpr float kManiment = 2500;
inline constexpr HitTuning kHandleHit{0.0075f, 4, 3, 3, 2};
inline constexpr HitTuning kHeadHit{0.04f, 10, 9, 8, 6};
inline constexpr BlastTuning kPunch{0.9f, 12, HitTuning{0.14f, 14, 14, 12, 10}, Color{1, 0, 1}, 26};
inline constexpr BlastTuning kShockWave{1.6f, 16, HitTuning{0.12f, 12, 12, 10, 8}, Color{0.4f, 0.8f, 1}, 40};
inline constexpr float kWindReach = 5;  // metres
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace double_axe

namespace blades {
inline constexpr const char* kTemplate = "LegacyBlades";
inline constexpr float kMass = 0.25f;
inline constexpr float kLength = 0.6f;
inline constexpr float kManiment = 1200;
inline constexpr float kSpeed = 3;         // throw: 3.9 N s on 0.25 kg, 16 m/s
inline constexpr float kReturnSpeed = 0.6f;
inline constexpr HitTuning kBladeHit{0.08f, 8, 7, 6, 5};
inline constexpr float kElecDamage = 0.05f;
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace blades

namespace boomerang {
inline constexpr const char* kTemplate = "LegacyBoomerang";
inline constexpr float kMass = 0.3f;
inline constexpr float kArm = 0.45f;  // metres of each wing
inline constexpr float kManiment = 1200;
inline constexpr float kSpeed = 3.5f;  // throw: 4.55 N s, 15 m/s
inline constexpr float kReturnSpeed = 0.5f;
inline constexpr HitTuning kHeldHit{0.07f, 11.5f, 8, 8, 6};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace boomerang

namespace shield {
inline constexpr const char* kTemplate = "LegacyShield";
inline constexpr float kMass = 0.4f;
inline constexpr Vec2 kSize{0.16f, 0.8f};
inline constexpr float kManiment = 1500;
inline constexpr HitTuning kShieldHit{0.05f, 10, 8, 8, 6};
inline constexpr BoltTuning kWave{{0.3f, 1.4f}, 3, 30, HitTuning{0.12f, 16, 14, 12, 9}, Color{1, 0.3f, 0.2f}};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace shield

}  // namespace assets::legacy
}  // namespace hf
