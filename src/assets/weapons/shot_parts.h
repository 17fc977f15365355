// Spawned parts that the shooting kits share: a muzzle flash and a fast bolt that flies
// straight, hits what it meets and then vanishes.
#pragma once

#include <string>

#include "assets/weapons/kit_parts.h"

namespace hf {
class ColisionAera;
class DrawnShot;
class InstanteProjectil;
struct LineRenderer;
class Rigidbody2D;
struct ParticleConteneur;
}  // namespace hf

namespace hf::assets {

struct FlashTuning {
  float size = 0.4f;      // metres across
  int life_steps = 12;    // physics steps it stays once switched on
  Color colour;
  int sparks = 12;
};
// A flash at its object's position: a glow and a burst of sparks in the owner's team colour,
// which switches itself off after its life. Built switched off.
GameObject* build_flash(GameObject* parent, const std::string& name, const FlashTuning& t);

struct BoltTuning {
  Vec2 size{0.12f, 0.5f};  // metres; the bolt flies along its own y axis
  float mass = 0.2f;       // kilograms
  int life_steps = 60;     // physics steps in flight before it switches itself off
  HitTuning hit;
  Color colour;
  float gravity = 0;       // gravity scale
  bool star = false;       // drawn as a four-pointed throwing star instead of a streak
};
// A four-pointed throwing star of `radius` metres with its hole, drawn on `parent`.
SpriteRenderer* add_star(GameObject* parent, float radius, Color c, int sorting);

// A bolt on team 0's weapon layer with a hit detector. Built switched off.
GameObject* build_bolt(GameObject* parent, const std::string& name, const BoltTuning& t);

// The constant shot of a shooting kit: a pool of `pool` pellets fired from `spawn` with
// `impulse` newton-seconds each, quiet (volume 0.3), turned 90 degrees onto the aim. Built
// switched off; the kit's controller takes it as its ConstantShot.
InstanteProjectil* add_pellet_stream(GameObject* root, Rigidbody2D* rb, GameObject* spawn, int pool, float impulse,
                                     const ParticleConteneur& effects);

// The electric line between two thrown blades: the drawn line (2 points) and the area along it
// that hurts every team but its owner's. Both built switched off; the area's ColisionAera is
// switched off too when `area_on` is clear (its user switches it on).
struct ElectricLink {
  LineRenderer* line = nullptr;
  GameObject* area = nullptr;
  ColisionAera* hurt = nullptr;
};
ElectricLink build_electric_link(GameObject* parent, float damage, Color spark, float width, bool area_on);

// A blast template of its own (build_blast with its own binding), built switched off.
GameObject* build_blast_template(GameObject* parent, const std::string& name, const BlastTuning& t);

struct ArrowTuning {
  Vec2 size{0.05f, 0.6f};  // metres; the arrow flies along its own y axis, head first
  float mass = 0.1f;       // kilograms
  float gravity = 0.35f;   // gravity scale
  int life_steps = 80;     // physics steps in flight before it switches itself off
  HitTuning hit;
  Color shaft, head;
  bool fletched = true;    // feathers at the tail (arrows; crossbow bolts have vanes)
};
// An arrow on team 0's weapon layer that sticks in the body part it hits: a hit detector, the
// sticking `arrow` part with its pin joint, and the move to the walls' layers when the rules
// make bullets hit walls. Built switched off.
GameObject* build_arrow(GameObject* parent, const std::string& name, const ArrowTuning& t);

// The string of a bow or crossbow: three points, drawn by the kit's controller and abilities.
LineRenderer* add_string(GameObject* root, Color c, float width);

// A shot ability of a bow or crossbow: `pool` projectiles of `effects` made under `root` on
// first use, each loosed with `impulse` newton-seconds per unit of aim. Built switched off.
void set_up_drawn_shot(DrawnShot& shot, GameObject* root, Rigidbody2D* rb, int pool, float impulse,
                       const ParticleConteneur& effects);

}  // namespace hf::assets
