// The rocket boots kit, its propulsion flames and its explosion, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

inline constexpr const char* kBootsKitTemplate = "BootsKit";
inline constexpr const char* kBootsFlameTemplate = "BootsFlame";
inline constexpr const char* kBootsBlastTemplate = "BootsBlast";

namespace boots_tuning {
inline constexpr float kBootMass = 0.25f;   // kilograms, each boot
inline constexpr float kSpeedDash = 260;    // newtons on each boot per unit of aim
inline constexpr int kKickSteps = 160;      // ActiveDuration: 19 steps of propulsion, then coasting
inline constexpr int kCooldown = 200;       // physics steps (4 s)
inline constexpr int kFlameSteps = kKickSteps - 141;  // the flames last as long as the propulsion
inline constexpr float kLift = -2.0f;       // Pied.puissanceJump, as on the fighter's own feet
inline constexpr float kHingeLimit = 4;     // degrees either way of the foot
inline constexpr assets::HitTuning kBoot{0.05f, 5, 4, 4, 3};
inline constexpr assets::BlastTuning kBlast{1.1f, 14, assets::HitTuning{0.15f, 7, 5, 5, 4}, Color{1, 0.55f, 0.1f}, 36};
}  // namespace boots_tuning

const WeaponData& boots_data();

}  // namespace hf
