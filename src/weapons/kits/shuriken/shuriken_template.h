// The shuriken kit, its thrown star and the fire of its dash, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"
#include "assets/weapons/shot_parts.h"

namespace hf {

inline constexpr const char* kShurikenKitTemplate = "ShurikenKit";
inline constexpr const char* kShurikenKitStarTemplate = "ShurikenKitStar";
inline constexpr const char* kShurikenKitFireTemplate = "ShurikenKitFire";

namespace shuriken_tuning {
inline constexpr float kMass = 0.2f;          // kilograms
inline constexpr float kManiment = 1200;      // handling before the first dash: newtons per unit, x the step
inline constexpr float kStarRadius = 0.22f;   // metres, the star in the hand
inline constexpr float kHoldY = 0.25f;        // metres from the hand's centre to the star's
inline constexpr float kHingeLimit = 80;      // degrees either way of the hand
inline constexpr int kPool = 4;               // stars in flight at once
// The throw flies along the aim: the shared shot ability throws against the aim, so its impulse
// is given negative; the star's own axis is turned onto the aim.
inline constexpr float kThrowImpulse = -2.6f;  // newton-seconds: 26 m/s for the 0.1 kg star
inline constexpr float kThrowTurn = -90;       // degrees added to the aim's angle
inline constexpr float kDashImpulse = 2.5f;    // newton-seconds per unit of aim, each step of the dash
// Entry 0 the throw, 1 the dash; physics steps.
inline constexpr int kDurations[2] = {10, 18};
inline constexpr int kCooldowns[2] = {35, 90};
inline constexpr Color kSteel{0.78f, 0.8f, 0.86f};
inline constexpr assets::HitTuning kInHand{0.03f, 4, 3, 3, 2};
inline constexpr assets::BoltTuning kStar{{0.36f, 0.36f}, 0.1f, 45, assets::HitTuning{0.07f, 5, 4, 4, 3}, kSteel,
                                          0.3f, true};
inline constexpr assets::BlastTuning kFire{0.55f, 18, assets::HitTuning{0.06f, 6, 5, 5, 4}, Color{1, 0.45f, 0.1f}, 24};
}  // namespace shuriken_tuning

const WeaponData& shuriken_data();

}  // namespace hf
