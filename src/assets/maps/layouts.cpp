#include "assets/maps/layouts.h"

#include <string>
#include <vector>

#include "assets/maps/map_table.h"
#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/shape.h"
#include "platform/render/sprite_renderer.h"

namespace hf::assets::maps {

namespace {

constexpr float kFriction = 0.8f;
constexpr int kGroundSorting = 10;
const Color kGroundColour = Color::rgb8(60, 66, 84);
const Color kEdgeColour = Color::rgb8(96, 104, 128);

// A walkable box: its top edge runs from x0 to x1 at height top.
GameObject* slab(GameObject* parent, const char* name, float x0, float x1, float top, float thickness) {
  GameObject* g = engine().create_object(name, parent);
  g->set_tag(strings::kTagGround);
  g->set_layer(layers::kTerrain);
  g->transform().set_position(Vec3{(x0 + x1) / 2, top - thickness / 2, 0});
  Vec2 size{x1 - x0, thickness};
  auto* box = g->add_component<BoxCollider2D>();
  box->set_size(size);
  box->set_friction(kFriction);
  auto* sr = g->add_component<SpriteRenderer>();
  sr->size = size;
  sr->color = kGroundColour;
  sr->sorting_order = kGroundSorting;
  // A lighter lip on the walkable edge.
  GameObject* lip = engine().create_object("Edge", g);
  lip->transform().set_local_position(Vec3{0, thickness / 2 - 0.06f, -0.1f});
  auto* lr = lip->add_component<SpriteRenderer>();
  lr->size = {size.x, 0.12f};
  lr->color = kEdgeColour;
  lr->sorting_order = kGroundSorting + 1;
  return g;
}

// A solid outline given by its corners (counter-clockwise), for slopes.
GameObject* hill(GameObject* parent, const char* name, std::vector<Vec2> corners) {
  GameObject* g = engine().create_object(name, parent);
  g->set_tag(strings::kTagGround);
  g->set_layer(layers::kTerrain);
  auto* poly = g->add_component<PolygonCollider2D>();
  poly->set_points(corners);
  poly->set_friction(kFriction);
  auto* sr = g->add_component<SpriteRenderer>();
  sr->shape = SpriteShape::Polygon;
  sr->points = std::move(corners);
  sr->color = kGroundColour;
  sr->sorting_order = kGroundSorting;
  return g;
}

}  // namespace

std::array<Vec2, 4> spawn_points(Layout layout) {
  switch (layout) {
    case Layout::Slopes: return {Vec2{-9, 1.1f}, Vec2{9, 1.1f}, Vec2{-4, 0}, Vec2{4, 0}};
    case Layout::HighStage: return {Vec2{-10, 0}, Vec2{10, 0}, Vec2{-3, 3}, Vec2{3, 3}};
    case Layout::PitPlatforms: return {Vec2{-10, 0}, Vec2{10, 0}, Vec2{-6, 0}, Vec2{6, 0}};
    // The flat arena puts the duel close, with the other two slots outside it.
    case Layout::Flat: return {Vec2{-2, 0}, Vec2{2, 0}, Vec2{-6, 0}, Vec2{6, 0}};
    default: return {Vec2{-9, 0}, Vec2{9, 0}, Vec2{-4, 0}, Vec2{4, 0}};
  }
}

void build_layout(Layout layout, GameObject* parent) {
  switch (layout) {
    case Layout::Flat:
      slab(parent, "Ground", -36, 36, 0, 2);
      break;
    case Layout::PitPlatforms:
      // A pit wider than a walk carries a fighter across; the platform above it is a jump away.
      slab(parent, "GroundLeft", -20, -4.5f, 0, 2);
      slab(parent, "GroundRight", 4.5f, 20, 0, 2);
      slab(parent, "Platform", -2, 2, 3.5f, 0.5f);
      break;
    case Layout::Walls:
      slab(parent, "Ground", -19, 19, 0, 2);
      slab(parent, "WallLeft", -20, -19, 16, 16);
      slab(parent, "WallRight", 19, 20, 16, 16);
      slab(parent, "Wall", -0.5f, 0.5f, 1.2f, 1.2f);
      break;
    case Layout::Slopes:
      hill(parent, "Valley", {{-21, -3}, {21, -3}, {21, 5.36f}, {20, 5}, {6, 0}, {-6, 0}, {-20, 5}, {-21, 5.36f}});
      break;
    case Layout::HighStage:
      slab(parent, "Ground", -20, 20, 0, 2);
      slab(parent, "Stage", -6, 6, 3, 3);
      break;
    case Layout::NarrowBridge:
      slab(parent, "Bridge", -14, 14, 0, 0.5f);
      slab(parent, "TowerLeft", -18, -14, 1.5f, 6);
      slab(parent, "TowerRight", 14, 18, 1.5f, 6);
      break;
    case Layout::Count:
      break;
  }
}

void register_map_templates() {
  int count = 0;
  const MapEntry* maps = all_maps(count);
  for (int i = 0; i < count; ++i) {
    const MapEntry& m = maps[i];
    const Layout layout = m.layout;
    engine().register_template(m.template_name, [layout, name = std::string(m.template_name)](GameObject* parent) {
      GameObject* root = engine().create_object(name, parent);
      build_layout(layout, root);
      return root;
    });
  }
}

}  // namespace hf::assets::maps
