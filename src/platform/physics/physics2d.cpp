/*
 * Holds the process-wide physics settings and passes static queries on to the active scene's
 * world. The settings sit in one object built on first use, and a change to the layer matrix makes
 * each existing world refilter the layers concerned. Queries reach their world through one helper
 * that flushes it first, so a new query should use that helper too.
 */
#include "platform/physics/physics2d.h"

#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/physics/shapes.h"
#include "platform/physics/world.h"

namespace hf {

namespace {

struct Settings {
  Vec2 gravity{0, -9.81f};
  // Row a, bit b says whether layers a and b collide. The matrix is kept symmetric, which lets
  // layers_collide read just one row.
  unsigned matrix[32];
  bool hit_triggers = true;
  Settings() {
    for (auto& m : matrix) m = Layers::all;
  }
};

Settings& settings() {
  static Settings s;
  return s;
}

bool valid_layer(int l) { return l >= 0 && l < 32; }

void refilter_all(unsigned layers) {
  for (PhysicsWorld* w : PhysicsWorld::all()) w->refilter_layers(layers);
}

PhysicsWorld& query_world() {
  PhysicsWorld& w = PhysicsWorld::active();
  w.flush();
  return w;
}

}  // namespace

bool layers_collide(int a, int b) {
  // Layers outside 0 to 31 count as colliding; the check also keeps them from indexing the matrix
  // or being used as a shift.
  if (!valid_layer(a) || !valid_layer(b)) return true;
  return (settings().matrix[a] >> b) & 1u;
}

GameObject* RaycastHit2D::game_object() const { return collider ? collider->game_object() : nullptr; }

Vec2 Physics2D::gravity() { return settings().gravity; }

void Physics2D::set_gravity(Vec2 g) {
  if (!finite(g)) return;
  settings().gravity = g;
}

void Physics2D::ignore_layer_collision(int a, int b, bool ignore) {
  if (!valid_layer(a) || !valid_layer(b)) {
    log::error("physics: no layer pair ", a, ", ", b);
    return;
  }
  auto& m = settings().matrix;
  // The old rows are kept so that a call that changes nothing skips the refiltering. Ignoring 3
  // and 5 clears bit 5 of row 3 and bit 3 of row 5; with a equal to b both writes hit the same
  // bit.
  unsigned before_a = m[a], before_b = m[b];
  if (ignore) {
    m[a] &= ~Layers::mask(b);
    m[b] &= ~Layers::mask(a);
  } else {
    m[a] |= Layers::mask(b);
    m[b] |= Layers::mask(a);
  }
  if (m[a] != before_a || m[b] != before_b) refilter_all(Layers::mask(a) | Layers::mask(b));
}

bool Physics2D::get_ignore_layer_collision(int a, int b) { return !layers_collide(a, b); }

unsigned Physics2D::layer_collision_mask(int layer) { return valid_layer(layer) ? settings().matrix[layer] : 0; }

void Physics2D::set_layer_collision_mask(int layer, unsigned mask) {
  if (!valid_layer(layer)) return;
  // Going through the pair function updates the mirrored bit in the other layers' rows as well. A
  // mask of 5 leaves layers 0 and 2 colliding and ignores the other 30.
  for (int other = 0; other < 32; ++other) ignore_layer_collision(layer, other, !(mask & Layers::mask(other)));
}

bool Physics2D::queries_hit_triggers() { return settings().hit_triggers; }
void Physics2D::set_queries_hit_triggers(bool hit) { settings().hit_triggers = hit; }

void Physics2D::reset_settings() {
  settings() = Settings();
  refilter_all(Layers::all);
}

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, unsigned layer_mask) {
  return query_world().raycast(origin, direction, distance, layer_mask);
}

RaycastHit2D Physics2D::linecast(Vec2 start, Vec2 end, unsigned layer_mask) {
  Vec2 d = end - start;
  // Passing the length as the distance makes the hit's fraction run from start to end: a hit 1
  // along a line of 4 gives 0.25.
  return query_world().raycast(start, d, d.length(), layer_mask);
}

RaycastHit2D Physics2D::circle_cast(Vec2 origin, float radius, Vec2 direction, float distance, unsigned layer_mask) {
  return query_world().circle_cast(origin, radius, direction, distance, layer_mask);
}

std::vector<Collider2D*> Physics2D::overlap_point_all(Vec2 point, unsigned layer_mask) {
  std::vector<Collider2D*> out;
  // A null shape asks for a point test, which does not use the transform.
  if (finite(point)) query_world().overlap(nullptr, b2Transform(b2Vec2_zero, b2Rot(0)), point, layer_mask, out);
  return out;
}

Collider2D* Physics2D::overlap_point(Vec2 point, unsigned layer_mask) {
  auto all = overlap_point_all(point, layer_mask);
  return all.empty() ? nullptr : all[0];
}

std::vector<Collider2D*> Physics2D::overlap_box_all(Vec2 center, Vec2 size, float angle_degrees, unsigned layer_mask) {
  std::vector<Collider2D*> out;
  if (!finite(center) || !finite(angle_degrees)) return out;
  b2PolygonShape box;
  // SetAsBox takes half extents, so the minimum is halved too. The sign of a size is dropped: a
  // width of -4 gives a half width of 2.
  float min_half = detail::kMinExtent * 0.5f;
  box.SetAsBox(detail::sane_length(std::fabs(size.x) * 0.5f, min_half),
               detail::sane_length(std::fabs(size.y) * 0.5f, min_half));
  query_world().overlap(&box, b2Transform(to_b2(center), b2Rot(angle_degrees * kDeg2Rad)), center, layer_mask, out);
  return out;
}

std::vector<Collider2D*> Physics2D::overlap_circle_all(Vec2 center, float radius, unsigned layer_mask) {
  std::vector<Collider2D*> out;
  if (!finite(center)) return out;
  b2CircleShape circle;
  circle.m_radius = detail::sane_length(radius, detail::kMinExtent * 0.5f);
  query_world().overlap(&circle, b2Transform(to_b2(center), b2Rot(0)), center, layer_mask, out);
  return out;
}

Collider2D* Physics2D::overlap_circle(Vec2 center, float radius, unsigned layer_mask) {
  auto all = overlap_circle_all(center, radius, layer_mask);
  return all.empty() ? nullptr : all[0];
}

}  // namespace hf
