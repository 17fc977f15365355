// The flashlight kit and its light cone, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

inline constexpr const char* kFlashlightKitTemplate = "FlashlightKit";
inline constexpr const char* kLightConeTemplate = "FlashlightCone";

namespace flashlight_tuning {
inline constexpr float kMass = 0.35f;        // kilograms
inline constexpr float kManiment = 2400;     // handling: newtons per unit of stick, x the step length
inline constexpr float kLength = 0.62f;      // metres, the lamp from the hand to the lens
inline constexpr int kBeamSteps = 70, kLightSteps = 80;       // ActiveDuration of abilities 0 and 1
inline constexpr int kBeamCooldown = 110, kLightCooldown = 110;  // physics steps
inline constexpr Color kBeamColour{1, 0.25f, 0.2f};   // ready to burn
inline constexpr Color kLightColour{1, 0.95f, 0.4f};  // ready to light
inline constexpr float kConeGrowth = 0.25f;  // the cone's scale per step
inline constexpr assets::HitTuning kLamp{0.04f, 5, 3, 3, 2};
}  // namespace flashlight_tuning

const WeaponData& flashlight_data();

}  // namespace hf
