// The magnet kit and its three fields, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

inline constexpr const char* kMagnetKitTemplate = "MagnetKit";
inline constexpr const char* kMagnetStuckFieldTemplate = "MagnetStuckField";
inline constexpr const char* kMagnetGlideFieldTemplate = "MagnetGlideField";
inline constexpr const char* kMagnetPolarFieldTemplate = "MagnetPolarField";

namespace magnet_tuning {
inline constexpr float kMass = 0.4f;           // kilograms
inline constexpr float kManiment = 2600;       // handling: newtons per unit of stick, x the step length
inline constexpr float kArm = 0.55f;           // metres, the horseshoe's arms from the hand
inline constexpr float kArmX = 0.2f, kArmWidth = 0.15f;  // metres: each arm's centre off the middle, its width
inline constexpr float kHingeLimit = 100;      // degrees either way of the hand
// Abilities 0 to 2: the throw, the guided field, the polarised field.
inline constexpr int kDurations[3] = {120, 80, 120};
inline constexpr int kCooldowns[3] = {200, 150, 180};  // physics steps
inline constexpr Color kColours[3] = {{0.95f, 0.25f, 0.2f}, {0.3f, 0.55f, 1}, {0.75f, 0.35f, 1}};
inline constexpr Color kTeams[4] = {{0, 1, 1}, {1, 1, 0}, {0, 1, 0}, {1, 0, 1}};
inline constexpr float kLaunch = 9;            // newton-seconds per unit of aim: 22 m/s
inline constexpr float kGlideTo = 6;           // metres out along the aim
inline constexpr float kGlideRatio = 8;        // the glide closes 1/8 of the gap a step
inline constexpr float kPolarForce = 90;       // newtons
inline constexpr float kPolarTurn = 90;        // degrees: the field opens along the aim
inline constexpr Color kPull{0.4f, 0.6f, 1, 0.35f}, kPush{1, 0.45f, 0.3f, 0.35f};
inline constexpr float kStuckPull = 50;        // newtons toward the stuck magnet
inline constexpr float kGlidePull = 40;        // newtons toward the gliding field
inline constexpr int kStuckLife = 150, kGlideLife = 80;  // steps each field lasts
inline constexpr assets::HitTuning kMagnet{0.07f, 10, 12, 10, 8};
}  // namespace magnet_tuning

const WeaponData& magnet_data();

}  // namespace hf
