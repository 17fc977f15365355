// The lollipop: held in one hand and steered by the aim. Its one ability is a dash: the owner
// dives behind the lollipop along the aim. A dash that strikes a fighter grabs it and carries
// it along for 60 steps; one that strikes a weapon turns into a recoil that ends, 40 steps
// later, in a blast shot along the owner's aim of that moment.
#pragma once

#include <array>

#include "fighter/char_hp.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/kit_controller.h"

namespace hf {

class LollipopCont : public BehaviourOf<LollipopCont, KitController> {
 public:
  static constexpr Color kUsedCandy{0.5f, 0.5f, 0.5f, 1}, kUsedStripe{0.2f, 0.2f, 0.2f, 1};

  LollipopCont();
  // Both parts show the cooldown, each in its own grey.
  void activePower(int numAbility, int NumTeam) override;
  // The lollipop hangs on hand 2 unless it was given hand 1 (body slot 0).
  bool on_second_hand() const { return PartEquipped != 0; }

 protected:
  // The candy (sp[0]) in the ability colour, the stripe (sp[1]) white.
  void show_ready() override;
};

class LollipopGrab : public BehaviourOf<LollipopGrab, KitAbility> {
 public:
  static constexpr float kDashVolume = 0.4f;
  static constexpr float kOwnerLaunch = 2;      // x PowerHit added to every body's velocity
  static constexpr float kDashForce = 500;      // newtons, x PowerHit
  static constexpr int kStun = 1000;            // the owner's own moves wait while it decays
  static constexpr float kDashEndSlowDown = 5;  // velocities divided by it
  static constexpr float kTurn = 180;           // degrees: the owner dives behind the lollipop
  static constexpr int kAttackSteps = 90, kLiftUntil = 80, kCarryUntil = 30;
  static constexpr float kSwing = 50;           // newtons along the holder's own x
  static constexpr float kLiftBack = 5, kLiftUp = 15;  // metres per second
  static constexpr float kCarrySpeedSquared = 400;     // (m/s)^2
  static constexpr float kCarryFactor = 1.5f;
  static constexpr float kGrabDamage = 0.022f, kGrabRedu = 0.85f;
  static constexpr int kRecoilSteps = 40;
  static constexpr float kRecoilKick = 50, kRecoilPush = 10;  // x PowerHit, against it
  static constexpr float kBlastImpulse = 250;  // newton-seconds, x the owner's aim

  Ref<LollipopCont> Lollip;
  Ref<Rigidbody2D> rbLollip;
  ClipRef dashAbility = nullptr, prepShot = nullptr, Shot = nullptr;
  bool Dash = false, Attack = false, recul = false, grab = false;
  int PowerAb = 0;     // steps since the dash began
  int TimeDash = 5;    // steps of dash force
  int TimeEndDash = 40;  // the step the dash ends
  int RotateTime = 0;  // steps left of the attack, or the recoil's marker
  float DashReculBras = 0;  // steps left of the recoil
  float TotalTime = 0;
  Ref<CharHP> CharData, grabStick;
  std::array<Ref<Rigidbody2D>, 2> parts;  // the owner's rb2 and AvanceCorps
  Ref<Rigidbody2D> bras, main;
  Ref<GameObject> effectPunch, effectShot;
  Ref<Rigidbody2D> blast;
  Ref<CollisionWeapon> weapData;  // the lollipop's contact component
  float baseDam = 0;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;

 private:
  void make_effects();
  void dash_step();
  void attack_step();
  void recoil_step();
  void start_recoil();
  void start_grab(GameObject& struck);
  // The owner's head and the two bodies of `parts` turned to face away from the lollipop.
  void turn_owner_behind();
  // Velocity of every body of the owner times `factor`, plus `add`.
  void owner_velocity(float factor, Vec2 add);
  // The carry's damage and damage reduction back to what they were, if they are in force.
  void restore_carry();
  bool carrying_ = false;
  float savedRedu_ = 1;
  bool rotationHeld_ = false;
  unsigned savedConstraints_ = 0;
};

}  // namespace hf
