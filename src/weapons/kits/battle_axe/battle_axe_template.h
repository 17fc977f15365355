// The battle axe kit, its punch burst, shock wave and wind, with their tuning.
#pragma once

#include "assets/weapons/shot_parts.h"

namespace hf {

inline constexpr const char* kBattleAxeKitTemplate = "BattleAxeKit";
inline constexpr const char* kBattleAxePunchTemplate = "BattleAxePunch";
inline constexpr const char* kBattleAxeWaveTemplate = "BattleAxeShockWave";
inline constexpr const char* kBattleAxeWindTemplate = "BattleAxeWind";

namespace battle_axe_tuning {
inline constexpr float kBladeMass = 0.35f, kHandleMass = 0.25f;  // kilograms
inline constexpr float kManiement = 1600;     // newtons per unit of stick, times the step length
inline constexpr float kHandleLength = 1.15f; // metres from the grip to the head
inline constexpr float kHingeLimit = 100;     // degrees either way of the hand
inline constexpr float kPunchDash = 150;      // newtons per unit of aim (x 2.5 on the drive)
inline constexpr float kThrowImpulse = 10;    // newton-seconds per unit of aim: about 16 m/s
inline constexpr int kWindSteps = 120;        // the wind area's life
// Per ability 0 (dash punch), 1 (throw), 2 (wind).
inline constexpr int kDurations[3] = {30, 60, 20};
inline constexpr int kCooldowns[3] = {80, 100, 120};
inline constexpr Color kColours[3] = {Color{1, 0.55f, 0.15f}, Color{0.35f, 0.85f, 1}, Color{0.75f, 1, 0.75f}};
// In hand until the first catch.
inline constexpr assets::HitTuning kBlade{0.05f, 9, 7, 6, 5};
inline constexpr assets::HitTuning kHandle{0.01f, 4, 3, 3, 2};
inline constexpr assets::BlastTuning kPunch{0.9f, 12, assets::HitTuning{0.12f, 14, 14, 12, 10}, kColours[0], 26};
inline constexpr assets::BlastTuning kWave{1.6f, 16, assets::HitTuning{0.15f, 12, 12, 10, 8}, kColours[1], 40};
}  // namespace battle_axe_tuning

const WeaponData& battle_axe_data();
const ColorSheme& battle_axe_palette();

}  // namespace hf
