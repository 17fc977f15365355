// The laser sword kit and its two shots, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"
#include "assets/weapons/shot_parts.h"

namespace hf {

inline constexpr const char* kLaserSwordKitTemplate = "LaserSwordKit";
inline constexpr const char* kLaserSwordForceTemplate = "LaserSwordForce";
inline constexpr const char* kLaserSwordElectricTemplate = "LaserSwordElectric";

namespace laser_sword_tuning {
inline constexpr float kMass = 0.3f;       // kilograms
inline constexpr float kManiement = 2400;  // handling: newtons per unit of stick, x the step length
inline constexpr float kBlade = 1.15f;     // metres, from the hilt to the point
inline constexpr int kForceSteps = 20, kElectricSteps = 20, kThrowSteps = 60;           // ActiveDuration
inline constexpr int kForceCooldown = 90, kElectricCooldown = 100, kThrowCooldown = 150;  // physics steps
inline constexpr float kSpeedLaunch = 6.4f;  // newton-seconds per unit of aim on a 0.2 kg shot
inline constexpr float kDefaultRot = -90;    // the shots fly along their own y axis
inline constexpr float kLaunchSpeed = 7;     // newton-seconds per unit of aim, x 1.3
inline constexpr float kRotSpeed = 900;      // degrees per second in flight
inline constexpr Color kBladeColour{0.3f, 0.9f, 1};
inline constexpr Color kIndicColour[3] = {{0.3f, 0.6f, 1}, {1, 0.95f, 0.2f}, {1, 0.3f, 0.9f}};
inline constexpr assets::HitTuning kBladeHit{0.08f, 6, 5, 4, 3};
inline constexpr assets::BoltTuning kForce{{0.2f, 0.6f}, 0.2f, 50, {0.08f, 9, 8, 7, 6}, Color{0.3f, 0.6f, 1}, 0};
inline constexpr assets::BoltTuning kElectric{{0.14f, 0.7f}, 0.2f, 50, {0.1f, 4, 4, 3, 3}, Color{1, 0.95f, 0.2f}, 0};
}  // namespace laser_sword_tuning

const WeaponData& laser_sword_data();

}  // namespace hf
