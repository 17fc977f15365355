// The hand axe kit and its explosion, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

inline constexpr const char* kAxeKitTemplate = "AxeKit";
inline constexpr const char* kAxeBlastTemplate = "AxeBlast";

namespace axe_tuning {
inline constexpr float kMass = 0.55f;         // kilograms
inline constexpr float kManiment = 1800;      // handling: newtons per unit of stick, times the step length
inline constexpr float kHandleLength = 0.85f; // metres, from the fist
inline constexpr float kHingeLimit = 110;     // degrees either way of the hand
inline constexpr int kSlamSteps = 90;         // ActiveDuration: the leap, the slam and the landing
inline constexpr int kCooldown = 150;         // physics steps (3 s)
inline constexpr assets::HitTuning kBlade{0.06f, 6, 4, 4, 3};
inline constexpr assets::BlastTuning kBlast{1.25f, 14, assets::HitTuning{0.2f, 8, 5, 5, 4}, Color{1, 0.6f, 0.15f}, 40};
}  // namespace axe_tuning

const WeaponData& axe_data();

}  // namespace hf
