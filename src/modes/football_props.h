// The football field's moving parts: the barriers that ride up and down in front of the goals,
// and the score panel that drops in after each goal and rises out again.
#pragma once

#include "platform/engine/component.h"
#include "platform/physics/physics.h"

namespace hf {

class BarrierFoot : public Behaviour<BarrierFoot> {
 public:
  static constexpr float kTop = 12.5221f;  // local height above which it turns down, metres
  static constexpr float kBottom = 4.69f;  // and below which it turns up

  Ref<Rigidbody2D> rb;
  Vec2 dir{0, 1};
  bool up = true;
  float speed = 3;  // metres per second along dir

  void fixed_update() override;
};

class screenAppearFoot : public Behaviour<screenAppearFoot> {
 public:
  static constexpr float kRise = 20;         // metres above its place that it drops from
  static constexpr float kArrived = 0.01f;   // metres from its place that count as there

  Vec3 appPoint{};  // local rest position
  Vec3 velocity{};  // smoothing state
  float speed = 0.25f;  // smoothing time, seconds
  bool arrive = false;

  void on_enable() override;
  void fixed_update() override;
};

}  // namespace hf
