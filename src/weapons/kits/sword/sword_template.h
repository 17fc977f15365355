// The sword kit and its trail, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

inline constexpr const char* kSwordKitTemplate = "SwordKit";
inline constexpr const char* kSwordTrailTemplate = "SwordTrail";

namespace sword_tuning {
inline constexpr float kScale = 0.7f;         // metres per sword unit (the bar is drawn in these units)
inline constexpr float kMass = 0.4f;          // kilograms
inline constexpr float kSpeedDash = 16;       // the dash: metres per second along the aim, on the sword body
inline constexpr float kGuardY = -0.2f;       // sword units below the grip
inline constexpr float kBladeEnd = -2.05f;    // sword units: the point
inline constexpr float kHingeLimit = 120;     // degrees either way of the hand
inline constexpr int kDashSteps = 22;         // ActiveDuration
inline constexpr int kCooldown = 140;         // physics steps
inline constexpr assets::HitTuning kBlade{0.1f, 7, 6, 5, 4};
}  // namespace sword_tuning

const WeaponData& sword_data();

}  // namespace hf
