// The first-generation lance, knife, paintbrush and yo-yo, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

class GameObject;
class PlayerDirection;

namespace assets::legacy {

namespace lance {
inline constexpr const char* kTemplate = "LegacyLance";
inline constexpr float kMass = 0.4f;
inline constexpr float kLength = 1.7f;   // metres from the butt to the point, which lies along -y
inline constexpr float kSpeed = 500;  // x the step: 10 newtons of steering, 200 of lunge
inline constexpr HitTuning kPointHit{0.09f, 12, 14, 10, 8};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace lance

namespace knife {
inline constexpr const char* kTemplate = "LegacyKnife";
inline constexpr float kMass = 0.2f;
inline constexpr float kManiment = 8;  // newtons on the knife per unit of aim (no step factor)
inline constexpr HitTuning kBladeHit{0.08f, 10, 12, 9, 7};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace knife

namespace paintbrush {
inline constexpr const char* kTemplate = "LegacyPaintbrush";
inline constexpr float kMass = 0.25f;
inline constexpr float kSpeed = 400;  // x the step: 8 newtons of steering
inline constexpr float kBlobMass = 2.8f;
inline constexpr HitTuning kBrushHit{0.1f, 12, 10, 9, 7};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace paintbrush

namespace yoyo {
inline constexpr const char* kTemplate = "LegacyYoyo";
inline constexpr float kMass = 0.15f;
inline constexpr float kRadius = 0.2f;
inline constexpr float kCord = 4.5f;       // metres of cord from the hand
inline constexpr float kSpeed = 400;       // the yo-yo's steering at rest, x 1.2 x the step
inline constexpr float kSpeedUlt = 60;     // newtons of the throw per unit of aim
inline constexpr float kDrag = 1;
inline constexpr HitTuning kYoyoHit{0.06f, 10, 10, 8, 6};
inline constexpr BlastTuning kBlast{1.1f, 12, HitTuning{0.1f, 12, 10, 8, 6}, Color{0.3f, 0.8f, 1}, 24};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace yoyo

}  // namespace assets::legacy
}  // namespace hf
