// The gun kit, its bullets and its pellets, with their tuning.
#pragma once

#include "assets/weapons/shot_parts.h"

namespace hf {

inline constexpr const char* kGunKitTemplate = "GunKit";
inline constexpr const char* kGunBulletTemplate = "GunBullet";
inline constexpr const char* kGunPelletTemplate = "GunPellet";

namespace gun_tuning {
inline constexpr float kMass = 0.35f;          // kilograms
// Negative: the barrel is pulled against the aim, the way every shot of the gun leaves.
inline constexpr float kManiement = -1800;     // newtons per unit of stick, times the step length
inline constexpr float kLength = 0.7f;         // metres, the gun from its back to the muzzle
inline constexpr float kGripX = 0.24f;         // metres: the hand holds the back, facing right
inline constexpr int kShotSteps = 10;          // ActiveDuration of the burst
inline constexpr int kCooldown = 80;           // physics steps
inline constexpr int kBurst = 3;               // bullets of the fan
inline constexpr float kSpeedBullet = 1.8f;    // newton-seconds, x 1.7 on each 0.1 kg bullet: 30 m/s
inline constexpr float kRecoil = 12;           // metres per second of the gun, per unit of aim
inline constexpr float kAngleDispers = 9;      // degrees between the fan's neighbours
inline constexpr int kRepeatShoot = 12;        // TimeRepeatShoot: steps between constant shots
inline constexpr int kConstantPool = 4;
inline constexpr float kPelletImpulse = 1.5f;  // newton-seconds on the 0.1 kg pellet: 15 m/s
inline constexpr assets::HitTuning kGunHit{0.03f, 5, 3, 3, 2};
inline constexpr assets::BoltTuning kBullet{{0.08f, 0.26f}, 0.1f, 45, assets::HitTuning{0.05f, 7, 6, 5, 4}, Color{1, 0.8f, 0.3f}};
inline constexpr assets::BoltTuning kPellet{{0.08f, 0.12f}, 0.1f, 35, assets::HitTuning{0.015f, 3, 3, 2, 2}, Color{1, 0.95f, 0.6f}};
}  // namespace gun_tuning

const WeaponData& gun_data();

}  // namespace hf
