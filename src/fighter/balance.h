// The balance scripts that keep a ragdoll fighter upright: the torso scripts turn the torso
// back toward upright, the leg scripts swing the legs in turn and set the foot hinges, and the
// foot scripts lift the body while a foot touches the ground.
#pragma once

#include "platform/engine/component.h"
#include "platform/physics/physics.h"

namespace hf {

class PlayerDirection;

class Equilibre : public Behaviour<Equilibre> {
 public:
  Ref<Rigidbody2D> rb2D;
  float revSpeed = 50;  // degrees per second, recomputed every step
  float stun = 0;       // knock-down amount; at 1 or more the body is left limp
  float rot = 0;        // z of the rotation quaternion read last step
  Vec2 jump{};

  void start() override;
  void fixed_update() override;
};

class Jambe : public Behaviour<Jambe> {
 public:
  Ref<GameObject> jambe2;
  Ref<Rigidbody2D> rb;
  Ref<Jambe> cqj;
  float anglejambe = 0;  // degrees
  float direction = 0;   // swing sign
  int state = 1;         // 1 or 2; anything else leaves the leg inert
  int time = 0;          // physics steps since the last reversal
  Ref<PlayerDirection> BrasMove;
  float revSpeed = 400;  // degrees per second
  Ref<GameObject> pied;
  Vec2 WeaponMoove{};

  void start() override;
  void fixed_update() override;

 private:
  HingeJoint2D* own_hinge() const;
  HingeJoint2D* foot_hinge() const;
};

class Pied : public Behaviour<Pied> {
 public:
  Ref<Rigidbody2D> rg;      // the body the foot contact lifts
  Ref<Rigidbody2D> rgPied;  // the foot's own body
  Vec2 jump{};              // lift velocity, metres per second
  bool haut = false;
  float puissanceJump = 0;
  bool IsPlayer = true;
  Ref<PlayerDirection> DirectionJoueur;
  int TimeControll = 0;  // physics steps since the lift started

  void start() override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;
  void on_collision_exit(const Collision2D& c) override;
};

}  // namespace hf
