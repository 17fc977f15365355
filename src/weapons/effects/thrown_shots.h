// Shots that abilities throw or drop: a ball that vanishes a few steps after its first
// contact with a coloured burst, a banana peel that spins the fighter who steps on it, and a
// plasma blob that sticks by a hinge to the body part it hits and explodes at its time-out.
#pragma once

#include "arena/destroy_in_time.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "weapons/framework/data_assets.h"

namespace hf {

class CharHP;

class ball : public Behaviour<ball> {
 public:
  static constexpr int kAfterContact = 5, kAfterWeapon = 4, kInstant = 2;  // countdown starts

  Ref<ParticleSystem> shootExplosion;
  int32_t TimeDestroy = 0;
  bool IsViolet = false;
  bool InstantDestroy = false;
  Color col{1, 0, 0, 1};
  bool xTimeShot = false;
  float sizeChild = 2;

  void awake() override;
  void on_enable() override { TimeDestroy = 0; }
  void on_collision_enter(const Collision2D& c) override;
  void fixed_update() override;
};

class banana : public Behaviour<banana> {
 public:
  static constexpr int kLingerSteps = 50;  // steps after the last stepping-on
  static constexpr float kRecoil = 300;    // newtons away from a weapon

  bool Etat = false;
  Ref<AudioSource> source;
  ClipRef PowerAbility = nullptr;
  Ref<CharHP> unit;
  Ref<Rigidbody2D> rb;
  float timeStun = 1;  // seconds
  float timeDisapear = 0;

  void start() override;
  void on_enable() override;
  void on_collision_enter(const Collision2D& c) override;
  void fixed_update() override;

 private:
  bool started_ = false;
};

class plasma : public Behaviour<plasma> {
 public:
  static constexpr float kStuckDrag = 0.1f;
  static constexpr float kEndVolume = 0.3f;

  bool Connect = false;
  Ref<HingeJoint2D> Joint;
  Ref<GameObject> explosion;
  Ref<AudioSource> source;
  ClipRef SoundEnd = nullptr;
  Ref<Rigidbody2D> rb;
  Ref<DestroyInTime> dit;

  void awake() override;
  void start() override;
  void on_collision_enter(const Collision2D& c) override;
  void on_disable() override;
};

}  // namespace hf
