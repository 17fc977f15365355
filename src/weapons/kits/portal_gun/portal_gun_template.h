// The portal gun kit, with its tuning.
#pragma once

#include <array>

#include "assets/weapons/kit_parts.h"

namespace hf {

class Rigidbody2D;

inline constexpr const char* kPortalGunKitTemplate = "PortalGunKit";

namespace portal_gun_tuning {
inline constexpr float kMass = 0.3f;          // kilograms
inline constexpr float kLength = 0.6f;        // metres, from the grip to the muzzle
inline constexpr float kHingeLimit = 60;      // degrees either way of the hand
inline constexpr int kShotSteps = 10;         // ActiveDuration
inline constexpr int kCooldown = 60;          // physics steps between portals
inline constexpr Color kReady{0.3f, 1, 0.85f};  // ready to open a portal
inline constexpr float kShotImpulse = 6;      // newton-seconds per unit of aim
inline constexpr float kShotMass = 0.3f;      // kilograms: a portal leaves at 20 m/s
inline constexpr float kShotDrag = 3;         // a sent portal glides to rest about 6 m away
inline constexpr assets::HitTuning kGun{0.05f, 2, 2, 2, 2};
}  // namespace portal_gun_tuning

const WeaponData& portal_gun_data();
// The shared portal pair under `root`, each portal made a shot of its own: a weightless body that
// glides to rest where it is sent, switched off. Null while the pair's template is unknown.
GameObject* build_portal_shots(GameObject* root, std::array<Rigidbody2D*, 2>& shots);

}  // namespace hf
