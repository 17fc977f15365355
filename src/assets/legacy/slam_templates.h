// The first-generation axe, lancer and circular saw, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

class GameObject;
class PlayerDirection;

namespace assets::legacy {

namespace axe {
inline constexpr const char* kTemplate = "LegacyAxe";
inline constexpr float kMass = 0.45f;
inline constexpr float kManiment = 1500;  // x the step: 30 newtons on the arm
inline constexpr HitTuning kHeadHit{0.1f, 14, 16, 12, 9};
inline constexpr BlastTuning kSpike{0.5f, 60, HitTuning{0.12f, 14, 18, 14, 10}, Color{0.55f, 0.4f, 0.28f}, 16};
inline constexpr float kSpikeMax = 0.3f, kSpikeRatio = 1.5f, kSpikeDamping = 5;  // grows to 1.5
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace axe

namespace lancer {
inline constexpr const char* kTemplate = "LegacyLancer";
inline constexpr float kMass = 0.4f;
inline constexpr float kManiment = 1500;   // x the step: 30 newtons on the arm
inline constexpr float kRecoil = 500;      // x the step: 10 newtons back on the other arm
inline constexpr float kSpikeMass = 2;     // the launch's 25 newton-seconds leave it at 12.5 m/s
inline constexpr HitTuning kPoleHit{0.07f, 12, 12, 10, 8};
inline constexpr BlastTuning kSpike{0.3f, 90, HitTuning{0.1f, 12, 14, 10, 8}, Color{0.6f, 0.6f, 0.7f}, 12};
inline constexpr HitTuning kSpinHit{0.05f, 14, 14, 12, 10};
inline constexpr int kSpinLife = 100;  // steps the electric patch stays
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace lancer

namespace saw {
inline constexpr const char* kTemplate = "LegacySaw";
inline constexpr float kMass = 0.3f, kBladeMass = 0.3f;
inline constexpr float kManiment = 1000;  // x the step: 20 newtons on the arm, the handle and the blade
inline constexpr float kMotorTorque = 60;
inline constexpr int kTeeth = 8;
inline constexpr HitTuning kBladeHit{0.06f, 12, 10, 8, 6};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace saw

}  // namespace assets::legacy
}  // namespace hf
