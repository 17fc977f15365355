// The flail kit and its explosion, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"
#include "assets/weapons/shot_parts.h"

namespace hf {

inline constexpr const char* kFlailKitTemplate = "FlailKit";
inline constexpr const char* kFlailBlastTemplate = "FlailBlast";
inline constexpr const char* kFlailFlashTemplate = "FlailFlash";

namespace flail_tuning {
inline constexpr float kMass = 0.8f;         // kilograms, the ball
inline constexpr float kBallRadius = 0.26f;  // metres
inline constexpr float kChain = 1.4f;        // metres: the chain's length at most
inline constexpr float kManiement = 2600;    // handling: newtons per unit of stick, x the step length
inline constexpr float kHurl = 160;          // SpeedBeforeExplose: newtons per unit of aim, 5 steps
inline constexpr int kDuration = 60;         // ActiveDuration: at least the 50 steps of the hang
inline constexpr int kCooldown = 110;        // physics steps
inline constexpr Color kReady{0.9f, 0.25f, 0.2f};
inline constexpr assets::HitTuning kBall{0.09f, 8, 6, 6, 5};
inline constexpr assets::BlastTuning kBlast{1.3f, 14, assets::HitTuning{0.16f, 8, 5, 5, 4}, Color{1, 0.45f, 0.1f}, 40};
inline constexpr assets::FlashTuning kFlash{1.2f, 12, Color{1, 0.8f, 0.3f}, 16};
}  // namespace flail_tuning

const WeaponData& flail_data();

}  // namespace hf
