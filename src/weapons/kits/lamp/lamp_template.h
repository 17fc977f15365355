// The lamp kit and its shots and glow, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"
#include "assets/weapons/shot_parts.h"

namespace hf {

inline constexpr const char* kLampKitTemplate = "LampKit";
inline constexpr const char* kLampFireTemplate = "LampFire";
inline constexpr const char* kLampGlowTemplate = "LampGlow";
inline constexpr const char* kLampLaserTemplate = "LampLaser";

namespace lamp_tuning {
inline constexpr float kMass = 0.4f;       // kilograms
inline constexpr float kManiement = 2400;  // handling: newtons per unit of stick, x the step length
inline constexpr float kHang = 0.75f;      // metres from the hand to the lamp's foot
inline constexpr int kFireSteps = 20, kGlowSteps = 40, kLaserSteps = 20;        // ActiveDuration
inline constexpr int kFireCooldown = 90, kGlowCooldown = 120, kLaserCooldown = 100;  // physics steps
inline constexpr float kFireSpeed = 3.6f;   // newton-seconds per unit of aim on a 0.2 kg shot
inline constexpr float kLaserSpeed = 6.4f;  // the same
inline constexpr assets::HitTuning kLamp{0.04f, 5, 3, 3, 2};
inline constexpr assets::BoltTuning kFire{{0.34f, 0.34f}, 0.2f, 60, {0.1f, 6, 6, 5, 4}, Color{1, 0.45f, 0.1f}, 0.3f};
inline constexpr assets::BoltTuning kLaser{{0.09f, 0.7f}, 0.2f, 50, {0.08f, 4, 4, 3, 3}, Color{0.3f, 1, 0.4f}, 0};
inline constexpr assets::BlastTuning kGlow{1.1f, 45, {0.05f, 9, 8, 7, 6}, Color{1, 0.95f, 0.45f}, 24};
}  // namespace lamp_tuning

const WeaponData& lamp_data();

}  // namespace hf
