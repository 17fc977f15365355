// Block behaviours of level tiles: connected blocks that weld to touching connected blocks in
// the first steps of play, wheels that hinge to them, the breakable block freed by a hard hit,
// the shrinking block that melts after its first touch, and the blinking block. Counts are in
// physics steps.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

class ConnectedBlock : public Behaviour<ConnectedBlock> {
 public:
  static constexpr int kWeldSteps = 15;  // steps of play in which touching blocks weld

  Ref<Rigidbody2D> rb;
  int time = kWeldSteps;
  std::vector<Ref<FixedJoint2D>> Fjoint;  // the joints this block made

  void on_collision_enter(const Collision2D& c) override;
  void fixed_update() override;
  // Destroys the joints this block made.
  void clear_joints();
};

class wheelConnect : public Behaviour<wheelConnect> {
 public:
  Ref<Rigidbody2D> rb;
  int time = ConnectedBlock::kWeldSteps;
  Ref<HingeJoint2D> hj;  // the axle

  void on_collision_enter(const Collision2D& c) override;
  void fixed_update() override;
};

class breakBlock : public Behaviour<breakBlock> {
 public:
  // Squared relative speed of a contact that frees the block (about 29.2 m/s).
  static constexpr float kBreakSpeedSquared = 850;
  Ref<Rigidbody2D> rb;

  void on_collision_enter(const Collision2D& c) override;
};

class small : public Behaviour<small> {
 public:
  static constexpr float kShrinkDivisor = 25;  // 1/25 of scale x per step

  Ref<small> sm;  // the shrink that must be on, normally this one
  Ref<BoxCollider2D> bx;
  Ref<SpriteRenderer> sp;
  bool touch = false;
  float rap = 1;
  float xpos = 0, ypos = 0;

  void on_collision_enter(const Collision2D& c) override;
  void fixed_update() override;
};

class blinkBlock : public Behaviour<blinkBlock> {
 public:
  static constexpr int kPeriod = 150;  // steps between toggles

  Ref<SpriteRenderer> sp;
  Ref<BoxCollider2D> bc;
  int count = 0;

  void fixed_update() override;
};

}  // namespace hf
