// The staff kit, with its tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

inline constexpr const char* kStaffKitTemplate = "StaffKit";

namespace staff_tuning {
inline constexpr float kMass = 0.5f;          // kilograms
inline constexpr float kSpeed = 120;          // the aim's push on the staff, newtons per unit (no step length)
inline constexpr float kManiement = 12;       // and on each hand, the two hands opposite ways
inline constexpr float kPushForce = -22;      // the ground's push: metres per second, away from the contact
inline constexpr float kHalfLength = 0.85f;   // metres each side of the first hand, at x scale 1
inline constexpr float kSecondHand = 0.35f;   // metres from the first hand to the second
inline constexpr int kStretchSteps = 80;      // ActiveDuration: the stretch lasts 80 steps whatever it says
inline constexpr int kCooldown = 170;         // physics steps
inline constexpr Color kReady{0.35f, 0.9f, 0.55f};
inline constexpr assets::HitTuning kStaff{0.04f, 5, 4, 4, 3};
}  // namespace staff_tuning

const WeaponData& staff_data();

}  // namespace hf
