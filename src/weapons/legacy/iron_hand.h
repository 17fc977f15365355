// The first-generation iron hand: a flame that puffs every 15 steps, a jet that flies the
// fighter, or a laser, drawn at random after each use.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "weapons/legacy/ult_launcher.h"

namespace hf {

class IronHand : public Behaviour<IronHand>, public UltLauncher {
 public:
  static constexpr int kReload = 140, kFlightReload = 100;
  static constexpr int kFlame = 0, kFlight = 1, kLaser = 2;
  static constexpr int kPuffEvery = 15, kFlameEnd = 30, kFlameUnfreeze = 125, kFlightEnd = 20;
  static constexpr float kPuff = 40;        // the puff's impulse along its own y
  static constexpr float kLift = -405;      // flight force per unit of the aim's y
  static constexpr float kLaserSpeed = 140;
  static constexpr float kTurn = -90;

  Ref<GameObject> Flamme, FlammeEffect, Propulsion, Laser;
  Ref<SpriteRenderer> Indic;
  Ref<Rigidbody2D> Corps;
  bool flametrow = false;
  bool Flight = false;
  std::shared_ptr<AudioClip> PowerAbilityFire, PowerAbilityFly, PowerAbilityLaser;

  void start() override;
  void fixed_update() override;

 private:
  void power();
  void running();
};

}  // namespace hf
