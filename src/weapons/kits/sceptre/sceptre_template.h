// The sceptre kit and its three spells, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"
#include "assets/weapons/shot_parts.h"

namespace hf {

inline constexpr const char* kSceptreKitTemplate = "SceptreKit";
inline constexpr const char* kSceptreBoltTemplate = "SceptreBolt";    // spell 0
inline constexpr const char* kSceptreOrbTemplate = "SceptreOrb";      // spell 1
inline constexpr const char* kSceptreShardTemplate = "SceptreShard";  // spell 2

namespace sceptre_tuning {
inline constexpr float kHeadMass = 0.25f, kHandleMass = 0.2f;  // kilograms
inline constexpr float kManiement = 1500;   // handling: newtons per unit of stick, x the step length
inline constexpr float kHandleLength = 0.9f;  // metres from the grip to the head
inline constexpr float kHeadRadius = 0.17f;   // metres
inline constexpr float kHingeLimit = 100;     // degrees either way of the hand
inline constexpr int kPool = 3;               // spells of one kind in flight at once
// Spells are cast along the aim, like a wand pointed at the foe: the shared shot ability
// throws against the aim, so its impulses are given negative, and the shot's own y axis is
// turned onto the aim (-90 degrees).
inline constexpr float kCastTurn = -90;       // degrees added to the aim's angle
// Per spell 0 (a fast bolt), 1 (a slow orb that knocks hard), 2 (a falling shard).
inline constexpr float kImpulses[3] = {-5, -4, -3};  // newton-seconds
inline constexpr int kDurations[3] = {10, 10, 10};   // physics steps
inline constexpr int kCooldowns[3] = {80, 110, 60};  // physics steps
inline constexpr Color kColours[3] = {Color{1, 0.3f, 0.9f}, Color{0.3f, 0.9f, 1}, Color{1, 0.82f, 0.2f}};
inline constexpr assets::HitTuning kHead{0.04f, 6, 4, 4, 3};
inline constexpr assets::HitTuning kHandle{0.01f, 3, 2, 2, 2};
inline constexpr assets::BoltTuning kBolt{{0.14f, 0.5f}, 0.2f, 50, assets::HitTuning{0.1f, 6, 5, 5, 4}, kColours[0]};
inline constexpr assets::BoltTuning kOrb{{0.4f, 0.42f}, 0.4f, 80, assets::HitTuning{0.13f, 12, 11, 10, 8}, kColours[1]};
inline constexpr assets::BoltTuning kShard{{0.1f, 0.36f}, 0.1f, 45, assets::HitTuning{0.08f, 5, 4, 4, 3}, kColours[2],
                                           0.6f};
}  // namespace sceptre_tuning

const WeaponData& sceptre_data();
const ColorSheme& sceptre_palette();

}  // namespace hf
