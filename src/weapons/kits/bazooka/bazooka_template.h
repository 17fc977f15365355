// The bazooka kit, its bananas and its shots, with their tuning.
#pragma once

#include "assets/weapons/shot_parts.h"

namespace hf {

inline constexpr const char* kBazookaKitTemplate = "BazookaKit";
inline constexpr const char* kBazookaBananaTemplate = "BazookaBanana";
inline constexpr const char* kBazookaBlastTemplate = "BazookaBackBlast";
inline constexpr const char* kBazookaPelletTemplate = "BazookaPellet";

namespace bazooka_tuning {
inline constexpr float kMass = 0.6f;           // kilograms
inline constexpr float kManiement = 1500;      // newtons per unit of stick, times the step length
inline constexpr float kLength = 1.3f;         // metres of tube
inline constexpr int kShotSteps = 12;          // ActiveDuration: the recoil is over by step 9
inline constexpr int kCooldown = 90;           // physics steps
inline constexpr int kPool = 3;                // bananas in flight at once
inline constexpr int kRepeatShoot = 12;        // steps between constant shots
inline constexpr int kConstantPool = 4;
inline constexpr float kBananaImpulse = 8;     // newton-seconds on the 0.4 kg banana: 20 m/s
inline constexpr float kPelletImpulse = 1.6f;  // newton-seconds: 16 m/s
inline constexpr float kRecoil = 10;           // metres per second of the tube, per unit of aim
inline constexpr Color kReady{1, 0.85f, 0.2f};
inline constexpr assets::HitTuning kTubeHit{0.03f, 5, 3, 3, 2};
inline constexpr assets::BoltTuning kBanana{{0.5f, 0.2f}, 0.4f, 100, assets::HitTuning{0.13f, 14, 12, 10, 8}, kReady, 0.4f};
inline constexpr assets::BoltTuning kPellet{{0.1f, 0.1f}, 0.1f, 40, assets::HitTuning{0.015f, 3, 3, 2, 2}, Color{1, 0.95f, 0.6f}};
inline constexpr assets::FlashTuning kBackBlast{0.7f, 15, Color{0.85f, 0.8f, 0.7f}, 16};
}  // namespace bazooka_tuning

const WeaponData& bazooka_data();

}  // namespace hf
