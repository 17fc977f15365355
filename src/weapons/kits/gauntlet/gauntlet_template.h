// The gauntlet kit and its five power effects, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"
#include "assets/weapons/shot_parts.h"

namespace hf {

inline constexpr const char* kGauntletKitTemplate = "GauntletKit";
inline constexpr const char* kGauntletBlastTemplate = "GauntletBlast";   // power 0, over the fist
inline constexpr const char* kGauntletBoltTemplate = "GauntletBolt";     // power 1
inline constexpr const char* kGauntletFieldTemplate = "GauntletField";   // power 2, at the knuckles
inline constexpr const char* kGauntletWaveTemplate = "GauntletWave";     // power 3, at the knuckles
inline constexpr const char* kGauntletRayTemplate = "GauntletRay";       // power 4

namespace gauntlet_tuning {
inline constexpr float kMass = 0.45f;        // kilograms
inline constexpr float kManiement = 2200;    // handling: newtons per unit of stick, x the step length
inline constexpr float kSpeedBullet = 4;     // newton-seconds
inline constexpr float kSpeedRay = 6;        // newton-seconds
inline constexpr float kRecoil = 100;        // metres per second of aim, over one step
inline constexpr int kDuration = 20;         // ActiveDuration, physics steps
inline constexpr int kCooldown = 90;         // physics steps
inline constexpr assets::HitTuning kFist{0.05f, 6, 4, 4, 3};
inline constexpr assets::BlastTuning kBlast{1.2f, 14, assets::HitTuning{0.16f, 8, 5, 5, 4}, Color{1, 0.15f, 0.1f}, 36};
inline constexpr assets::BoltTuning kBolt{{0.18f, 0.5f}, 0.2f, 60, assets::HitTuning{0.12f, 6, 5, 5, 4}, Color{0, 1, 1}};
inline constexpr assets::BlastTuning kField{1.8f, 40, assets::HitTuning{0.06f, 2, 2, 2, 2}, Color{1, 0.2f, 1}, 30};
inline constexpr assets::BlastTuning kWave{1.5f, 12, assets::HitTuning{0.05f, 16, 12, 12, 10}, Color{0.2f, 1, 0.3f}, 30};
inline constexpr assets::BoltTuning kRay{{0.1f, 1.4f}, 0.2f, 40, assets::HitTuning{0.1f, 6, 4, 4, 3}, Color{1, 0.5f, 0}};
}  // namespace gauntlet_tuning

const WeaponData& gauntlet_data();

}  // namespace hf
