// The pickaxe kit and its three thrown pieces, with their tuning.
#pragma once

#include "assets/weapons/shot_parts.h"

namespace hf {

inline constexpr const char* kPickaxeKitTemplate = "PickaxeKit";
inline constexpr const char* kPickaxeRockTemplate = "PickaxeRock";
inline constexpr const char* kPickaxeCrystalTemplate = "PickaxeCrystal";
inline constexpr const char* kPickaxeNuggetTemplate = "PickaxeNugget";

namespace pickaxe_tuning {
inline constexpr float kHeadMass = 0.35f, kHandleMass = 0.2f;  // kilograms
inline constexpr float kManiement = 2400;    // handling: newtons per unit of stick, x the step length
inline constexpr float kHandleLength = 0.75f;  // metres, from the grip to the head
inline constexpr float kHingeLimit = 110;    // degrees either way of the hand
// Abilities 0 to 2: a rock lobbed in an arc, a fast crystal shard, a heavy gold nugget.
inline constexpr int kDurations[3] = {10, 10, 10};
inline constexpr int kCooldowns[3] = {70, 90, 110};  // physics steps
inline constexpr int kPools[3] = {3, 2, 1};
inline constexpr int kNums[3] = {1, 2, 1};   // how each piece is turned as it leaves
inline constexpr float kImpulses[3] = {9, 7, 12};  // newton-seconds per unit of aim
inline constexpr Color kColours[3] = {{0.55f, 0.5f, 0.45f}, {0.3f, 0.95f, 1}, {1, 0.82f, 0.15f}};
inline constexpr Color kUsed{0.45f, 0.45f, 0.5f};  // the head while cooling down (col[0] of the data)
inline constexpr assets::BoltTuning kRock{{0.32f, 0.3f}, 0.6f, 90, {0.1f, 12, 18, 14, 10}, kColours[0], 1};
inline constexpr assets::BoltTuning kCrystal{{0.14f, 0.4f}, 0.2f, 50, {0.08f, 8, 12, 10, 8}, kColours[1], 0};
inline constexpr assets::BoltTuning kNugget{{0.36f, 0.36f}, 0.8f, 90, {0.15f, 16, 24, 18, 14}, kColours[2], 0.6f};
inline constexpr assets::HitTuning kHead{0.12f, 10, 12, 10, 8};
inline constexpr assets::HitTuning kHandle{0.04f, 5, 6, 5, 4};
inline constexpr float kSignAbove = 1.4f;    // metres: the ability sign trails above the head
}  // namespace pickaxe_tuning

const WeaponData& pickaxe_data();

}  // namespace hf
