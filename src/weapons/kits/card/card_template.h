// The card kit and its tuning; the thrown card is the shared card effect.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

inline constexpr const char* kCardKitTemplate = "CardKit";

namespace card_tuning {
inline constexpr float kMass = 0.2f;        // kilograms
inline constexpr float kManiement = 1200;   // handling: newtons per unit of stick, times the step length
inline constexpr float kSpeedBullet = 4;    // newton-seconds: a 0.2 kg card leaves at 20 m/s
inline constexpr int kPool = 6;             // cards in flight at most
inline constexpr int kThrowSteps = 10;      // ActiveDuration
inline constexpr int kCooldown = 50;        // physics steps (1 s)
inline constexpr assets::HitTuning kEdge{0.06f, 5, 4, 4, 3};
}  // namespace card_tuning

const WeaponData& card_data();
// The hand card's colour by kind: red, green, purple.
const ColorSheme& card_colours();

}  // namespace hf
