// The first-generation guitar, iron hand, magic lamp, gauntlet of stones, pickaxe, ice cream and
// katana, with their tuning.
#pragma once

#include "assets/weapons/shot_parts.h"

namespace hf {

// Forward declarations are enough here, because the functions below take and return these classes
// only by pointer or reference; a source file that uses their members needs the full headers.
class GameObject;
class PlayerDirection;

namespace assets::legacy {

namespace guitar {
// Each weapon repeats these constant names in its own namespace, sometimes with other values:
// kLaser exists in both guitar and iron_hand. Qualify them at the point of use, since
// using-directives for two of these namespaces would make the shared names ambiguous.
inline constexpr const char* kTemplate = "LegacyGuitar";
inline constexpr float kMass = 0.4f, kManiment = 1300, kLength = 1.0f;
// These initialisers are positional, so a change in the field order of the tuning structs must be
// followed in each of them. In every HitTuning of this header the last four values start with an
// equal pair and never rise after it, as in 10, 10, 8, 6.
inline constexpr BoltTuning kLaser{{0.18f, 5.0f}, 1.5f, 90, HitTuning{0.12f, 10, 10, 8, 6}, Color{1, 0.2f, 0.2f, 0.85f}};
inline constexpr BlastTuning kUpBlast{1.3f, 20, HitTuning{0.08f, 18, 18, 16, 12}, Color{0.4f, 1, 0.4f}, 30};
inline constexpr BlastTuning kNote{0.9f, 25, HitTuning{0.15f, 10, 10, 8, 6}, Color{1, 0.3f, 1}, 24};
GameObject* build(GameObject* parent);
// The root and the carrier are references, so both must exist before the call, while build takes
// and returns pointers. All seven weapons declare the same two signatures, so one pair of function
// pointer types fits them all.
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace guitar

namespace iron_hand {
inline constexpr const char* kTemplate = "LegacyIronHand";
inline constexpr float kMass = 0.5f, kManiment = 1400, kLength = 0.45f;
inline constexpr BlastTuning kFlame{0.9f, 110, HitTuning{0.05f, 4, 4, 3, 2}, Color{1, 0.45f, 0.1f}, 20};
// None of the numbers in this initialiser is the 20 m/s of the note, so editing the tuning leaves
// the note's speed unchanged. The same holds for the other bolts with a speed beside them.
inline constexpr BoltTuning kPuff{{0.3f, 0.3f}, 2, 25, HitTuning{0.06f, 4, 4, 3, 2}, Color{1, 0.6f, 0.1f}};  // 20 m/s
inline constexpr BoltTuning kLaser{{0.15f, 1.2f}, 5, 50, HitTuning{0.2f, 12, 12, 10, 8}, Color{1, 0, 1}};     // 28 m/s
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace iron_hand

namespace lamp {
inline constexpr const char* kTemplate = "LegacyLamp";
// The lamp and the gauntlet give a radius where the other five weapons give a length, so code that
// handles the weapons alike can't count on kLength.
inline constexpr float kMass = 0.35f, kManiment = 1300, kRadius = 0.2f;
inline constexpr float kSpeed1 = 4, kSpeed2 = 6, kVolume = 0.6f;
inline constexpr BoltTuning kRed{{0.35f, 0.35f}, 0.2f, 70, HitTuning{0.15f, 10, 10, 8, 6}, Color{1, 0.15f, 0.1f}};
inline constexpr BoltTuning kViolet{{0.35f, 0.35f}, 0.25f, 70, HitTuning{0.15f, 12, 12, 10, 8}, Color{0.6f, 0.2f, 1}};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace lamp

namespace stones {
// The template name does not follow the namespace name, so look the weapon up through kTemplate
// and not through a string made from "stones".
inline constexpr const char* kTemplate = "LegacyInfinityGauntlet";
inline constexpr float kMass = 0.45f, kManiment = 1400, kRadius = 0.22f;
inline constexpr BlastTuning kProtection{1.1f, 120, HitTuning{0.03f, 14, 14, 12, 10}, Color{1, 0.2f, 0.2f, 0.6f}, 16};
inline constexpr BoltTuning kBlackHole{{0.6f, 0.6f}, 2, 150, HitTuning{0.05f, 2, 2, 2, 2}, Color{0.1f, 0.05f, 0.2f}};
inline constexpr float kHolePull = -30;  // newtons toward the hole within its reach
inline constexpr float kHoleReach = 3;
inline constexpr BlastTuning kSlowDown{3.6f, 150, HitTuning{0.04f, 0, 0, 0, 0}, Color{0.3f, 1, 0.3f, 0.35f}, 10};
// A share above 1 works as a rate: at 4 a second, a step of 0.01 s takes about 4% of the speed,
// and 0.1 s of steady decay leaves about 67%.
inline constexpr float kSlowDrag = 4;  // what moves inside the field loses this share of its speed a second
inline constexpr BoltTuning kRay{{0.2f, 2.5f}, 10, 40, HitTuning{0.25f, 14, 14, 10, 8}, Color{1, 0.55f, 0}};  // 30 m/s
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace stones

namespace pickaxe {
inline constexpr const char* kTemplate = "LegacyPickaxe";
inline constexpr float kMass = 0.45f, kManiment = 1400, kLength = 0.9f;
inline constexpr float kTntMass = 1.5f;  // the bomb leaves the pick at 10 m/s
// The rock and the ice cream's spike pass one more value after the colour; the other bolts leave
// that field at its default.
inline constexpr BoltTuning kRock{{0.8f, 0.8f}, 3, 120, HitTuning{0.2f, 12, 12, 10, 8}, Color{0.5f, 0.45f, 0.4f}, 1};
inline constexpr BlastTuning kPiston{1.0f, 30, HitTuning{0.1f, 20, 20, 16, 12}, Color{0.7f, 0.7f, 0.75f}, 16};
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace pickaxe

namespace ice_cream {
inline constexpr const char* kTemplate = "LegacyIceCream";
inline constexpr float kMass = 0.3f, kManiment = 1300, kLength = 0.5f;
inline constexpr BoltTuning kSpike{{0.3f, 0.7f}, 1.5f, 100, HitTuning{0.15f, 10, 10, 8, 6}, Color{0.75f, 0.95f, 1}, 1};  // 20 m/s
inline constexpr float kGrowth = 0.5f, kDamping = 2;  // the spike grows to full size in a few steps
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace ice_cream

namespace katana {
inline constexpr const char* kTemplate = "LegacyKatana";
inline constexpr float kMass = 0.3f, kManiment = 900, kLength = 1.1f;
inline constexpr HitTuning kBlade{0.08f, 8, 8, 6, 5};
inline constexpr BoltTuning kDragon{{0.5f, 0.8f}, 0.05f, 70, HitTuning{0.2f, 12, 12, 10, 8}, Color{1, 0.35f, 0.1f}};  // 20 m/s
GameObject* build(GameObject* parent);
void bind(GameObject& root, PlayerDirection& carrier, bool bot);
}  // namespace katana

}  // namespace assets::legacy
}  // namespace hf
