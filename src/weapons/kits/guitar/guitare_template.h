// The guitar kit and its three sound effects, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

inline constexpr const char* kGuitarKitTemplate = "GuitarKit";
inline constexpr const char* kGuitarSoundTemplates[3] = {"GuitarAttack", "GuitarRise", "GuitarStand"};

namespace guitar_tuning {
inline constexpr float kMass = 0.5f;        // kilograms
inline constexpr float kManiement = 2600;   // handling: newtons per unit of stick, x the step length
inline constexpr float kNeck = 0.55f;       // metres, from the hand to the body
inline constexpr float kBodyRadius = 0.24f;  // metres, the lower bout
// Power 0 runs past the 79 steps of its turn lock, so the lock always ends while it runs.
inline constexpr int kDurations[3] = {85, 60, 60};    // ActiveDuration, physics steps
inline constexpr int kCooldowns[3] = {130, 120, 120};  // physics steps
inline constexpr Color kColours[3] = {Color{1, 0.3f, 0.25f}, Color{0.4f, 0.9f, 1}, Color{1, 0.85f, 0.3f}};
inline constexpr assets::BlastTuning kSounds[3] = {
    {1.3f, 20, {0.12f, 16, 12, 12, 10}, kColours[0], 36},  // the attack: a loud chord at the guitar
    {1.0f, 45, {0.05f, 10, 8, 8, 6}, kColours[1], 24},     // the rising sound that follows it
    {1.6f, 55, {0.04f, 12, 9, 9, 7}, kColours[2], 30},     // the standing sound left behind
};
inline constexpr assets::HitTuning kBody{0.09f, 9, 7, 7, 6};
}  // namespace guitar_tuning

const WeaponData& guitar_data();

}  // namespace hf
