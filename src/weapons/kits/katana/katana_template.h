// The katana kit and its charge's trail, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"
#include "assets/weapons/shot_parts.h"

namespace hf {

inline constexpr const char* kKatanaKitTemplate = "KatanaKit";
inline constexpr const char* kKatanaTrailTemplate = "KatanaTrail";

namespace katana_tuning {
inline constexpr float kMass = 0.45f;      // kilograms
inline constexpr float kManiment = 2600;   // handling: newtons per unit of stick, x the step length
inline constexpr float kBlade = 1.25f;     // metres, from the guard to the point
inline constexpr float kGripGap = 0.22f;   // metres between the two hands on the grip
inline constexpr int kDashSteps = 18;      // ActiveDuration[0]
inline constexpr int kCooldown = 120;      // Cooldown[0], physics steps
inline constexpr Color kReady{1, 0.35f, 0.15f};  // col[0]
inline constexpr float kDashImpulse = 3.0f;  // newton-seconds per unit of aim on the blade, each step of the charge
inline constexpr assets::HitTuning kBladeHit{0.12f, 6, 5, 4, 3};
// The flame along the blade: it burns what it touches for 40 steps once lit.
inline constexpr assets::BlastTuning kFlame{0.45f, 40, {0.04f, 4, 4, 3, 3}, Color{1, 0.45f, 0.1f}, 20};
}  // namespace katana_tuning

const WeaponData& katana_data();

}  // namespace hf
