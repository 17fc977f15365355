// Value types of the physics layer. Units are metres, seconds and degrees throughout.
#pragma once

#include <cstdint>
#include <limits>

#include "platform/engine/math.h"

namespace hf {

class Collider2D;
class GameObject;
class Rigidbody2D;

enum class BodyType { Dynamic, Kinematic, Static };

// Force: a continuous force for this physics step (newtons); Impulse: an instant change of
// momentum (newton-seconds).
enum class ForceMode { Force, Impulse };

// Bits of Rigidbody2D::constraints(). They combine freely.
namespace Constraints {
constexpr unsigned None = 0;
constexpr unsigned FreezePositionX = 1;
constexpr unsigned FreezePositionY = 2;
constexpr unsigned FreezeRotation = 4;
constexpr unsigned FreezePosition = FreezePositionX | FreezePositionY;
constexpr unsigned FreezeAll = FreezePosition | FreezeRotation;
}  // namespace Constraints

// Layer masks: bit n stands for layer n (0 to 31).
namespace Layers {
constexpr unsigned all = 0xffffffffu;
constexpr unsigned mask(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
}  // namespace Layers

// An axis-aligned box in world metres.
struct Bounds2D {
  Vec2 min, max;
  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct ContactPoint2D {
  Vec2 point;   // world position
  Vec2 normal;  // unit, from the other body into the receiver
};

// What a receiver learns about a solid contact. "Other" is the object it touched.
struct Collision2D {
  Collider2D* collider = nullptr;        // the other collider
  Collider2D* other_collider = nullptr;  // the receiver's own collider
  GameObject* game_object = nullptr;     // the other collider's object
  Rigidbody2D* rigidbody = nullptr;      // the other collider's body; null for a static collider
  // Velocity of the other body minus the receiver's at the first contact point, in metres per
  // second, taken before the step's solve (zero on exit).
  Vec2 relative_velocity;
  int contact_count = 0;  // 0 on exit
  ContactPoint2D contacts[2];
  const ContactPoint2D& get_contact(int i) const { return contacts[i <= 0 ? 0 : 1]; }
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // null for a static collider
  Vec2 point;
  Vec2 normal;          // surface normal at the hit, pointing back toward the caster
  float distance = 0;   // metres from the origin along the cast
  float fraction = 0;   // distance / the cast's length
  explicit operator bool() const { return collider != nullptr; }
  GameObject* game_object() const;
};

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

namespace detail {
// A component's live state inside the physics world. A copy starts empty: cloning an object
// copies its components' settings, never their simulation.
template <class T>
struct Fresh : T {
  Fresh() = default;
  Fresh(const Fresh&) : T() {}
  Fresh& operator=(const Fresh&) { return *this; }
  void reset() { static_cast<T&>(*this) = T(); }
};
}  // namespace detail

}  // namespace hf
