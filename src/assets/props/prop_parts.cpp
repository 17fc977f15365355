/*
 * Assembles the basic objects the map props are built from. The work mostly goes through holder(),
 * which creates a child and places it in its parent's frame; sprite() and platform() then add
 * components to that child, while lethal_box() dresses an object that build_lethal_zone() returns.
 * star() touches no object and only returns outline points.
 */
#include "assets/props/prop_parts.h"

#include <cmath>

#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/effects/endgame.h"

namespace hf::assets::props {

namespace {
constexpr float kFriction = 0.8f;
constexpr float kLip = 0.12f;  // metres
}  // namespace

GameObject* holder(GameObject* parent, const std::string& name, Vec2 at) {
  GameObject* o = engine().create_object(name, parent);
  o->transform().set_local_position(Vec3{at, 0});
  return o;
}

SpriteRenderer* sprite(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, Color c, int sorting) {
  GameObject* o = holder(parent, name, at);
  auto* sr = o->add_component<SpriteRenderer>();
  sr->size = size;
  sr->color = c;
  sr->sorting_order = sorting;
  return sr;
}

GameObject* platform(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, Color c) {
  GameObject* o = holder(parent, name, at);
  o->set_tag(strings::kTagGround);
  o->set_layer(layers::kTerrain);
  auto* box = o->add_component<BoxCollider2D>();
  box->set_size(size);
  box->set_friction(kFriction);
  auto* sr = o->add_component<SpriteRenderer>();
  sr->size = size;
  sr->color = c;
  sr->sorting_order = kPropSorting;
  // The lip's top edge is flush with the box's: for a height of 0.8 its centre is at 0.4 - 0.06 =
  // 0.34.
  sprite(o, "Lip", {0, size.y / 2 - kLip / 2}, {size.x, kLip}, colours::kPlatformLip, kPropSorting + 1);
  return o;
}

GameObject* lethal_box(GameObject* parent, const std::string& name, Vec2 at, Vec2 size) {
  GameObject* o = build_lethal_zone(name, {}, size, {}, parent);
  o->transform().set_local_position(Vec3{at, 0});
  auto* sr = o->add_component<SpriteRenderer>();
  sr->size = size;
  sr->color = colours::kHazard;
  sr->sorting_order = kHazardSorting;
  return o;
}

// Adds no sprite, unlike lethal_box, so the caller has to draw the disc, as build_saw does with
// saw_face.
GameObject* lethal_disc(GameObject* parent, const std::string& name, Vec2 at, float radius) {
  Engine::BuildScope scope(engine());
  GameObject* o = holder(parent, name, at);
  o->set_layer(layers::kLava);
  o->set_tag(strings::kTagLava);
  o->add_component<CircleCollider2D>()->set_radius(radius);
  o->add_component<endgame>();
  return o;
}

std::vector<Vec2> star(int points, float inner, float outer) {
  std::vector<Vec2> out;
  // Half the angle between tips, since tips and notches alternate: 12 points give 24 vertices 15
  // degrees apart, the first tip on +x.
  const float step = 3.14159265f / static_cast<float>(points);
  for (int i = 0; i < 2 * points; ++i) {
    const float r = i % 2 == 0 ? outer : inner, a = step * static_cast<float>(i);
    out.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return out;
}

}  // namespace hf::assets::props
