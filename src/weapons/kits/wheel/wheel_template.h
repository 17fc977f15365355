// The wheel kit and its turbo flames, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

inline constexpr const char* kWheelKitTemplate = "WheelKit";
inline constexpr const char* kWheelTurboTemplate = "WheelTurbo";

namespace wheel_tuning {
inline constexpr float kRadius = 0.21f;       // metres
inline constexpr float kWheelMass = 0.35f;    // kilograms
inline constexpr float kTorque = 60;          // the motors' most, newton-metres
inline constexpr float kSole = -0.3f;         // metres along the foot from its centre: the wheel's hub
inline constexpr float kLift = 2;             // the wheels' foot scripts: puissanceJump
inline constexpr float kRotAdjust = -15;      // degrees added to the rider's pose
inline constexpr int kTurboSteps = 50;        // ActiveDuration
inline constexpr int kCooldown = 90;          // physics steps
inline constexpr Color kTyre{0.14f, 0.14f, 0.16f};
inline constexpr Color kCharge{1, 0.8f, 0.15f};  // the turbo charge is ready
inline constexpr assets::HitTuning kWheel{0.05f, 6, 6, 5, 4};
}  // namespace wheel_tuning

const WeaponData& wheel_data();

}  // namespace hf
