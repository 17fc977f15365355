/*
 * Attaches a driver to the terrain tile under it and then moves that tile every physics step.
 * Ready hides the driver and schedules setCol, whose traceRay finds the tile, stores it and
 * enables the component; disconnect undoes this. Drivers on one dynamic body share a count through
 * its gravity scale, which must therefore start at 1.
 */
#include "arena/tile_drivers.h"

#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"

namespace hf {

template <class D, DriverKind K>
void TileDriver<D, K>::set_depth() {
  Transform& t = this->transform();
  t.set_position(Vec3{t.position().xy(), kDepth});
}

template <class D, DriverKind K>
void TileDriver<D, K>::awake() {
  set_depth();
  // Kept because fixed_update overwrites speed with the combined value; traceRay restores it from
  // here.
  if constexpr (K != DriverKind::Holding) baseSpeed = speed;
}

template <class D, DriverKind K>
void TileDriver<D, K>::Ready() {
  Ref<D> self(static_cast<D*>(this));
  // The timer holds a reference and tests it, so a driver gone before the delay ends is skipped.
  this->invoke("setCol", kArmDelay, [self] {
    if (self) self->setCol();
  });
  if (cl) cl->set_enabled(false);
  show(false);
  hasRb = false;
}

// The driver's sprite and the pictures drawn on it.
template <class D, DriverKind K>
void TileDriver<D, K>::show(bool on) {
  if (sp) sp->set_enabled(on);
  for (SpriteRenderer* s : this->game_object()->template get_components_in_children<SpriteRenderer>(true))
    s->set_enabled(on);
}

template <class D, DriverKind K>
void TileDriver<D, K>::setCol() {
  const Vec3 p = this->transform().position();
  traceRay(p.x, p.y, p.z);
}

// True means that a terrain collider was in reach, not that it was attached: a lava tile also
// returns true. With no attachment the driver stays hidden after Ready until disconnect.
template <class D, DriverKind K>
bool TileDriver<D, K>::traceRay(float x, float y, float) {
  if constexpr (K != DriverKind::Holding) speed = baseSpeed;
  Collider2D* hit = Physics2D::overlap_circle(Vec2{x, y}, kReach, layers::mask(layers::kTerrain));
  if (!hit) return false;
  GameObject* o = hit->game_object();
  if (!o->compare_tag(strings::kTagLava) && o->layer() == layers::kTerrain) {
    connectBody = o;
    if constexpr (K == DriverKind::Holding) posStatic = o->transform().position();
    this->set_enabled(true);
    if (cl) cl->set_enabled(false);
    rb = hit->attached_rigidbody();
    if (rb && rb->body_type() == BodyType::Dynamic) {
      hasRb = true;
      if constexpr (K != DriverKind::Holding) rb->set_gravity_scale(rb->gravity_scale() + kGravityMark);
    }
  }
  return true;
}

template <class D, DriverKind K>
void TileDriver<D, K>::fixed_update() {
  GameObject* target = connectBody.get();
  if (!target) return;
  const float dt = engine().time().fixed_delta_time;
  Rigidbody2D* body = hasRb ? rb.get() : nullptr;
  if constexpr (K == DriverKind::Turning) {
    if (body) {
      // Three drivers leave the scale at 1.003, which reads back as 3, so a base speed of 90
      // becomes 270. Each driver works out the whole combined step.
      speed = baseSpeed * (body->gravity_scale() - 1) * 1000;
      body->move_rotation(body->rotation() + speed * dt);
    } else {
      // Without a dynamic body there is no shared count; each driver adds its own step to the
      // transform.
      target->transform().set_rotation(target->transform().rotation() + speed * dt);
    }
  } else if constexpr (K == DriverKind::Pushing) {
    const Vec2 d = this->transform().up();
    if (body) {
      speed = baseSpeed * (body->gravity_scale() - 1) * 1000;
      body->move_position(body->position() + d * (dt * speed * kPushFactor));
    } else {
      target->transform().translate(Vec3{d * (speed * dt), 0});
    }
  } else {
    if (body)
      body->move_position(posStatic.xy());
    else
      target->transform().set_position(posStatic);
  }
}

template <class D, DriverKind K>
void TileDriver<D, K>::disconnect() {
  this->set_enabled(false);
  connectBody = nullptr;
  if (cl) cl->set_enabled(true);
  // Setting 1 clears the marks of every driver on that body at once, and must come before rb is
  // dropped.
  if constexpr (K != DriverKind::Holding)
    if (rb) rb->set_gravity_scale(1);
  rb = nullptr;
  set_depth();
  show(true);
  hasRb = false;
}

// The member bodies are visible only in this source file, so each combination in use has to be
// instantiated here to link.
template class TileDriver<avanceFunc, DriverKind::Pushing>;
template class TileDriver<rotateFunc, DriverKind::Turning>;
template class TileDriver<stopFunc, DriverKind::Holding>;

}  // namespace hf
