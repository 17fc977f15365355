// The first-generation hammer and sword, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

class GameObject;
class PlayerDirection;

namespace assets::legacy {

namespace hammer {
inline constexpr const char* kTemplate = "LegacyHammer";
inline constexpr float kHandleMass = 0.3f, kHeadMass = 0.6f;
inline constexpr float kManiment = 400;     // plus 20 per degree the head is off the aim
inline constexpr float kSpeed2 = 2500;      // the head's spin during the hit, newtons per step length
inline constexpr float kHandle = 0.85f;     // metres from the grip to the head
inline constexpr float kHandleScale = kHandle / 2.13f;  // the handle box is 2.13 x 1 of these
inline constexpr float kHandleThickness = 0.12f;
inline constexpr HitTuning kHead{0.12f, 12, 12, 10, 8};
inline constexpr Color kCharge{0.9f, 0.75f, 0.2f};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace hammer

namespace sword {
inline constexpr const char* kTemplate = "LegacySword";
inline constexpr float kHandleMass = 0.2f, kBladeMass = 0.3f;
inline constexpr float kManiment = 1400;
inline constexpr float kSpeed2 = 25;    // metres per second of the blade's dash per unit of Powerhit
inline constexpr float kBlade = 1.0f;   // metres
inline constexpr HitTuning kEdge{0.1f, 10, 10, 8, 6};
inline constexpr Color kCharged[2] = {{0.3f, 0.8f, 1}, {1, 1, 1}};
inline constexpr Color kDashing[2] = {{1, 0.5f, 0.1f}, {1, 1, 0.2f}};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace sword

}  // namespace assets::legacy
}  // namespace hf
