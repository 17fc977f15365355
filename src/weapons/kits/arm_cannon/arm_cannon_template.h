// The arm cannon kit, its shots and their tuning.
#pragma once

#include "assets/weapons/shot_parts.h"

namespace hf {

inline constexpr const char* kArmCannonKitTemplate = "ArmCannonKit";
inline constexpr const char* kArmCannonBoltTemplate = "ArmCannonBolt";
inline constexpr const char* kArmCannonPelletTemplate = "ArmCannonPellet";
inline constexpr const char* kArmCannonLaserTemplate = "ArmCannonLaser";
inline constexpr const char* kArmCannonChargeTemplate = "ArmCannonCharge";
inline constexpr const char* kArmCannonFlashTemplate = "ArmCannonFlash";

namespace arm_cannon_tuning {
inline constexpr float kMass = 0.5f;            // kilograms
inline constexpr float kManiement = 1200;       // newtons per unit of stick, times the step length
inline constexpr float kLength = 0.8f;          // metres of barrel, the hand inside its back end
inline constexpr int kRepeatShoot = 15;         // steps between constant shots while the stick is held
inline constexpr int kConstantPool = 4;
// Per ability 0 (bolt), 1 (laser), 2 (plasma blob).
inline constexpr int kDurations[3] = {10, 45, 10};
inline constexpr int kCooldowns[3] = {60, 140, 90};
inline constexpr Color kColours[3] = {Color{0.3f, 1, 0.35f}, Color{1, 0.2f, 0.2f}, Color{0.35f, 0.7f, 1}};
inline constexpr float kBoltImpulse = 4;        // newton-seconds: 20 m/s
inline constexpr float kBoltRecoil = 8;         // recoil, metres per second of the barrel
inline constexpr float kPlasmaImpulse = 5;      // newton-seconds on the 0.5 kg blob: 10 m/s
inline constexpr float kPelletImpulse = 1.8f;   // newton-seconds: 18 m/s
inline constexpr float kLaserImpulse = 9;       // newton-seconds: 30 m/s
inline constexpr float kLaserPull = 4;          // newtons per unit of aim while charging
inline constexpr assets::HitTuning kBarrel{0.03f, 5, 3, 3, 2};
inline constexpr assets::BoltTuning kBolt{{0.14f, 0.45f}, 0.2f, 60, assets::HitTuning{0.1f, 8, 8, 6, 5}, kColours[0]};
inline constexpr assets::BoltTuning kPellet{{0.08f, 0.22f}, 0.1f, 40, assets::HitTuning{0.02f, 3, 3, 2, 2}, Color{1, 0.9f, 0.4f}};
inline constexpr assets::BoltTuning kLaser{{0.16f, 1.6f}, 0.3f, 60, assets::HitTuning{0.22f, 14, 14, 10, 8}, kColours[1]};
inline constexpr assets::FlashTuning kFlash{0.35f, 10, Color{1, 1, 0.7f}, 10};
inline constexpr assets::FlashTuning kCharge{0.6f, 45, kColours[1], 20};
}  // namespace arm_cannon_tuning

const WeaponData& arm_cannon_data();
const ColorSheme& arm_cannon_palette();

}  // namespace hf
