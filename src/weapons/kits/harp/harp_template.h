// The harp kit and its three notes, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"
#include "assets/weapons/shot_parts.h"

namespace hf {

inline constexpr const char* kHarpKitTemplate = "HarpKit";
inline constexpr const char* kHarpNoteTemplates[3] = {"HarpNote", "HarpChord", "HarpGlissando"};

namespace harp_tuning {
inline constexpr float kMass = 0.4f;        // kilograms
inline constexpr float kManiement = 2200;   // handling: newtons per unit of stick, x the step length
inline constexpr float kHeight = 0.8f;      // metres, the frame from the hand up
inline constexpr int kPool = 3;             // notes of each kind in flight at once
// Ability 0: one quick note along the pillar; 1: a slow, heavy chord lobbed along it, which
// falls; 2: a note slung against the aim.
inline constexpr int kDurations[3] = {10, 10, 10};    // ActiveDuration, physics steps
inline constexpr int kCooldowns[3] = {70, 120, 90};   // physics steps
inline constexpr float kImpulses[3] = {9, 14, 9};     // newton-seconds per shot
inline constexpr Vec2 kRatios[2] = {{0, 1}, {-0.3f, 1}};  // own-frame directions of notes 0 and 1
inline constexpr Color kColours[3] = {Color{0.35f, 0.8f, 1}, Color{1, 0.45f, 0.75f}, Color{0.6f, 1, 0.4f}};
inline constexpr assets::BoltTuning kNotes[3] = {
    {{0.22f, 0.36f}, 0.25f, 45, {0.07f, 8, 6, 6, 5}, kColours[0], 0},
    {{0.42f, 0.42f}, 0.6f, 70, {0.13f, 14, 10, 10, 8}, kColours[1], 0.6f},
    {{0.18f, 0.5f}, 0.25f, 45, {0.08f, 8, 6, 6, 5}, kColours[2], 0},
};
inline constexpr assets::HitTuning kFrame{0.05f, 6, 4, 4, 3};
}  // namespace harp_tuning

const WeaponData& harp_data();

}  // namespace hf
