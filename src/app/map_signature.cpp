/*
 * Turns each enabled collider of the built map into a list of whole numbers, sorts the lists and
 * hashes them into text. The limits are gathered first, then either the built-in template, found
 * by name, or the level's tiles when no built-in entry exists for the map number. Floats are
 * rounded before hashing, which is what makes two builds of one map comparable.
 */
#include "app/map_signature.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "editor/tile.h"
#include "modes/game_begin.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"

namespace hf::app {

namespace {

using Record = std::vector<int64_t>;

// Millimetres (and thousandths of a degree or of a scale): finer than any authored value,
// coarse enough that float noise in building the same map twice does not show.
int64_t q(float v) { return std::isfinite(v) ? static_cast<int64_t>(std::llround(static_cast<double>(v) * 1000)) : 0; }

// The count goes first so that the points cannot be confused with the pose values that follow
// them.
void add_points(Record& r, const std::vector<Vec2>& pts) {
  r.push_back(static_cast<int64_t>(pts.size()));
  for (Vec2 p : pts) {
    r.push_back(q(p.x));
    r.push_back(q(p.y));
  }
}

// A 2 by 1 box without edge radius starts 1, 2000, 1000, 0; seven pose values and the trigger mark
// follow, 12 numbers in all. The leading kind number keeps shapes apart, and changing it changes
// the signature of maps that use the shape.
Record describe(const Collider2D& c) {
  Record r;
  if (auto* b = dynamic_cast<const BoxCollider2D*>(&c)) {
    r = {1, q(b->size().x), q(b->size().y), q(b->edge_radius())};
  } else if (auto* k = dynamic_cast<const CircleCollider2D*>(&c)) {
    r = {2, q(k->radius())};
  } else if (auto* p = dynamic_cast<const CapsuleCollider2D*>(&c)) {
    r = {3, q(p->size().x), q(p->size().y)};
  } else if (auto* g = dynamic_cast<const PolygonCollider2D*>(&c)) {
    r = {4};
    add_points(r, g->points());
  } else if (auto* e = dynamic_cast<const EdgeCollider2D*>(&c)) {
    r = {5};
    add_points(r, e->points());
  } else {
    r = {0};
  }
  const Transform& t = c.game_object()->transform();
  const Vec3 at = t.position(), scale = t.lossy_scale();
  for (float v : {c.offset().x, c.offset().y, at.x, at.y, t.rotation(), scale.x, scale.y}) r.push_back(q(v));
  r.push_back(c.is_trigger() ? 1 : 0);
  return r;
}

// A null or inactive root adds nothing, so lookup results are passed in unchecked.
void collect(GameObject* root, std::vector<Record>& out) {
  if (!root || !root->active_in_hierarchy()) return;
  for (Collider2D* c : root->get_components_in_children<Collider2D>())
    if (c->enabled()) out.push_back(describe(*c));
}

}  // namespace

std::string map_signature(const GameBegin& begin) {
  std::vector<Record> records;
  for (const auto& limit : begin.LimiteDeLaMap) collect(limit.get(), records);
  const BuiltInMap* m = GameBegin::hooks().built_in_map ? GameBegin::hooks().built_in_map(begin.RandomMap) : nullptr;
  if (m)
    collect(engine().find(m->template_name), records);
  else
    for (Tile* tile : engine().find_objects_of_type<Tile>()) collect(tile->game_object(), records);
  // Order-free: the same colliders give the same hash however the map was built.
  std::sort(records.begin(), records.end());
  uint64_t h = 14695981039346656037ull;  // FNV-1a, 64 bits
  auto mix = [&h](int64_t v) {
    for (int i = 0; i < 8; ++i) {
      // Shifting out the lowest byte first keeps the hash independent of the machine's byte order.
      h ^= static_cast<uint64_t>(v >> (8 * i)) & 0xffu;
      h *= 1099511628211ull;
    }
  };
  for (const Record& r : records) {
    // The length marks where a record begins, so numbers cannot move between neighbouring records
    // unnoticed.
    mix(static_cast<int64_t>(r.size()));
    for (int64_t v : r) mix(v);
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

}  // namespace hf::app
