// Ray, circle and overlap queries of a world, filtered by layer mask.
#include <algorithm>

#include <box2d/b2_distance.h>

#include "platform/engine/object.h"
#include "platform/physics/shapes.h"
#include "platform/physics/world.h"

namespace hf {

namespace {

// Longest cast, in metres; an unbounded cast stops here.
constexpr float kMaxCast = 1e4f;

// Creation order, used both to sort results and to settle ties between equally near hits.
bool earlier(const Collider2D* a, const Collider2D* b) { return a->serial() < b->serial(); }

void sort_unique(std::vector<Collider2D*>& v) {
  std::sort(v.begin(), v.end(), earlier);
  // unique removes only neighbours, so the sort must come first. Duplicates arise because the tree
  // reports once per proxy, and a collider can own several.
  v.erase(std::unique(v.begin(), v.end()), v.end());
}

RaycastHit2D hit_at(Collider2D* c, Vec2 point, Vec2 normal, float distance, float length) {
  RaycastHit2D h;
  h.collider = c;
  h.rigidbody = c->attached_rigidbody();
  h.point = point;
  h.normal = normal;
  h.distance = distance;
  // A zero length, as for casts that start inside a collider, gives fraction 0 instead of a
  // division by zero.
  h.fraction = length > 0 ? distance / length : 0;
  return h;
}

}  // namespace

bool PhysicsWorld::query_accepts(const b2Fixture* f, unsigned mask) {
  Collider2D* c = collider_of(f);
  if (!c) return false;
  if (f->IsSensor() && !Physics2D::queries_hit_triggers()) return false;
  // Uses the object's current layer and the caller's mask; the layer collision matrix plays no
  // part in queries.
  return (Layers::mask(c->game_object()->layer()) & mask) != 0;
}

// Collects candidates by bounding box, then confirms each with an exact test. A null shape tests
// the point instead. Whatever out held before is discarded.
void PhysicsWorld::overlap(const b2Shape* shape, const b2Transform& xf, Vec2 point, unsigned mask,
                           std::vector<Collider2D*>& out) {
  out.clear();
  struct Query final : b2QueryCallback {
    const b2Shape* shape;
    b2Transform xf;
    b2Vec2 point;
    unsigned mask;
    std::vector<Collider2D*>* out;
    bool ReportFixture(b2Fixture* f) override {
      // Returning true keeps the tree query going; false would end it and lose later colliders.
      if (!query_accepts(f, mask)) return true;
      bool hit = false;
      if (!shape) {
        hit = detail::shape_contains(*f->GetShape(), f->GetBody()->GetTransform(), point);
      } else {
        const b2Transform& bx = f->GetBody()->GetTransform();
        // A chain shape has one child per edge, so each is tried until one overlaps.
        for (int j = 0; j < f->GetShape()->GetChildCount() && !hit; ++j)
          hit = b2TestOverlap(shape, 0, f->GetShape(), j, xf, bx);
      }
      if (hit) out->push_back(collider_of(f));
      return true;
    }
  } q;
  q.shape = shape;
  q.xf = xf;
  q.point = to_b2(point);
  q.mask = mask;
  q.out = &out;
  b2AABB box;
  if (shape) {
    shape->ComputeAABB(&box, xf, 0);
  } else {
    // Gives the point a small box to search with; the exact test above still decides.
    box.lowerBound = q.point - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = q.point + b2Vec2(b2_linearSlop, b2_linearSlop);
  }
  world_.QueryAABB(&q, box);
  sort_unique(out);
}

RaycastHit2D PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, unsigned mask) {
  if (!finite(origin)) return {};
  // A direction that is not finite becomes zero, so the start-inside test still runs before the
  // cast is given up.
  Vec2 d = finite(direction) ? direction.normalized() : Vec2{};
  // A ray that starts inside a collider hits it where it starts.
  std::vector<Collider2D*> inside;
  overlap(nullptr, b2Transform(b2Vec2_zero, b2Rot(0)), origin, mask, inside);
  if (!inside.empty()) return hit_at(inside[0], origin, -d, 0, 0);
  // Written as a negation so that a NaN distance is turned away too.
  if (d == Vec2{} || !(distance > 0)) return {};
  float length = std::min(distance, kMaxCast);
  // Box2D's tree walk with the shapes' own ray tests, which see rounded polygons whole.
  struct Ray {
    const b2BroadPhase* tree;
    unsigned mask;
    b2Fixture* best = nullptr;
    b2Vec2 point, normal;
    float fraction = 1;
    float RayCastCallback(const b2RayCastInput& in, int32 proxy_id) {
      auto* proxy = static_cast<b2FixtureProxy*>(tree->GetUserData(proxy_id));
      b2Fixture* f = proxy->fixture;
      // A negative return skips this proxy without shortening the ray, while 0 would end the walk.
      if (!query_accepts(f, mask)) return -1;
      b2RayCastOutput out;
      if (!detail::shape_ray_cast(*f->GetShape(), proxy->childIndex, f->GetBody()->GetTransform(), in, &out))
        return in.maxFraction;
      // The tree shrinks maxFraction but keeps p1 and p2, so this is a share of the whole ray.
      float fr = out.fraction;
      // Equal distances go to the earlier collider, so the answer never depends on the tree.
      if (best && (fr > fraction || (fr == fraction && !earlier(collider_of(f), collider_of(best))))) return fraction;
      best = f;
      point = (1.0f - fr) * in.p1 + fr * in.p2;
      normal = out.normal;
      fraction = fr;
      // Clips the rest of the walk to this hit: after one at 0.4, the tree looks no further than
      // 0.4 of the ray.
      return fr;
    }
  } ray;
  ray.tree = &world_.GetContactManager().m_broadPhase;
  ray.mask = mask;
  b2RayCastInput input;
  input.p1 = to_b2(origin);
  input.p2 = input.p1 + length * to_b2(d);
  input.maxFraction = 1;
  ray.tree->RayCast(&ray, input);
  if (!ray.best) return {};
  float at = ray.fraction * length;
  // The fraction is measured against the distance asked for, even past the cap. A hit at 5000
  // gives 0.25 for a distance of 20000, but 0.5 for an infinite one, which counts as 10000.
  return hit_at(collider_of(ray.best), to_vec(ray.point), to_vec(ray.normal), at, finite(distance) ? distance : length);
}

