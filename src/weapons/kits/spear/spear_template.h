// The spear kit, with its tuning. The spear is authored in shaft units of kScale metres: the
// thrust's anchor travel (0.4 and 0.8 a step, turning at 3.8 and 9.89) is in those units.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

inline constexpr const char* kSpearKitTemplate = "SpearKit";

namespace spear_tuning {
inline constexpr float kScale = 0.16f;        // metres per shaft unit
inline constexpr float kMass = 0.45f;         // kilograms
inline constexpr float kManiement = 2600;     // handling: newtons per unit of stick, times the step length
inline constexpr float kSpeedDash = 240;      // the thrust's push, newtons per unit of aim (x 20 or x 5, x 0.02)
inline constexpr float kButt = 1.4f;          // shaft units behind the grip
inline constexpr float kTip = 10;             // shaft units ahead of the grip, to the point
inline constexpr float kHeadLength = 2.2f;    // shaft units
inline constexpr float kHingeLimit = 120;     // degrees either way of the hand
inline constexpr int kThrustSteps = 80;       // ActiveDuration: 70 steps of swinging, then the reset
inline constexpr int kCooldown = 110;         // physics steps
inline constexpr Color kWeakReady{0.95f, 0.8f, 0.3f};   // ready: the weak thrust comes
inline constexpr Color kStrongReady{1, 0.3f, 0.2f};     // ready: the strong thrust comes
inline constexpr assets::HitTuning kHead{0.08f, 6, 5, 5, 4};
inline constexpr assets::HitTuning kShaft{0.02f, 3, 2, 2, 2};
}  // namespace spear_tuning

const WeaponData& spear_data();

}  // namespace hf
