/*
 * Builds small props by putting a collider and sprites on an object, then adding the arena
 * component that runs it and setting that component's public fields. Nothing moves here: the
 * builders leave a start state and the component takes over from it. The meteor is the one part
 * built switched off, as a child of its spawner, which is handed a reference to it.
 */
#include "assets/props/small_props.h"

#include "arena/app_time_or_col.h"
#include "arena/destroy_in_time.h"
#include "arena/expand_t.h"
#include "arena/meteore_apparition.h"
#include "arena/plate.h"
#include "arena/rotation_cycle.h"
#include "assets/props/prop_parts.h"
#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace hf::assets::props {

namespace {
const Color kCrate{0.72f, 0.52f, 0.26f, 1};
const Color kGlow{1, 0.45f, 0.1f, 0.8f};
const Color kMeteor{0.5f, 0.22f, 0.12f, 1};

GameObject* meteor(GameObject* parent) {
  using namespace meteor_tuning;
  GameObject* o = holder(parent, "Meteor", {});
  o->set_layer(layers::kProp);
  o->set_tag(strings::kTagProp);
  o->add_component<CircleCollider2D>()->set_radius(kRadius);
  o->add_component<Rigidbody2D>()->set_mass(kMass);
  auto* sr = o->add_component<SpriteRenderer>();
  sr->shape = SpriteShape::Circle;
  // Sprite sizes are full widths while the collider takes a radius, so the drawn disc is 1.4 m
  // across for a radius of 0.7.
  sr->size = {2 * kRadius, 2 * kRadius};
  sr->color = kMeteor;
  sr->sorting_order = kPropSorting;
  auto* core = sprite(o, "Core", {0.15f, 0.15f}, {kRadius, kRadius}, kGlow, kPropSorting + 1);
  core->shape = SpriteShape::Circle;
  // Counted in physics steps: at 0.02 s a step, 400 steps are 8 s, shorter than the 10 s of
  // kFireTime.
  o->add_component<DestroyInTime>()->timeToDesactive = kLifeSteps;
  // Left off so that the meteor neither shows nor falls until something activates it.
  o->set_active(false);
  return o;
}
}  // namespace

GameObject* build_spinner(GameObject* parent, Vec2 at, float length, float degrees_per_step) {
  Engine::BuildScope scope(engine());
  GameObject* p = platform(parent, "Spinner", at, {length, 0.6f}, colours::kMetal);
  auto* hub = sprite(p, "Hub", {}, {0.5f, 0.5f}, colours::kPlatformLip, kPropSorting + 2);
  hub->shape = SpriteShape::Circle;
  // The component sits on the platform itself, so the collider, the lip and the hub turn together
  // about the bar's middle.
  p->add_component<rotationCycle>()->turnSpeed = degrees_per_step;
  return p;
}

GameObject* build_turning_crate(GameObject* parent, Vec2 at, GameObject* into) {
  Engine::BuildScope scope(engine());
  GameObject* o = holder(parent, "Crate", at);
  o->set_layer(layers::kProp);
  o->set_tag(strings::kTagProp);
  o->add_component<BoxCollider2D>()->set_size({1, 1});
  auto* sr = o->add_component<SpriteRenderer>();
  sr->color = kCrate;
  sr->sorting_order = kPropSorting;
  // The rotation goes on the plank's own object, so the crate's collider and square sprite stay
  // upright.
  sprite(o, "Plank", {}, {1, 0.12f}, colours::kPlatform, kPropSorting + 1)->game_object()->transform().set_local_rotation(45);
  o->add_component<appTimeOrCol>()->ObjectApparaitre = into;
  return o;
}

GameObject* build_growing_blob(GameObject* parent, Vec2 at, float grow) {
  Engine::BuildScope scope(engine());
  GameObject* o = holder(parent, "Blob", at);
  auto* sr = o->add_component<SpriteRenderer>();
  sr->shape = SpriteShape::Circle;
  sr->size = {0.5f, 0.5f};
  sr->color = kGlow;
  sr->sorting_order = kHazardSorting;
  o->add_component<expandT>()->grow = grow;
  return o;
}

GameObject* build_plate(GameObject* parent, Vec2 at, Vec2 size) {
  Engine::BuildScope scope(engine());
  GameObject* p = platform(parent, "Plate", at, size);
  p->add_component<plate>();
  return p;
}

GameObject* build_meteor_spawner(GameObject* parent, Vec2 at, float min_x, float max_x) {
  Engine::BuildScope scope(engine());
  GameObject* o = holder(parent, "MeteorSpawner", at);
  auto* m = o->add_component<MeteoreApparition>();
  // The meteor hangs under the spawner, so removing the spawner's object takes it along.
  m->bloc = meteor(o);
  m->MinPosition = min_x;
  m->MaxPosition = max_x;
  m->fireTime = meteor_tuning::kFireTime;
  return o;
}

}  // namespace hf::assets::props
