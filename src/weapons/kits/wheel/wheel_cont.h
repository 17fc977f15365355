// The wheels: a pair of motor wheels worn on the feet. Rolling, the fighter stands on them with
// its own balance and the motors turn with the aim, corrected for the slope of the ground. Each
// release toggles riding: the second wheel goes to the first hand, the balance is switched off
// and the body is posed along the aim as a rider, then welded. With the turbo charge ready, a
// release also starts a turbo for the ability's duration; the charge comes back 5 s later.
#pragma once

#include <array>
#include <vector>

#include "fighter/balance.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace hf {

class wheelAbility;

struct WheelMotor {
  float speed = 0;     // degrees per second
  float torque = 0;    // newton-metres
};

class wheelCont : public BehaviourOf<wheelCont, WeaponController> {
 public:
  static constexpr float kImpactForce = 1050;  // newtons
  static constexpr float kImpactRadius = 1.5f;  // metres
  static constexpr float kMotor = 1500;        // degrees per second per unit of aim
  static constexpr float kRiderStun = 50;      // the rider's stunBras, every riding step
  static constexpr float kRiderPull = 100;     // newtons per unit of aim: arm forward, foot back
  static constexpr float kHandTurn = 130, kFootTurn = 40, kLegTurn = 60;  // degrees off the body
  static constexpr float kSizeDelay = 0.1f;    // seconds after InitWeapon
  static constexpr float kShieldBack = 5;      // seconds until the turbo charge is ready again

  std::array<Ref<HingeJoint2D>, 2> hj;
  std::array<Ref<Rigidbody2D>, 2> rbBoots;
  std::array<Ref<Pied>, 2> bootPied;
  std::array<WheelMotor, 2> wheelMotors{};
  Vec2 solDir{};  // the ground direction of the last ground check
  bool shield = true;
  std::array<Ref<SpriteRenderer>, 2> spShield;
  bool mode = false;  // riding
  bool dirX = true;   // the rider faces right
  Ref<wheelAbility> DashAttack;

  wheelCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void start() override;
  void fixed_update() override;
  void activePower(int numAbility, int NumTeam) override;
  void setAttack(bool state);
  void ShieldReady();
  void ShieldRemove();
  void size();

 private:
  void run_motors();
  void pose_rider();
};

class wheelAbility : public BehaviourOf<wheelAbility, KitAbility> {
 public:
  static constexpr int kTurboSteps = 40;       // turboMoto / turboRollers when a turbo starts
  static constexpr float kRidingTurbo = 100;   // newtons per unit of aim, on the body and both wheels
  static constexpr float kRollingTurbo = 400;  // on both wheels
  static constexpr float kWeldDelay = 0.06f;   // seconds after a mount
  static constexpr float kFirstCheck = 1, kCheckPeriod = 0.5f;  // seconds
  static constexpr float kRayLength = 5;       // metres along rb2's right axis

  Ref<wheelCont> Wheel;
  float TotalTime = 0;
  ClipRef dash = nullptr;
  float riderAngle = 0;  // degrees
  float rotAdjust = 0;   // degrees added to the pose
  std::vector<Ref<FixedJoint2D>> fj;  // the welds of every ride so far
  bool directX = true;
  Ref<GameObject> champ1, champ2;
  int turboMoto = 0, turboRollers = 0;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
  void setRiderPose(Vec2 a);
  void paralyse();
  void unParalyse();
  void setJoint();
  void checkGround();
  static Vec2 traceRay(Vec2 source, Vec2 dir);

 private:
  void mount();
  void dismount();
  void body_lock(bool on);
  std::vector<Rigidbody2D*> rider_bodies() const;
  JointLimits bodyLimits_{};  // the body hinge's limits before a ride locked them
  bool bodyLimited_ = false, bodyLocked_ = false;
};

// On each wheel: lava ground switches its collider off for a moment.
class wheelCol : public Behaviour<wheelCol> {
 public:
  Ref<Collider2D> cc;
  void on_collision_enter(const Collision2D& c) override;
  void reactiveCC();
};

}  // namespace hf
