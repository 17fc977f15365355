// The mace kit, its ice path and the path's spikes, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"
#include "assets/weapons/shot_parts.h"

namespace hf {

inline constexpr const char* kMaceKitTemplate = "MaceKit";
inline constexpr const char* kMaceIcePathTemplate = "MaceIcePath";
inline constexpr const char* kMaceSpikeTemplate = "MaceSpike";

namespace mace_tuning {
inline constexpr float kMass = 0.45f;          // kilograms
inline constexpr float kManiment = 1800;       // handling: newtons per unit of stick, x the step length
inline constexpr float kHandleLength = 0.7f;   // metres from the grip to the head's centre
inline constexpr float kHeadRadius = 0.24f;    // metres
inline constexpr float kHingeLimit = 100;      // degrees either way of the hand
inline constexpr int kDuration = 60;           // ActiveDuration: the longest flight, physics steps
inline constexpr int kCooldown = 120;          // physics steps
inline constexpr int kSpikes = 12;             // spikes of one path at once
inline constexpr int kTimeScan = 150;          // spacing: a spike every 6 steps at the slowest
inline constexpr Color kIce{0.6f, 0.9f, 1};
inline constexpr assets::HitTuning kHead{0.1f, 9, 7, 6, 5};
inline constexpr assets::BlastTuning kSlam{1.4f, 14, assets::HitTuning{0.12f, 12, 10, 10, 8}, kIce, 30};
inline constexpr assets::BlastTuning kSpike{0.4f, 30, assets::HitTuning{0.04f, 5, 5, 4, 4}, kIce, 6};
}  // namespace mace_tuning

const WeaponData& mace_data();

}  // namespace hf
