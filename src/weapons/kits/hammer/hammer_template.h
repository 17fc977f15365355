// The hammer kit and its spin effect, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

inline constexpr const char* kHammerKitTemplate = "HammerKit";
inline constexpr const char* kHammerSpinTemplate = "HammerSpin";

namespace hammer_tuning {
inline constexpr float kHandleMass = 0.25f, kHeadMass = 0.6f;  // kilograms
inline constexpr float kManiement = 200;    // newtons per unit of aim beyond the angle's, x the step length
inline constexpr float kHandle = 0.8f;      // metres, from the hand to the head's centre
inline constexpr Vec2 kHead{0.62f, 0.34f};  // metres
inline constexpr int kSpinSteps = 30;       // ActiveDuration, physics steps
inline constexpr int kCooldown = 300;       // physics steps
inline constexpr float kRotationSpeed = 3000;  // newtons across the head, x the step length
inline constexpr int kSpinTrailSteps = 45;      // the spin's streaks, physics steps
inline constexpr assets::HitTuning kHeadHit{0.14f, 16, 12, 12, 10};
inline constexpr assets::HitTuning kHandleHit{0.03f, 5, 3, 3, 2};
}  // namespace hammer_tuning

const WeaponData& hammer_data();

}  // namespace hf
