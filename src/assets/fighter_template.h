// The stick-figure fighter: eleven rigid bodies joined by limited hinges, with the hub, the
// balance scripts, health, input, status effects and health bar. Used by the match, the level
// editor's test fighter, the tests and the benchmarks alike.
#pragma once

#include <array>
#include <string>

#include "platform/engine/math.h"

namespace hf {
class GameObject;
class PlayerDirection;
}

namespace hf::assets {

// Tuning values of the fighter (metres, kilograms, degrees; speeds per second).
namespace fighter_tuning {
inline constexpr float kWalkSpeed = 5.5f;       // PlayerDirection.speed
inline constexpr float kPuissanceJump = -2.0f;  // Pied.puissanceJump: the lift is this + 5.5 m/s
inline constexpr float kLegSwingSpeed = 600;     // Jambe.revSpeed
inline constexpr float kFootFriction = 0.6f;
// The game's impulses (jump 175, dives, knock-backs) are sized for a fighter of about 29 kg.
inline constexpr float kMassScale = 4;
inline constexpr float kHeight = 2.34f;          // feet to the top of the head
inline constexpr float kHp = 1;
}  // namespace fighter_tuning

// Part sprites in colour-string order.
enum class Part { Head, Torso1, Torso2, ArmL, HandL, ArmR, HandR, LegL, FootL, LegR, FootR, Count };
inline constexpr int kPartCount = static_cast<int>(Part::Count);

// Registers the fighter template ("Fighter") with the current engine.
void register_fighter_template();
// Builds one fighter with its feet at `feet` (world), facing right, coloured by a colour string.
PlayerDirection* build_fighter(Vec2 feet, const std::string& colours, GameObject* parent = nullptr);
// Paints a fighter's part sprites from a colour string; characters outside the table leave a
// part as it is.
void paint_fighter(PlayerDirection* fighter, const std::string& colours);
// The part sprites' object of each part, in colour-string order.
std::array<GameObject*, kPartCount> fighter_parts(PlayerDirection* fighter);

}  // namespace hf::assets
