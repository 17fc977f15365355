// The first-generation pistol, sniper, portal gun and potion, with their tuning.
#pragma once

#include "assets/weapons/shot_parts.h"

namespace hf {

class GameObject;
class PlayerDirection;

namespace assets::legacy {

namespace gun {
inline constexpr const char* kTemplate = "LegacyGun";
inline constexpr float kMass = 0.35f;
inline constexpr float kManiment = 1300;
inline constexpr float kLength = 0.6f;
inline constexpr float kSpeed = 4;            // recoil: the big shot moves the gun 8 cm, a bullet 4 cm
inline constexpr float kBulletSpeed = 1.8f;   // newton-seconds per bullet (18 m/s)
inline constexpr float kSideX = 0;            // the side bullets leave straight along their own y
inline constexpr int kPool = 4;
inline constexpr BoltTuning kBullet{{0.25f, 0.08f}, 0.1f, 45, HitTuning{0.06f, 4, 5, 4, 3}, Color{1, 0.9f, 0.3f}};
inline constexpr BoltTuning kBigBullet{{0.12f, 0.35f}, 0.1f, 50, HitTuning{0.1f, 8, 9, 7, 5}, Color{1, 0.6f, 0.2f}};
inline constexpr FlashTuning kSmoke{0.5f, 40, Color{0.6f, 0.6f, 0.6f, 0.7f}, 10};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace gun

namespace sniper {
inline constexpr const char* kTemplate = "LegacySniper";
inline constexpr float kMass = 0.5f;
inline constexpr float kManiment = 1500;
inline constexpr float kLength = 1.3f;
inline constexpr float kSpeed = 10;          // recoil: 20 cm
inline constexpr float kBulletSpeed = 9;     // a 5 N s shot (25 m/s on the bullet)
inline constexpr HitTuning kBody{0.08f, 6, 6, 5, 4};  // the rifle itself, swung into a fighter
inline constexpr float kAngleRot = 180;      // the sight shows where the shot goes: against the aim
inline constexpr BoltTuning kBullet{{0.6f, 0.1f}, 0.2f, 60, HitTuning{1.0f, 14, 16, 12, 9}, Color{1, 1, 0.8f}};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace sniper

namespace portal_gun {
inline constexpr const char* kTemplate = "LegacyPortalGun";
inline constexpr float kMass = 0.3f;
inline constexpr float kManiment = 25;  // newtons, ahead of the gun: it turns toward the aim
inline constexpr float kLength = 0.6f;
inline constexpr float kSpeed = 4;      // a portal leaves with 6 N s
inline constexpr HitTuning kBody{0.08f, 6, 6, 5, 4};  // the gun itself, swung into a fighter
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace portal_gun

namespace potion {
inline constexpr const char* kTemplate = "LegacyPotion";
inline constexpr float kMass = 0.3f;
inline constexpr float kManiment = 1300;
inline constexpr float kRadius = 0.22f;
inline constexpr float kSpeed = 2.4f;  // newton-seconds on a bomb (8 m/s)
inline constexpr int kPool = 3;
inline constexpr FlashTuning kGrowPuff{1.2f, 25, Color{1, 0.4f, 1}, 30};
inline constexpr BlastTuning kPunchBlast{1.0f, 12, HitTuning{0.15f, 14, 14, 10, 8}, Color{1, 0.5f, 1}, 24};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace potion

}  // namespace assets::legacy
}  // namespace hf
