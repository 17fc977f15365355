/*
 * Moves two field props from the physics step, each steered by one flag: up picks the barrier's
 * direction, arrive picks whether the panel heads for its place or for the point above it.
 */
#include "modes/football_props.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace hf {

void BarrierFoot::fixed_update() {
  Rigidbody2D* body = rb.get();
  if (!body) return;
  const float h = body->transform().local_position().y;
  // Between the two limits up keeps its value, so the barrier carries on until it has passed one.
  if (h > kTop) up = false;
  if (h < kBottom) up = true;
  const Vec2 step = dir * (game_time().fixed_delta_time * speed);
  body->move_position(body->position() + (up ? step : -step));
}

void screenAppearFoot::on_enable() {
  transform().set_local_position(appPoint + Vec3{0, kRise, 0});
  arrive = true;
}

void screenAppearFoot::fixed_update() {
  const float dt = game_time().fixed_delta_time;
  const Vec3 here = transform().local_position();
  if (arrive) {
    transform().set_local_position(smooth_damp(here, appPoint, velocity, speed, dt));
    if (std::abs(transform().local_position().y - appPoint.y) < kArrived) arrive = false;
  } else {
    transform().set_local_position(smooth_damp(here, appPoint + Vec3{0, kRise, 0}, velocity, speed, dt));
  }
}

}  // namespace hf
