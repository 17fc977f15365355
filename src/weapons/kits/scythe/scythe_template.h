// The scythe kit and the trail of its dash, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

inline constexpr const char* kScytheKitTemplate = "ScytheKit";
inline constexpr const char* kScytheTrailTemplate = "ScytheTrail";

namespace scythe_tuning {
inline constexpr float kMass = 0.35f;          // kilograms
inline constexpr float kGravity = 0.5f;        // gravity scale: the blade does not drag the arm down
inline constexpr float kHandleLength = 1.5f;   // metres, from the butt to the blade's heel
inline constexpr float kButt = 0.3f;           // metres of handle below the grip
inline constexpr float kGripX = 0.06f;         // metres: the hand holds the shaft off its axis
inline constexpr float kBladeLength = 0.8f;    // metres across, from the heel at the shaft to the hook
inline constexpr float kBladeX = 0.36f;        // metres from the shaft to the blade's middle
inline constexpr float kHingeLimit = 20;       // degrees either way of the hand: it stands up in the fist
inline constexpr float kDashImpulse = 3.0f;    // newton-seconds per unit of aim, each step of the dash
inline constexpr int kDashSteps = 14;          // ActiveDuration, physics steps
inline constexpr int kCooldown = 70;           // physics steps
inline constexpr Color kReady{1, 0.3f, 0.3f};  // the blade glows red while ready
inline constexpr assets::HitTuning kBlade{0.14f, 9, 7, 6, 5};
}  // namespace scythe_tuning

const WeaponData& scythe_data();

}  // namespace hf
