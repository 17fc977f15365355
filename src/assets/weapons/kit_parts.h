// Building blocks shared by the weapon templates: team palettes, drawn parts, hit detectors,
// bursts and the blast objects that explosions show.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "weapons/framework/data_assets.h"

namespace hf {
class CollisionWeapon;
class Effect;
class GameObject;
class ParticleSystem;
class SpriteRenderer;
struct ParticleConfig;
}  // namespace hf

namespace hf::assets {

// Sorting orders: kits draw over the hand that holds them; effects over everything in the fight.
inline constexpr int kKitSorting = 108;
inline constexpr int kEffectSorting = 150;

// Team colours of effects (teams 0 to 3: blue, red, green, purple).
const ColorSheme& team_palette();
// The same colours, see-through (glows and flashes).
const ColorSheme& team_glow_palette();
// Sounds of weapon clashes and weapon hits.
const ArmeObject& blade_sounds();

// The root of a kit template: authored as team 0's weapon part, with its body of `mass` kilograms.
GameObject* kit_root(const std::string& name, GameObject* parent, float mass);

// A sprite on a child object of `parent` at `at` (local), of `shape` and `size`.
SpriteRenderer* add_sprite(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, Color c, int sorting);

struct HitTuning {
  float damage = 0;         // CollisionWeapon.DAMAGE: base damage of one hit (1 is a full health bar)
  float push_weapon = 0;    // chocpowerWeapon
  float push_head = 0;      // chocpowerTete
  float push_limb = 0;      // chocpowerMember
  float push_small_limb = 0;  // chocpowerSmallMember
};
// A hit detector on `o` with the blade sounds.
CollisionWeapon* add_hit_detector(GameObject* o, const HitTuning& t);

// A one-shot burst of particles, played each time its object is switched on.
ParticleConfig burst(Color c, int count, float speed, float lifetime, float size);

// A trail: streaks of the owner's team colour left behind its object for `steps` physics steps,
// after which it switches itself off. Built switched off.
GameObject* build_team_trail(GameObject* parent, const std::string& name, int steps);

struct BlastTuning {
  float radius = 1;       // metres
  int life_steps = 15;    // physics steps the blast stays
  HitTuning hit;
  Color colour;
  int sparks = 30;
};
// A blast: a kinematic circle that hits what it overlaps, with a burst and a flash, that
// switches itself off after its life. Authored on team 0's weapon layer. Its parts join the
// lists of `effect` (the spawned object's binding), or of an Effect of its own when null.
GameObject* build_blast(GameObject* parent, const std::string& name, const BlastTuning& t, Effect* effect);

}  // namespace hf::assets
