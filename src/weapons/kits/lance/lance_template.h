// The lance kit, its charge's trail and its orb, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"
#include "assets/weapons/shot_parts.h"

namespace hf {

inline constexpr const char* kLanceKitTemplate = "LanceKit";
inline constexpr const char* kLanceTrailTemplate = "LanceTrail";
inline constexpr const char* kLanceOrbTemplate = "LanceOrb";

namespace lance_tuning {
inline constexpr float kMass = 0.8f;        // kilograms
inline constexpr float kGravity = 0.1f;     // gravity scale
inline constexpr float kManiment = 2500;    // newtons per unit of aim on each hand, x the step length
inline constexpr float kPoint = 2.45f;      // metres from the first hand to the point (+x)
inline constexpr float kButt = 0.45f;       // metres behind the first hand
inline constexpr float kHandGap = 0.3f;     // metres from the first hand back to the second
inline constexpr float kTie = 0.05f;        // metres each hand may stand off its tie point
inline constexpr int kChargeSteps = 18, kOrbSteps = 60;        // ActiveDuration of abilities 0 and 1
inline constexpr int kChargeCooldown = 120, kOrbCooldown = 140;  // physics steps
inline constexpr float kChargeImpulse = 3.5f;  // newton-seconds per unit of aim on the lance, each step of the charge
inline constexpr assets::HitTuning kPointHit{0.1f, 7, 6, 5, 4};
inline constexpr assets::BlastTuning kOrb{0.9f, 60, {0.06f, 8, 7, 6, 5}, Color{0.35f, 0.9f, 1}, 30};
}  // namespace lance_tuning

const WeaponData& lance_data();

}  // namespace hf
