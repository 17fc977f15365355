// Settings and queries of the 2D physics. Settings are process-wide (like project settings);
// queries act on the active scene's world.
#pragma once

#include <vector>

#include "platform/physics/types.h"

namespace hf {

class Physics2D {
 public:
  // Metres per second squared; (0, -9.81) until set.
  static Vec2 gravity();
  static void set_gravity(Vec2 g);

  // The 32 x 32 layer collision matrix; every pair collides until told otherwise. A change
  // takes effect at once: contacts between layers that no longer collide end at the next step.
  static void ignore_layer_collision(int a, int b, bool ignore = true);
  static bool get_ignore_layer_collision(int a, int b);
  // Bits of the layers that `layer` collides with.
  static unsigned layer_collision_mask(int layer);
  static void set_layer_collision_mask(int layer, unsigned mask);

  // Whether queries report trigger colliders (true until set).
  static bool queries_hit_triggers();
  static void set_queries_hit_triggers(bool hit);

  // Back to the defaults above (for tests and a fresh start).
  static void reset_settings();

  // Nearest hit along the ray; a ray that starts inside a collider hits it at distance 0.
  static RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                              unsigned layer_mask = Layers::all);
  static RaycastHit2D linecast(Vec2 start, Vec2 end, unsigned layer_mask = Layers::all);
  // Nearest hit of a circle swept along the direction; one that starts overlapping hits at 0.
  static RaycastHit2D circle_cast(Vec2 origin, float radius, Vec2 direction, float distance = kInfinity,
                                  unsigned layer_mask = Layers::all);

  // Overlap tests. "All" results come in collider creation order; the single forms return the
  // earliest-created collider found.
  static Collider2D* overlap_point(Vec2 point, unsigned layer_mask = Layers::all);
  static std::vector<Collider2D*> overlap_point_all(Vec2 point, unsigned layer_mask = Layers::all);
  static std::vector<Collider2D*> overlap_box_all(Vec2 center, Vec2 size, float angle_degrees,
                                                  unsigned layer_mask = Layers::all);
  static Collider2D* overlap_circle(Vec2 center, float radius, unsigned layer_mask = Layers::all);
  static std::vector<Collider2D*> overlap_circle_all(Vec2 center, float radius, unsigned layer_mask = Layers::all);
};

}  // namespace hf
