// The potion kit, its shock effect and its bomb, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

inline constexpr const char* kPotionKitTemplate = "PotionKit";
inline constexpr const char* kPotionShockTemplate = "PotionShock";
inline constexpr const char* kPotionBombTemplate = "PotionBomb";

namespace potion_tuning {
inline constexpr float kMass = 0.3f;          // kilograms
inline constexpr float kHingeLimit = 70;      // degrees either way of the hand
// Ability 0 grows the owner and punches; ability 1 throws a bomb.
inline constexpr int kGiantSteps = 100, kBombSteps = 10;        // ActiveDuration: 5 punches
inline constexpr int kGiantCooldown = 320, kBombCooldown = 90;  // physics steps
inline constexpr Color kGiantColour{1, 0.3f, 0.75f};  // ready to grow
inline constexpr Color kBombColour{0.4f, 1, 0.3f};    // ready to throw
inline constexpr float kPunchSpeed = 14;      // metres per second of the punch, either way
inline constexpr int kBombPool = 2;
// Thrown along the aim (the projectile ability throws against the aim for a positive value).
inline constexpr float kBombImpulse = -5;     // newton-seconds per unit of aim
inline constexpr float kBombMass = 0.35f;     // kilograms
inline constexpr int kFuse = 60;              // steps; a contact triples the count
inline constexpr assets::HitTuning kBottle{0.06f, 8, 10, 8, 6};
inline constexpr assets::BlastTuning kShock{0.7f, 12, {0.05f, 15, 20, 16, 12}, Color{1, 0.5f, 0.85f, 0.8f}, 18};
inline constexpr assets::BlastTuning kBlast{1.6f, 15, {0.16f, 25, 35, 28, 22}, Color{0.45f, 1, 0.35f, 0.8f}, 30};
}  // namespace potion_tuning

const WeaponData& potion_data();

}  // namespace hf
