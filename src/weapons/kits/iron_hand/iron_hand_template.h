// The iron hand kit, its flame, thrust and shots, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"
#include "assets/weapons/shot_parts.h"

namespace hf {

inline constexpr const char* kIronHandKitTemplate = "IronHandKit";
inline constexpr const char* kIronHandFlameTemplate = "IronHandFlame";
inline constexpr const char* kIronHandFireTemplate = "IronHandFire";
inline constexpr const char* kIronHandThrustTemplate = "IronHandThrust";
inline constexpr const char* kIronHandLaserTemplate = "IronHandLaser";

namespace iron_hand_tuning {
inline constexpr float kMass = 0.45f;      // kilograms
inline constexpr float kManiement = 2600;  // handling: newtons per unit of stick, x the step length
inline constexpr Vec2 kGrip{-0.06f, 0.05f};  // the hinge's anchor on the fist, metres
inline constexpr int kFlameSteps = 40, kThrustSteps = 40, kLaserSteps = 20;          // ActiveDuration
inline constexpr int kFlameCooldown = 110, kThrustCooldown = 100, kLaserCooldown = 90;  // physics steps
inline constexpr float kFireSpeed = 3.6f;   // newton-seconds on a 0.2 kg shot
inline constexpr float kLaserSpeed = 6.4f;  // newton-seconds per unit of aim
inline constexpr assets::HitTuning kFist{0.05f, 6, 5, 4, 3};
// The flame outlives the power's 40 steps, so that every fire shot leaves.
inline constexpr assets::BlastTuning kFlame{0.55f, 45, {0.02f, 3, 3, 2, 2}, Color{1, 0.45f, 0.1f}, 20};
inline constexpr assets::BlastTuning kThrustJet{0.45f, 40, {0.02f, 4, 4, 3, 3}, Color{0.4f, 0.75f, 1}, 20};
inline constexpr assets::BoltTuning kFire{{0.3f, 0.3f}, 0.2f, 30, {0.07f, 5, 5, 4, 3}, Color{1, 0.45f, 0.1f}, 0.2f};
inline constexpr assets::BoltTuning kLaser{{0.7f, 0.09f}, 0.2f, 50, {0.1f, 5, 5, 4, 3}, Color{1, 0.1f, 0.2f}, 0};
}  // namespace iron_hand_tuning

const WeaponData& iron_hand_data();

}  // namespace hf
