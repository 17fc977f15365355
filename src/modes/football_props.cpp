#include "modes/football_props.h"

#include <algorithm>

#include "platform/engine/engine.h"

namespace hf {

float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt) {
  smooth_time = std::max(0.0001f, smooth_time);
  const float omega = 2 / smooth_time;
  const float x = omega * dt;
  const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // No overshoot past the target.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

Vec3 smooth_damp(Vec3 current, Vec3 target, Vec3& velocity, float smooth_time, float dt) {
  return {smooth_damp(current.x, target.x, velocity.x, smooth_time, dt),
          smooth_damp(current.y, target.y, velocity.y, smooth_time, dt),
          smooth_damp(current.z, target.z, velocity.z, smooth_time, dt)};
}

void BarrierFoot::fixed_update() {
  Rigidbody2D* body = rb.get();
  if (!body) return;
  const float h = body->transform().local_position().y;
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
