// Knock-back parts: a weapon part that bursts a point effector where it strikes a body part
// and recoils from another weapon, and the small parts of explosion templates.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace hf {

class Rigidbody2D;

class KnockBackWeapon : public Behaviour<KnockBackWeapon> {
 public:
  static constexpr float kRecoilOwn = 30;     // impulse on the weapon part, newton-seconds
  static constexpr float kRecoilHolder = 100;  // impulse on the holder's torso

  Ref<GameObject> explosion;  // carries the point effector of the burst
  float KnockForce = 1000;    // newtons
  Ref<GameObject> bras;       // the holder's arm
  Ref<Rigidbody2D> corps;     // the holder's torso

  void on_collision_enter(const Collision2D& c) override;
  // Fires the burst at `point` with `force`.
  void burst(Vec2 point, float force);
};

// Switches its knock-back object on whenever it is switched on.
class explsionActiveKnockBack : public Behaviour<explsionActiveKnockBack> {
 public:
  Ref<GameObject> KnockBack;
  void on_enable() override;
};

// Grows its object by `Inc` per physics step from `tailleFixe` (the scale shown lags a step).
class explosionHitBox : public Behaviour<explosionHitBox> {
 public:
  float tailleFixe = 1;
  float taille = 1;
  float Inc = 0;

  void start() override;
  void on_enable() override;
  void on_disable() override;
  void fixed_update() override;

 private:
  void reset();
  void show();
};

// Switches its object off `TimeDestroy` seconds after each contact.
class DestroyOnHit : public Behaviour<DestroyOnHit> {
 public:
  float TimeDestroy = 0.1f;
  void on_collision_enter(const Collision2D& c) override;
  void desactivate();
};

}  // namespace hf
