// Small parts of weapon and effect templates: a projectile that moves to the wall-colliding
// layers when the rules make bullets hit walls, an arrow that sticks in what it hits, an object
// that grows step by step, and an object that returns to its first pose when switched off.
#pragma once

#include "platform/physics/physics.h"

namespace hf {

class AdaptCollision : public Behaviour<AdaptCollision> {
 public:
  // 0.02 s after creation, so that the spawning ability has bound the object to its team.
  static constexpr float kDelay = 0.02f;
  void awake() override;
  void setLay();
};

class arrow : public Behaviour<arrow> {
 public:
  Ref<Rigidbody2D> rb;
  Ref<Collider2D> cl;
  float angleRot = 0;        // degrees subtracted from the flight angle for the sprite
  bool HasTouch = false;
  int TimeDestroy = 0;       // removal countdown, physics steps
  bool DestroyOnHit = false;
  Ref<GameObject> shootExplosion;
  Vec3 scale{1, 1, 1};
  Ref<HingeJoint2D> joint;   // pins the arrow to a struck body part; off on the template
  Ref<Rigidbody2D> collR;
  bool TouchBody = false;

  void start() override;
  void on_enable() override;
  void on_disable() override;
  void on_collision_enter(const Collision2D& c) override;
  void fixed_update() override;
};

// Grows by one unit of scale per physics step while active, after timeToReset - 1 steps.
class explosion : public Behaviour<explosion> {
 public:
  int timeToReset = 1;
  float taille = 0;  // current scale; never reset
  void fixed_update() override;
};

class InstantI : public Behaviour<InstantI> {
 public:
  Vec3 InitPose{};
  float InitRot = 0;
  bool FirstApp = false;
  bool weapon = false;
  void start() override;
  void on_disable() override;
};

}  // namespace hf
