// The saber kit, its lasers, their charge glows and the spin, with their tuning.
#pragma once

#include "assets/weapons/shot_parts.h"

namespace hf {

inline constexpr const char* kSaberKitTemplate = "SaberKit";
inline constexpr const char* kSaberLaserTemplate = "SaberLaser";
inline constexpr const char* kSaberGlowTemplate = "SaberGlow";
inline constexpr const char* kSaberSpinTemplate = "SaberSpin";

namespace saber_tuning {
inline constexpr float kMass = 0.3f;         // kilograms, each blade
inline constexpr float kSpeedMain = 45;      // newtons per unit of aim
// A blade's frame: the point its hinge holds, 0.95 m along the hand from the hand's centre;
// the hilt runs from the hand (+y) toward it and the blade on past it to the tip (-y).
inline constexpr float kHand = 0.95f;        // metres
inline constexpr float kHilt = 0.3f;         // metres of hilt from the hand
inline constexpr float kTip = -0.4f;         // metres: the tip's place in the blade's frame
inline constexpr int kStanceSteps = 20;      // ActiveDuration[0]: the switch
inline constexpr int kShotSteps = 60;        // ActiveDuration[1]: the twin shot, which leaves after 39
inline constexpr int kSpinSteps = 40;        // ActiveDuration[2]: the spin
inline constexpr int kCooldown = 60;         // physics steps after every release
inline constexpr float kSpeedBullet = 5;     // newton-seconds on each 0.25 kg laser: 20 m/s
inline constexpr assets::HitTuning kBlade{0.09f, 9, 7, 7, 6};
inline constexpr assets::BoltTuning kLaser{{0.14f, 0.7f}, 0.25f, 50, assets::HitTuning{0.1f, 10, 8, 8, 6}, Color{1, 0.3f, 0.3f}};
inline constexpr assets::FlashTuning kMuzzle{0.5f, 12, Color{1, 0.9f, 0.9f}, 10};
inline constexpr assets::BlastTuning kSpin{0.7f, kSpinSteps, {0.06f, 10, 8, 8, 6}, Color{0.6f, 0.9f, 1}, 20};
}  // namespace saber_tuning

const WeaponData& saber_data();

}  // namespace hf
