// The bomb kit, its two throws and the bombs they throw, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

inline constexpr const char* kBombKitTemplate = "BombKit";
inline constexpr const char* kBombTemplate = "Bomb";
inline constexpr const char* kMegaBombTemplate = "MegaBomb";

namespace bomb_tuning {
inline constexpr float kKitMass = 0.3f;       // kilograms
inline constexpr int kThrowSteps = 10;        // ActiveDuration of a throw
inline constexpr int kCooldown = 110;         // physics steps between throws
inline constexpr int kPool = 2;               // bombs of each kind in flight at once
inline constexpr float kThrowImpulse = 2.4f;  // newton-seconds, against the pull of the stick (8 m/s)
inline constexpr assets::HitTuning kInHand{0.03f, 4, 2, 2, 2};

struct BombKind {
  float radius;      // metres
  float mass;        // kilograms
  int fuse;          // physics steps
  bool mega;
  Color colour;
  assets::BlastTuning blast;
};
inline constexpr BombKind kNormal{0.2f, 0.3f, 90, false, Color{0.55f, 0.56f, 0.62f},
                                  assets::BlastTuning{1.5f, 14, assets::HitTuning{0.26f, 8, 6, 6, 5}, Color{1, 0.55f, 0.1f}, 50}};
inline constexpr BombKind kMega{0.32f, 0.45f, 130, true, Color{0.85f, 0.22f, 0.2f},
                                assets::BlastTuning{2.6f, 18, assets::HitTuning{0.45f, 12, 9, 9, 7}, Color{1, 0.3f, 0.05f}, 90}};
}  // namespace bomb_tuning

const WeaponData& bomb_data();

}  // namespace hf
