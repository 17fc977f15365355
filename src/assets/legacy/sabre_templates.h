// The first-generation shuriken, light sabre and lollipop, with their tuning.
#pragma once

#include "assets/weapons/shot_parts.h"

namespace hf {

class GameObject;
class PlayerDirection;

namespace assets::legacy {

namespace shuriken {
inline constexpr const char* kTemplate = "LegacyShuriken";
inline constexpr float kMass = 0.2f;
inline constexpr float kRadius = 0.22f;
inline constexpr float kManiment = 250;  // x the step: 5 newtons until the first vanishing dash
inline constexpr int kPool = 4;          // the held star's copies: three fly at once
inline constexpr HitTuning kStarHit{0.05f, 8, 8, 6, 5};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace shuriken

namespace sabre {
inline constexpr const char* kTemplate = "LegacyLightSabre";
inline constexpr float kMass = 0.3f;
inline constexpr float kLength = 1.3f;
inline constexpr float kManiment = 1000;  // x the step: 20 newtons
inline constexpr HitTuning kBladeHit{0.09f, 12, 14, 10, 8};
inline constexpr HitTuning kBoltHit{0.15f, 14, 16, 12, 10};
inline constexpr int kBoltLife = 12;
inline constexpr BoltTuning kPunch{{0.5f, 0.5f}, 1, 40, HitTuning{0.1f, 20, 24, 20, 16}, Color{0.6f, 0.8f, 1}};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace sabre

namespace lollipop {
inline constexpr const char* kTemplate = "LegacyLollipop";
inline constexpr float kMass = 0.2f, kStickMass = 0.15f, kCandyMass = 0.25f;
inline constexpr float kManiment = 1000;  // x the step: 20 newtons
inline constexpr float kBlastMass = 3;    // the blast's 150 newton-seconds leave it at 50 m/s
inline constexpr BlastTuning kBlast{0.6f, 40, HitTuning{0.12f, 16, 18, 14, 10}, Color{1, 0.4f, 0.7f}, 20};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace lollipop

}  // namespace assets::legacy
}  // namespace hf
