// The circular saw kit and its tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

inline constexpr const char* kCircularSawKitTemplate = "CircularSawKit";

namespace saw_tuning {
inline constexpr float kHandleMass = 0.2f, kBladeMass = 0.3f;  // kilograms
inline constexpr float kHandleLength = 0.75f;  // metres from the grip to the blade's axle
inline constexpr float kBladeScale = 0.7f;     // the blade's drawing and colliders are authored at this scale
inline constexpr float kHingeLimit = 80;       // degrees either way of the hand
inline constexpr float kMotorTorque = 40;      // newton-metres of the blade's motor
inline constexpr float kManiment = 1200;       // newtons per unit of stick, times the step length
inline constexpr int kTeeth = 2;  // bars across the blade whose ends stick out as teeth
inline constexpr int kGrowSteps = 150;         // ActiveDuration: the first 21 steps push the handle
inline constexpr int kCooldown = 230;          // physics steps
inline constexpr assets::HitTuning kBlade{0.07f, 8, 6, 5, 4};
inline constexpr assets::HitTuning kHandle{0.01f, 3, 2, 2, 1};
inline constexpr Color kHub{0.42f, 0.45f, 0.5f};
inline constexpr Color kBolt{0.2f, 0.2f, 0.24f};
}  // namespace saw_tuning

const WeaponData& saw_data();

}  // namespace hf
