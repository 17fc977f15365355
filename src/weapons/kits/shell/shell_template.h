// The shell kit, its three shells and their tuning.
#pragma once

#include "assets/weapons/kit_parts.h"

namespace hf {

inline constexpr const char* kShellKitTemplate = "ShellKit";
// By kind: 0 blue, 1 green, 2 red.
inline constexpr const char* kShellTemplates[3] = {"BlueShell", "GreenShell", "RedShell"};

namespace shell_tuning {
inline constexpr float kMass = 0.3f;         // kilograms, of the kit and of each thrown shell
inline constexpr float kRadius = 0.3f;       // metres, of a shell
inline constexpr int kThrowSteps = 10;       // ActiveDuration[0]
inline constexpr int kCooldown = 60;         // physics steps with the hand empty
// Newton-seconds: a shell leaves at 20 m/s. The launcher pushes against the aim by this factor;
// negative, the shell goes the way the stick points, where the blue shell is then steered on.
inline constexpr float kSpeedBullet = -6;
inline constexpr int kPool = 2;              // shells of one kind in flight at once
inline constexpr int kLifeSteps = 150;       // physics steps a thrown shell lasts
inline constexpr float kBounce = 0.6f;
inline constexpr float kGravity = 0.4f;      // gravity scale of a thrown shell: it carries across gaps
inline constexpr Color kKinds[3] = {Color{0.2f, 0.45f, 1}, Color{0.2f, 0.8f, 0.25f}, Color{0.95f, 0.15f, 0.15f}};
inline constexpr assets::HitTuning kHandHit{0.0f, 4, 3, 3, 2};
inline constexpr assets::HitTuning kShellHit{0.05f, 8, 7, 6, 5};
}  // namespace shell_tuning

const WeaponData& shell_data();

}  // namespace hf