RaycastHit2D PhysicsWorld::circle_cast(Vec2 origin, float radius, Vec2 direction, float distance, unsigned mask) {
  // A zero, negative or NaN radius falls back to a plain ray.
  if (!(radius > 0)) return raycast(origin, direction, distance, mask);
  if (!finite(origin)) return {};
  Vec2 d = finite(direction) ? direction.normalized() : Vec2{};
  b2CircleShape circle;
  circle.m_radius = detail::sane_length(radius, detail::kMinExtent * 0.5f);
  b2Transform xf(to_b2(origin), b2Rot(0));
  std::vector<Collider2D*> found;
  // Colliders already touching at the start are answered here, so the sweep below deals with those
  // met on the way.
  overlap(&circle, xf, origin, mask, found);
  if (!found.empty()) return hit_at(found[0], origin, -d, 0, 0);
  if (d == Vec2{} || !(distance > 0)) return {};
  float length = std::min(distance, kMaxCast);
  b2Vec2 travel = length * to_b2(d);

  struct Candidates final : b2QueryCallback {
    unsigned mask;
    std::vector<b2Fixture*> list;
    bool ReportFixture(b2Fixture* f) override {
      if (query_accepts(f, mask)) list.push_back(f);
      return true;
    }
  } q;
  q.mask = mask;
  b2AABB box;
  b2Vec2 end = xf.p + travel;
  b2Vec2 r(circle.m_radius, circle.m_radius);
  // Covers the whole sweep: radius 1 moving from (0, 0) by (5, 0) searches from (-1, -1) to (6,
  // 1). Being in this box does not yet mean a hit.
  box.lowerBound = b2Min(xf.p, end) - r;
  box.upperBound = b2Max(xf.p, end) + r;
  world_.QueryAABB(&q, box);

  b2Fixture* best = nullptr;
  b2ShapeCastOutput best_out{};
  // A fixture may be listed more than once, which is harmless: its repeated hit ties with itself
  // and is skipped.
  for (b2Fixture* f : q.list) {
    for (int j = 0; j < f->GetShape()->GetChildCount(); ++j) {
      b2ShapeCastInput in;
      in.proxyA.Set(f->GetShape(), j);
      in.proxyB.Set(&circle, 0);
      in.transformA = f->GetBody()->GetTransform();
      in.transformB = xf;
      // Only the circle moves, so lambda is the share of its travel done at contact.
      in.translationB = travel;
      b2ShapeCastOutput out;
      if (!b2ShapeCast(&out, &in)) continue;
      if (best && (out.lambda > best_out.lambda ||
                   (out.lambda == best_out.lambda && !earlier(collider_of(f), collider_of(best)))))
        continue;
      best = f;
      best_out = out;
    }
  }
  if (!best) return {};
  Vec2 n = to_vec(best_out.normal);
  if (dot(n, d) > 0) n = -n;  // the surface faces the caster
  // The distance is how far the circle's centre travelled, not how far the contact point lies from
  // the origin.
  return hit_at(collider_of(best), to_vec(best_out.point), n, best_out.lambda * length,
                finite(distance) ? distance : length);
}

}  // namespace hf
