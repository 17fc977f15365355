// The first-generation staff, boot and rocket gloves, with their tuning.
#pragma once

#include "assets/weapons/shot_parts.h"

namespace hf {

class GameObject;
class PlayerDirection;

namespace assets::legacy {

namespace staff {
inline constexpr const char* kTemplate = "LegacyStaff";
inline constexpr float kMass = 0.4f;
inline constexpr float kLength = 0.3f;  // local units; the staff's x scale is 5.01 at rest (1.5 m)
inline constexpr float kSpeed = 40;     // newtons on the staff per unit of aim
inline constexpr float kManiment = 25;  // newtons on each hand, apart
inline constexpr float kPushForce = -25;  // the ground pushes the fighter away, 0.5 m a step
inline constexpr HitTuning kStaffHit{0.05f, 8, 7, 6, 5};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace staff

namespace boot {
inline constexpr const char* kTemplate = "LegacyBoot";
inline constexpr float kMass = 0.3f;
inline constexpr float kKick = 300;  // newtons on the foot for the 40 steps of a kick
inline constexpr BlastTuning kBlast{1.2f, 14, HitTuning{0.15f, 14, 12, 10, 8}, Color{1, 0.5f, 0.2f}, 30};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace boot

namespace gloves {
inline constexpr const char* kTemplate = "LegacyRocketGloves";
inline constexpr float kMass = 0.35f;
inline constexpr float kRadius = 0.17f;
inline constexpr float kSpeed = 15;      // metres per second of flight
inline constexpr float kSpeedMain = 10;  // the other hand's follow
inline constexpr HitTuning kGloveHit{0.05f, 8, 7, 6, 5};
inline constexpr BoltTuning kJet{{0.3f, 0.4f}, 1, 40, HitTuning{0.16f, 14, 12, 10, 8}, Color{1, 0.4f, 0.2f}};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace gloves

}  // namespace assets::legacy
}  // namespace hf
