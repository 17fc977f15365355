// The twin blades kit and its tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

inline constexpr const char* kTwinBladesKitTemplate = "TwinBladesKit";

namespace blades_tuning {
inline constexpr float kMass = 0.35f;         // kilograms per blade
inline constexpr float kLength = 0.85f;       // metres from the hilt to the tip
inline constexpr float kHingeLimit = 70;      // degrees either way of the hand
inline constexpr float kLaunchSpeed = 3;      // x 1.3 newton-seconds: about 11 m/s
inline constexpr float kReturn = 2.7f;        // return force factor
inline constexpr int kThrowSteps = 10;        // ActiveDuration
inline constexpr int kCooldown = 70;          // physics steps
inline constexpr float kIndicatorAbove = 1.1f;  // metres over the head
inline constexpr Color kSteel{0.78f, 0.84f, 0.92f};
inline constexpr Color kHilt{0.25f, 0.22f, 0.35f};
inline constexpr Color kSpark{0.35f, 0.95f, 1};
inline constexpr assets::HitTuning kBlade{0.06f, 7, 5, 4, 3};
inline constexpr float kElecDamage = 0.12f;
}  // namespace blades_tuning

const WeaponData& blades_data();

}  // namespace hf
