/*
 * Provides the building pieces that arena code assembles under a root object, and turns the map
 * table into engine templates. Ground pieces share one tag, layer, friction and colour, so terrain
 * behaves alike whatever its outline. Registration walks the table, finds each map's builder by
 * number and stores it in a callback, so an arena is built when its template is instantiated, not
 * when it is registered.
 */
#include "assets/maps/layouts.h"

#include "assets/maps/map_table.h"
#include "core/layers.h"
#include "core/names.h"
#include "editor/tile.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/shape.h"
#include "platform/render/sprite_renderer.h"
#include "assets/tiles/tile_templates.h"

namespace hf::assets::maps {

namespace {

constexpr float kFriction = 0.8f;
constexpr int kGroundSorting = 10;
const Color kGroundColour = Color::rgb8(60, 66, 84);
const Color kEdgeColour = Color::rgb8(96, 104, 128);

}  // namespace

GameObject* slab(GameObject* parent, const char* name, float x0, float x1, float top, float thickness) {
  GameObject* g = engine().create_object(name, parent);
  g->set_tag(strings::kTagGround);
  g->set_layer(layers::kTerrain);
  // The transform holds the centre while callers give edges: x0 = -4, x1 = 6, top = 0 and
  // thickness 2 put it at (1, -1).
  g->transform().set_local_position(Vec3{(x0 + x1) / 2, top - thickness / 2, 0});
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

GameObject* hill(GameObject* parent, const char* name, std::vector<Vec2> corners) {
  GameObject* g = engine().create_object(name, parent);
  g->set_tag(strings::kTagGround);
  g->set_layer(layers::kTerrain);
  auto* poly = g->add_component<PolygonCollider2D>();
  // The collider must get the corners first: the sprite takes the vector by move below, after
  // which it can't be relied on.
  poly->set_points(corners);
  poly->set_friction(kFriction);
  auto* sr = g->add_component<SpriteRenderer>();
  sr->shape = SpriteShape::Polygon;
  sr->points = std::move(corners);
  sr->color = kGroundColour;
  sr->sorting_order = kGroundSorting;
  return g;
}

GameObject* tile(GameObject* root, int id, Vec2 at, Vec2 scale, float degrees) {
  GameObject* o = engine().instantiate(tiles::template_name(id), Vec3{at, 0}, degrees, root);
  // An id whose template yields no object gives null, so callers must check before using the
  // result.
  if (!o) return nullptr;
  o->transform().set_local_scale(Vec3{scale, 0});
  if (Tile* t = o->get_component<Tile>()) {
    t->tileData.id = id;
    t->tileData.position = {at.x, at.y};
    t->tileData.scale = {scale.x, scale.y};
    t->tileData.rotation = degrees;
    // Test() runs last, once the record agrees with the transform set above.
    t->Test();
  }
  return o;
}

// Walls start at the floor's underside: with height 10 they are 12 thick from top 10, so they span
// -2 to 10. The roof's underside then lies at 10, and it reaches over both walls.
void enclosure(GameObject* root, float x0, float x1, float height, bool roof) {
  slab(root, "Floor", x0, x1, 0, 2);
  slab(root, "WallLeft", x0 - 1, x0, height, height + 2);
  slab(root, "WallRight", x1, x1 + 1, height, height + 2);
  if (roof) slab(root, "Roof", x0 - 1, x1 + 1, height + 1, 1);
}

Arena arena_of(int number) {
  // Number 21 is turned away here, so the third group starts at 22. The empty arena has a null
  // builder and zero spawns.
  if (number < 0 || number > 41 || number == 21) return {};
  if (number <= 10) return arena_first(number);
  if (number <= 20) return arena_second(number);
  if (number <= 31) return arena_third(number);
  return arena_fourth(number);
}

void register_map_templates() {
  int count = 0;
  const MapEntry* maps = all_maps(count);
  for (int i = 0; i < count; ++i) {
    const MapEntry& m = maps[i];
    const ArenaBuilder build = arena_of(m.number).build;
    // The builder and a copy of the name are captured by value, because the callback outlives this
    // loop. Number 5, for instance, registers "Map16" with the arena of number 5. A null builder
    // still yields a bare root.
    engine().register_template(m.template_name, [build, name = std::string(m.template_name)](GameObject* parent) {
      GameObject* root = engine().create_object(name, parent);
      if (build) build(root);
      return root;
    });
  }
}

}  // namespace hf::assets::maps
