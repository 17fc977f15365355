// Driver tiles: dropped onto another tile, they make it move when the map is played. The
// pushing driver drives it along the driver's up direction, the turning drivers turn it, the
// holding driver pins it. Each pushing or turning driver on a dynamic body raises the body's
// gravity scale by 0.001 and reads the count back from it, so n drivers drive n times as fast.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

enum class DriverKind { Pushing, Turning, Holding };

template <class Derived, DriverKind K>
class TileDriver : public Behaviour<Derived> {
 public:
  static constexpr float kReach = 1.5f;         // metres around the driver it looks for a tile
  static constexpr float kArmDelay = 0.02f;     // seconds from Ready to the attach test
  static constexpr float kDepth = -2;           // drawn in front of tiles
  static constexpr float kGravityMark = 0.001f;  // one driver's share of the gravity scale
  static constexpr float kPushFactor = 1.0975f;  // pushing a dynamic body

  Ref<GameObject> connectBody;  // the attached object (its transform is driven)
  Ref<Rigidbody2D> rb;
  bool hasRb = false;
  float speed = 0;      // template: degrees per second (turning), metres per second (pushing)
  float baseSpeed = 0;  // speed as it was at creation
  Vec3 posStatic{};     // holding: where the object is held
  Ref<SpriteRenderer> sp;
  Ref<Collider2D> cl;

  void awake() override;
  void start() override { set_depth(); }
  void fixed_update() override;

  void Ready();
  void setCol();
  bool traceRay(float x, float y, float z);
  void disconnect();

 private:
  void set_depth();
  void show(bool on);
};

class avanceFunc : public TileDriver<avanceFunc, DriverKind::Pushing> {};
class rotateFunc : public TileDriver<rotateFunc, DriverKind::Turning> {};
class stopFunc : public TileDriver<stopFunc, DriverKind::Holding> {};

}  // namespace hf
