// The bow kit, its arrows and their tuning.
#pragma once

#include "assets/weapons/shot_parts.h"

namespace hf {

inline constexpr const char* kBowKitTemplate = "BowKit";
inline constexpr const char* kBowArrowTemplate = "BowArrow";

namespace bow_tuning {
inline constexpr float kMass = 0.3f;          // kilograms
inline constexpr float kManiement = 1500;     // newtons per unit of stick, times the step length
inline constexpr float kDash = 15;            // the lift: metres per unit of aim, times the step length
inline constexpr float kSpeedBullet = 3.2f;   // newton-seconds: a 0.1 kg arrow leaves at 32 m/s
inline constexpr int kPool = 8;               // arrows in flight at once
inline constexpr int kShotSteps = 100;        // ActiveDuration: a constant shot, and the power's burst
inline constexpr int kCooldown = 250;         // physics steps after the power
inline constexpr float kHalfSpan = 0.6f;      // metres from the grip to each end of the bow
inline constexpr Color kReady{1, 0.75f, 0.2f};
inline constexpr assets::HitTuning kBowHit{0.02f, 4, 3, 3, 2};
inline constexpr assets::ArrowTuning kArrow{{0.05f, 0.62f}, 0.1f, 0.35f, 80, assets::HitTuning{0.06f, 3, 4, 3, 2},
                                            Color{0.62f, 0.42f, 0.22f}, Color{0.72f, 0.74f, 0.78f}, true};
}  // namespace bow_tuning

const WeaponData& bow_data();

}  // namespace hf
