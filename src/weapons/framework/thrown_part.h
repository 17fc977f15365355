// What the kits whose weapon leaves the hand and comes back share: the cap on its speed and
// the switch between in hand and in flight of its portal marker.
#pragma once

#include "platform/physics/physics.h"
#include "weapons/framework/teleportable.h"

namespace hf::thrown {

inline constexpr float kSlowDown = 1.5f;  // a body over its speed cap has its velocity divided by it

// Over `squared_max` (squared metres per second) the body's velocity is divided by 1.5.
inline void cap_speed(Rigidbody2D* b, float squared_max) {
  if (b && b->velocity().sqr_length() > squared_max) b->set_velocity(b->velocity() / kSlowDown);
}

// A thrown part crosses portals as one piece; back in hand it no longer does.
inline void mark_flying(teleportable* marker, bool flying) {
  if (marker) marker->set_enabled(flying);
}

}  // namespace hf::thrown
