// The first-generation whip and grappling hook, with their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

class GameObject;
class PlayerDirection;

namespace assets::legacy {

namespace whip {
inline constexpr const char* kTemplate = "LegacyWhip";
inline constexpr float kMass = 0.05f;
inline constexpr float kRadius = 0.2f;  // the tip, metres
inline constexpr float kSpeed = 60;      // newtons on the tip per unit of stick
inline constexpr float kDrag = 3;
inline constexpr int kStartFrozen = 1;  // steps the tip waits in the hand after the mount
inline constexpr int kReady = 100;       // steps before the tip shows its ready colours
inline constexpr HitTuning kTipHit{0.04f, 6, 6, 5, 4};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace whip

namespace hook {
inline constexpr const char* kTemplate = "LegacyGrapplingHook";
inline constexpr float kMass = 0.1f;
inline constexpr float kSpeed = -9;  // negative: the grip hauls the arm toward the hook, metres a step per square metre of rope
inline constexpr float kShoot = 3;    // newton-seconds of the launch per unit of aim, x 1.2
inline constexpr int kCooldown = 100;
inline constexpr HitTuning kHookHit{0.05f, 6, 6, 5, 4};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace hook

}  // namespace assets::legacy
}  // namespace hf
