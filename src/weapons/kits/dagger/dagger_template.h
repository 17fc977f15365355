// The dagger kit and its trail, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

inline constexpr const char* kDaggerKitTemplate = "DaggerKit";
inline constexpr const char* kDaggerTrailTemplate = "DaggerTrail";

namespace dagger_tuning {
inline constexpr float kMass = 0.3f;          // kilograms
inline constexpr float kManiment = 40;        // handling: newtons per unit of stick (no step length)
inline constexpr float kDashManiment = 40;    // the dash's push on the dagger, newtons per unit, x 5
inline constexpr float kBladeLength = 0.7f;   // metres, from the guard
inline constexpr float kHingeLimit = 100;     // degrees either way of the hand
inline constexpr int kDashSteps = 30;         // ActiveDuration: 11 steps to the throw, 25 to the last halving
inline constexpr int kCooldown = 250;         // physics steps between the dashes of a pair: a thrown fighter lands first
inline constexpr Color kFirstDash{0.55f, 0.85f, 1};   // ready for the first dash of a pair
inline constexpr Color kSecondDash{1, 0.55f, 0.2f};   // ready for the second
inline constexpr assets::HitTuning kBlade{0.15f, 6, 5, 5, 4};
inline constexpr int kTrailSteps = 30;        // physics steps the trail shows
}  // namespace dagger_tuning

const WeaponData& dagger_data();

}  // namespace hf
