// The hoverboard kit and its jet, with their tuning. The board is authored in board units of
// kScale metres: its hinge points, the energy bar and the jet's place are in those units.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

inline constexpr const char* kHoverboardKitTemplate = "HoverboardKit";
inline constexpr const char* kHoverboardJetTemplate = "HoverboardJet";

namespace hoverboard_tuning {
inline constexpr float kScale = 0.16f;        // metres per board unit
inline constexpr float kMass = 0.1f;          // kilograms, held (the stance switch sets it after)
inline constexpr float kLength = 7.4f;        // board units, along its y axis
inline constexpr float kWidth = 1.1f;         // board units
inline constexpr float kSpeedMain = 45;       // the held board: newtons per unit of aim (no step length)
inline constexpr int kSwitchSteps = 200;      // ActiveDuration[0]: the stance switch ends by itself, not by it
inline constexpr int kTurboSteps = 60;        // ActiveDuration[1]
inline constexpr int kCooldown = 60;          // physics steps between two switches
inline constexpr Color kBar{0.3f, 0.95f, 1};  // the energy bar
inline constexpr assets::HitTuning kHeld{0.03f, 5, 4, 4, 3};
}  // namespace hoverboard_tuning

const WeaponData& hoverboard_data();

}  // namespace hf
