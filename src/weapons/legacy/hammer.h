// The first-generation hammer: its head is pulled toward the aim the harder the farther it is
// from it; a full charge line lets a released aim throw the fighter along the hit and spin the
// head, and a fighter struck during the hit is pulled along with the hammer.
#pragma once

#include "weapons/legacy/charge_line.h"

namespace hf {

class CharHP;
class PlayerDirection;

class Hammer : public Behaviour<Hammer>, public ChargeLine {
 public:
  static constexpr float kStep = 0.35f;     // charge per build-up call
  static constexpr float kDrain = 0.07f;    // charge a dash step spends
  static constexpr int kEffect = 60;        // steps a hit pulls what it strikes
  static constexpr float kLunge = 100;      // body impulse per unit of Powerhit
  static constexpr float kFallBrake = -5;   // impulse per m/s of fall before a lunge in the air
  static constexpr float kFallHold = -20;   // force per m/s of fall during the dash on the ground
  static constexpr float kAngleForce = 20;  // aiming force per degree off the aim
  static constexpr Vec2 kHandleRest{2.13f, 1}, kHandleHit{6.08f, 1};

  Color Base;
  int chargeSorting = 0;  // where the charge line is drawn
  Ref<Rigidbody2D> corps, corps_sec;
  Ref<Rigidbody2D> manche, bras, main;
  Ref<BoxCollider2D> handleBox;
  Ref<PlayerDirection> playDir;
  int effectDur = 0;
  bool frappe = false;
  bool type = false;  // set: the struck body was the fighter's own; clear: its weapon
  Ref<CharHP> corpAutre;
  Vec2 veloce{};
  float compense = 0;

  void start() override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;
  void recupstate() { recharge(kStep); }

  // The angle in degrees between `a` and `b`; 0 when either is (almost) zero.
  static float angle_between(Vec2 a, Vec2 b);

 private:
  void dash_step();
  void power_hit();
  void pull();
  void freeze_torso(bool on);
};

}  // namespace hf
