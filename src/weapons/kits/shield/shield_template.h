// The shield kit and the trail of its charge, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

inline constexpr const char* kShieldKitTemplate = "ShieldKit";
inline constexpr const char* kShieldTrailTemplate = "ShieldTrail";

namespace shield_tuning {
inline constexpr float kMass = 0.35f;          // kilograms, until the first throw
inline constexpr float kManiement = 1800;      // handling: newtons per unit of stick, x the step length
inline constexpr float kRadius = 0.42f;        // metres
inline constexpr float kHoldY = 0.3f;          // metres from the hand's centre to the shield's
inline constexpr float kHingeLimit = 60;       // degrees either way of the hand
inline constexpr float kExpandRatio = 1.8f;
inline constexpr float kGrowPush = 40;         // metres per second of aim while grown: the fighter is carried behind
inline constexpr float kLaunchImpulse = 8;     // newton-seconds per unit of aim
inline constexpr float kFlightMass = 0.5f;     // kilograms in flight: about 16 m/s
inline constexpr float kChargeImpulse = 2.5f;  // newton-seconds per unit of aim, each step of the charge
// Per ability 0 (grow), 1 (throw), 2 (charge); physics steps.
inline constexpr int kDurations[3] = {70, 90, 14};
inline constexpr int kCooldowns[3] = {130, 110, 70};
inline constexpr Color kColours[3] = {Color{1, 0.8f, 0.2f}, Color{0.3f, 0.85f, 1}, Color{1, 0.35f, 0.3f}};
inline constexpr assets::HitTuning kRim{0.06f, 12, 9, 8, 7};
}  // namespace shield_tuning

const WeaponData& shield_data();
const ColorSheme& shield_palette();

}  // namespace hf
