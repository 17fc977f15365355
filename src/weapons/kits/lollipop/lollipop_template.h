// The lollipop kit and its dash glow, recoil charge and blast shot, with their tuning.
#pragma once

#include "assets/weapons/shot_parts.h"

namespace hf {

inline constexpr const char* kLollipopKitTemplate = "LollipopKit";
inline constexpr const char* kLollipopGlowTemplate = "LollipopGlow";
inline constexpr const char* kLollipopChargeTemplate = "LollipopCharge";
inline constexpr const char* kLollipopBlastTemplate = "LollipopBlast";

namespace lollipop_tuning {
inline constexpr float kMass = 0.08f;          // kilograms: light, so the carry whirls without flinging its holder
inline constexpr float kManiment = 2400;       // handling: newtons per unit of stick, x the step length
inline constexpr float kStick = 0.55f;         // metres, from the hand to the candy
inline constexpr float kCandy = 0.3f;          // metres, the candy's radius
inline constexpr float kHingeLimit = 100;      // degrees either way of the hand
inline constexpr int kDashSteps = 100;         // ActiveDuration: long enough for a dash and its carry
inline constexpr int kCooldown = 150;          // physics steps
inline constexpr Color kCandyColour{1, 0.25f, 0.55f};  // ready to dash
inline constexpr assets::HitTuning kLollipop{0.1f, 10, 14, 12, 9};
inline constexpr assets::FlashTuning kGlow{1.0f, 40, Color{1, 0.5f, 0.75f, 0.5f}, 10};
inline constexpr assets::FlashTuning kCharge{0.9f, 45, Color{1, 0.9f, 0.4f, 0.7f}, 16};
// The blast shot: 250 newton-seconds of aim give it 25 m/s.
inline constexpr assets::BoltTuning kBlast{{0.5f, 0.5f}, 10, 40, {0.16f, 30, 40, 32, 25}, Color{1, 0.4f, 0.7f}, 0};
}  // namespace lollipop_tuning

const WeaponData& lollipop_data();

}  // namespace hf
