// The boomerang kit and its hit explosion, with their tuning.
#pragma once

#include "assets/weapons/shot_parts.h"

namespace hf {

inline constexpr const char* kBoomerangKitTemplate = "BoomerangKit";
inline constexpr const char* kBoomerangBlastTemplate = "BoomerangBlast";

namespace boomerang_tuning {
inline constexpr float kMass = 0.3f;          // kilograms
inline constexpr float kReturn = 10;          // return force factor
inline constexpr float kLaunchSpeed = 3.5f;   // x 1.3 newton-seconds: about 15 m/s
inline constexpr int kFlightSteps = 150;      // ActiveDuration (the flight lasts until the catch)
inline constexpr int kCooldown = 150;         // physics steps; a catch ends it at once
inline constexpr Color kWood{0.86f, 0.56f, 0.26f};
inline constexpr Color kStripe{0.85f, 0.2f, 0.2f};
// Damage and push factor in hand until the first catch; afterwards the kit's own held values.
inline constexpr assets::HitTuning kHeld{0.075f, 11.5f, 6, 5, 4};
inline constexpr assets::BlastTuning kBlast{0.55f, 10, assets::HitTuning{0.05f, 10, 10, 8, 6}, Color{1, 0.8f, 0.3f}, 20};
}  // namespace boomerang_tuning

const WeaponData& boomerang_data();

}  // namespace hf
