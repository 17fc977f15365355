// The ice cream kit and its thrown scoop, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

inline constexpr const char* kIceCreamKitTemplate = "IceCreamKit";
inline constexpr const char* kIceScoopTemplate = "IceScoop";

namespace ice_cream_tuning {
inline constexpr float kMass = 0.3f;        // kilograms
inline constexpr float kManiment = 2200;    // handling: newtons per unit of stick, x the step length
inline constexpr float kConeLength = 0.5f;  // metres, from the hand to the scoop
inline constexpr float kScoopRadius = 0.2f;  // metres, held and thrown
inline constexpr int kThrowSteps = 10;      // ActiveDuration, physics steps
inline constexpr int kCooldown = 110;       // physics steps
inline constexpr Color kReady{0.75f, 0.95f, 1};
inline constexpr int kPool = 2;             // scoops in flight at once
inline constexpr float kThrowImpulse = 1.3f;  // newton-seconds, along the cone
inline constexpr float kScoopMass = 0.2f;    // kilograms
inline constexpr float kScoopGravity = 1;  // gravity scale of a thrown scoop
inline constexpr int kScoopLife = 90;        // physics steps a thrown scoop flies before it melts
inline constexpr int kFreezeSteps = 90;      // TimeCongel: how long a struck fighter stays frozen
inline constexpr float kScoopDamage = 0.06f;  // damage of the scoop's hit
inline constexpr assets::HitTuning kCone{0.07f, 6, 5, 5, 4};
}  // namespace ice_cream_tuning

const WeaponData& ice_cream_data();

}  // namespace hf
