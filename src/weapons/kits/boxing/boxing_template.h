// The two-hand kits of BoxingCont: what a kit of that family chooses (its look, its abilities'
// order and tuning, its punch wave), the builder both use, and the boxing gloves' tuning.
#pragma once

#include <vector>

#include "assets/weapons/shot_parts.h"

namespace hf {

// A glove's drawing in its own frame: the origin is the wrist on the hand, the striking end
// points along -y (the side the aim turns toward the target).
struct GloveLook {
  Color colour;  // the indicator parts, before the first tint
  Color trim;
  std::vector<Vec2> striker;  // the indicator polygon: fist or blades
  Vec2 collider_size;         // a box over the striking end
  Vec2 collider_at;
  Color flux;                 // the streaks of a glove in the flurry
};

struct FlurryTuning {
  float speedDash = 0, speedBras = 0;  // newtons per unit of aim on the thrown glove and its hand
  int timeReverse = 1;                 // steps between swaps
  float speedAdv = 0;                  // newtons per unit of aim on the torso
  float autoKnockBack = 0;             // metres per second per unit of aim, taken off on a hit
  float upF = 0;                       // newtons up on each hand
};

struct GlovePairKit {
  const char* name;  // the kit object's name
  GloveLook look;
  float mass;  // kilograms, each glove
  assets::HitTuning hit;
  bool punch_first;  // ability 0 is the double punch (else the flurry, and 1 the punch)
  float punch_speed;  // metres per second of the double punch's drive, per unit of aim
  FlurryTuning flurry;
  float speedMain;    // the second hand's steering
  const WeaponData* data;
  const ParticleConteneur* waves;  // the punch wave at the variant's index
};

// A glove on each hand under one BoxingCont, with both ability types on the kit object.
GameObject* build_glove_pair(GameObject* parent, const GlovePairKit& k);

inline constexpr const char* kBoxingKitTemplate = "BoxingKit";
inline constexpr const char* kBoxingWaveTemplate = "BoxingWave";

namespace boxing_tuning {
inline constexpr float kGloveMass = 0.3f;
// Per ability 0 (double punch) and 1 (flurry).
inline constexpr int kDurations[2] = {130, 60};
inline constexpr int kCooldowns[2] = {150, 200};
inline constexpr Color kColours[2] = {Color{0.9f, 0.12f, 0.12f}, Color{1, 0.78f, 0.15f}};
inline constexpr float kPunchSpeed = 25;
inline constexpr assets::HitTuning kGlove{0.05f, 9, 9, 7, 6};
inline constexpr assets::BoltTuning kWave{{0.6f, 0.2f}, 1.0f, 22, assets::HitTuning{0.07f, 8, 10, 8, 6},
                                          Color{1, 0.85f, 0.6f}, 0};
}  // namespace boxing_tuning

const WeaponData& boxing_data();

}  // namespace hf
