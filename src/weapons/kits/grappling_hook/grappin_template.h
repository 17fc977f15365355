// The grappling hook kit, with its tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

inline constexpr const char* kGrappinKitTemplate = "GrapplingHookKit";

namespace grappin_tuning {
inline constexpr float kMass = 0.4f;        // kilograms, the launcher
inline constexpr float kHaul = -9;          // speed: metres per step per square metre of rope, toward the hook
inline constexpr float kShootForce = 2.5f;  // newton-seconds per unit of aim (x 1.2 on a 0.1 kg hook)
inline constexpr int kCooldown = 400;       // physics steps; the hook's return ends it sooner
inline constexpr int kDuration = 1;
inline constexpr Color kSteel = Color::rgb8(150, 156, 168);
inline constexpr assets::HitTuning kLauncher{0.04f, 5, 3, 3, 2};
inline constexpr assets::HitTuning kHook{0.08f, 6, 4, 4, 3};
}  // namespace grappin_tuning

const WeaponData& grappin_data();

}  // namespace hf
