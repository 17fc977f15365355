// The paintbrush kit, with its tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

inline constexpr const char* kPaintbrushKitTemplate = "PaintbrushKit";

namespace paintbrush_tuning {
inline constexpr float kHeadMass = 0.25f, kHandleMass = 0.2f;  // kilograms
inline constexpr float kManiement = 2200;    // handling: newtons per unit of stick, x the step length
inline constexpr float kHandleLength = 0.6f;  // metres, from the grip to the ferrule
inline constexpr float kBristles = 0.34f;     // metres, the bristles beyond the ferrule
inline constexpr float kHingeLimit = 110;     // degrees either way of the hand
inline constexpr int kInkSteps = 10;          // ActiveDuration
inline constexpr int kCooldown = 70;          // physics steps between blobs
inline constexpr int kPool = 3;               // blobs out at once at most
inline constexpr float kBlobImpulse = 9;      // newton-seconds per unit of aim: 18 m/s
inline constexpr Color kInk{0.35f, 0.2f, 0.85f};  // ready to paint
inline constexpr assets::HitTuning kHead{0.09f, 8, 10, 8, 6};
inline constexpr assets::HitTuning kHandle{0.05f, 5, 6, 5, 4};
}  // namespace paintbrush_tuning

const WeaponData& paintbrush_data();

}  // namespace hf
