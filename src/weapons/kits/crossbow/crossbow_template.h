// The crossbow kit, its bolts and their tuning.
#pragma once

#include "assets/weapons/shot_parts.h"

namespace hf {

inline constexpr const char* kCrossbowKitTemplate = "CrossbowKit";
inline constexpr const char* kCrossbowBoltTemplate = "CrossbowBolt";
inline constexpr const char* kCrossbowHeavyBoltTemplate = "CrossbowHeavyBolt";

namespace crossbow_tuning {
inline constexpr float kMass = 0.4f;          // kilograms
inline constexpr float kManiement = 1500;     // newtons per unit of stick, times the step length
inline constexpr float kDash = 15;            // the lift: metres per unit of aim, times the step length
inline constexpr int kShotTime = 50;          // SHOT_TIME: draw steps of the constant shot
inline constexpr int kAngleRot = 90;          // the marker hangs along the pivot's -y
inline constexpr float kBoltSpeed = 4.2f;     // newton-seconds: a 0.12 kg bolt leaves at 35 m/s
inline constexpr float kHeavySpeed = 7;       // newton-seconds: a 0.2 kg heavy bolt leaves at 35 m/s
inline constexpr int kPool = 6;               // bolts in flight at once, per shot ability
// Per power 0 (a burst of bolts, also the constant shot's duration) and 1 (heavy bolts).
inline constexpr int kDurations[2] = {80, 60};
inline constexpr int kCooldowns[2] = {220, 260};
inline constexpr Color kColours[2] = {Color{0.2f, 0.9f, 1}, Color{1, 0.45f, 0.15f}};
inline constexpr assets::HitTuning kStockHit{0.02f, 4, 3, 3, 2};
inline constexpr assets::ArrowTuning kBolt{{0.07f, 0.45f}, 0.12f, 0.2f, 80, assets::HitTuning{0.07f, 3, 4, 3, 2},
                                           Color{0.3f, 0.26f, 0.22f}, Color{0.78f, 0.8f, 0.85f}, false};
inline constexpr assets::ArrowTuning kHeavyBolt{{0.1f, 0.55f}, 0.2f, 0.2f, 80, assets::HitTuning{0.12f, 6, 7, 5, 4},
                                                Color{0.45f, 0.2f, 0.12f}, kColours[1], false};
}  // namespace crossbow_tuning

const WeaponData& crossbow_data();

}  // namespace hf
