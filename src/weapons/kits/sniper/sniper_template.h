// The sniper rifle kit and its bullet, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"
#include "assets/weapons/shot_parts.h"

namespace hf {

inline constexpr const char* kSniperKitTemplate = "SniperKit";
inline constexpr const char* kSniperBulletTemplate = "SniperBullet";

namespace sniper_tuning {
inline constexpr float kMass = 0.4f;           // kilograms
inline constexpr float kManiment = 3600;       // handling: newtons per unit of stick, x the step length
inline constexpr float kForeGrip = 0.12f;      // metres from the grip to the second hand
inline constexpr float kMuzzle = 1.15f;        // metres from the grip
inline constexpr int kPool = 3;                // bullets in flight at once
inline constexpr float kSpeedBullet = 2.5f;    // newton-seconds: 50 m/s for the 0.05 kg bullet
inline constexpr float kRecoil = 40;           // metres per second of aim, over one step
inline constexpr int kDuration = 10;           // ActiveDuration, physics steps
inline constexpr int kCooldown = 260;          // physics steps: each shot kicks the fighter back, so it fires seldom
inline constexpr Color kReady{0.35f, 0.9f, 0.4f};
inline constexpr assets::HitTuning kStock{0.12f, 8, 6, 6, 5};  // a heavy rifle clubs hard
inline constexpr assets::BoltTuning kBullet{{0.12f, 0.12f}, 0.05f, 60, assets::HitTuning{0.22f, 3, 3, 3, 2},
                                            Color{1, 0.85f, 0.3f}};
inline constexpr float kBlastRadius = 1.2f;    // metres of the explosion's push
inline constexpr int kBlastSteps = 15;         // physics steps the explosion shows
}  // namespace sniper_tuning

const WeaponData& sniper_data();

}  // namespace hf
