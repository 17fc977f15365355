// The first-generation arm cannon, bazooka and bomb thrower, with their tuning.
#pragma once

#include "assets/weapons/shot_parts.h"

namespace hf {

class GameObject;
class PlayerDirection;

namespace assets::legacy {

namespace arm_cannon {
inline constexpr const char* kTemplate = "LegacyArmCannon";
inline constexpr float kMass = 0.5f;
inline constexpr float kManiment = 1400;
inline constexpr float kLength = 0.8f;    // metres of barrel in front of the grip
inline constexpr float kSpeed = 1.8f;     // newton-seconds per pellet (18 m/s)
inline constexpr float kPowerSpeed = 4;   // grenade and missile 3 N s (12 m/s), laser 150 N s (30 m/s), charge pull 16 N, recoil 4 cm
inline constexpr int kPool = 4;
inline constexpr BoltTuning kPellet{{0.08f, 0.22f}, 0.1f, 40, HitTuning{0.06f, 4, 4, 3, 2}, Color{1, 0.9f, 0.4f}};
inline constexpr BoltTuning kGrenade{{0.26f, 0.26f}, 0.25f, 120, HitTuning{0.22f, 10, 9, 8, 6}, Color{0, 1, 0}, 0.3f};
inline constexpr BoltTuning kLaser{{0.18f, 2.0f}, 5, 50, HitTuning{0.3f, 14, 14, 10, 8}, Color{1, 0, 0}};
inline constexpr BoltTuning kMissile{{0.16f, 0.6f}, 0.25f, 120, HitTuning{0.22f, 10, 10, 8, 6}, Color{1, 1, 0}, -0.3f};
inline constexpr FlashTuning kFlash{0.45f, 12, Color{0.6f, 1, 0.6f}, 12};
inline constexpr FlashTuning kCharge{0.7f, 40, Color{1, 0.2f, 0.2f}, 20};
inline constexpr FlashTuning kBlast{0.9f, 14, Color{1, 0.5f, 0.5f}, 24};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace arm_cannon

namespace bazooka {
inline constexpr const char* kTemplate = "LegacyBazooka";
inline constexpr float kMass = 0.6f;
inline constexpr float kManiment = 1500;
inline constexpr float kLength = 1.2f;
inline constexpr float kSpeedBull = 2.5f;  // newton-seconds per shot (25 m/s); the big shot a fifth
inline constexpr float kSpeed = 20;        // the big shot's recoil moves the tube 0.4 m
inline constexpr int kPool = 4;
inline constexpr BoltTuning kShot{{0.1f, 0.3f}, 0.1f, 40, HitTuning{0.15f, 4, 4, 3, 2}, Color{1, 0.95f, 0.6f}};
inline constexpr BoltTuning kBigShot{{0.35f, 0.35f}, 0.04f, 90, HitTuning{0.3f, 16, 14, 12, 9}, Color{1, 0.85f, 0.2f}};
inline constexpr FlashTuning kMuzzle{0.8f, 15, Color{0.9f, 0.85f, 0.7f}, 18};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace bazooka

namespace bomb_thrower {
inline constexpr const char* kTemplate = "LegacyBomb";
inline constexpr float kMass = 0.3f;
inline constexpr float kManiment = 1300;
inline constexpr float kRadius = 0.2f;
inline constexpr float kSpeed = 2.4f;  // newton-seconds on a 0.3 kg bomb (8 m/s)
inline constexpr int kPool = 3;
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace bomb_thrower

}  // namespace assets::legacy
}  // namespace hf
