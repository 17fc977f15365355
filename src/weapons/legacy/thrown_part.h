// What the first-generation scripts that throw the weapon (or a part of it) and catch it again
// share: the throw off the hand's joint, the catch back on it, the portal marker that is on only
// while the part is away, and the speed limit of a flying part.
#pragma once

#include "platform/engine/math.h"
#include "platform/physics/physics.h"

namespace hf {

struct ThrownPart {
  // The part leaves `grab` with the impulse and, for the step, the torque.
  static void throw_off(Rigidbody2D* part, Joint2D* grab, Vec2 impulse, float torque);
  // Back on `grab`: the part takes `arm`'s rotation (and its place, so the joint closes at once).
  static void catch_on(Rigidbody2D* part, Joint2D* grab, const GameObject* arm);
  // The enabled switch of the part's portal marker.
  static void set_teleportable(GameObject* part, bool away);
  // Above a squared speed of `max_squared` the part loses a third of its speed.
  static void limit_speed(Rigidbody2D* part, float max_squared, float divisor = 1.5f);
  // A part that leaves the hand goes from its side's weapon layer to its thrown-part layer
  // (`away`), and back when it returns.
  static void swap_layer(GameObject* part, bool away);
  // Squared distance between two objects' positions, in three axes.
  static float squared_distance(const GameObject* a, const GameObject* b);
  // From `from` to `to`, in the plane.
  static Vec2 toward(const GameObject* from, const GameObject* to);
};

}  // namespace hf
