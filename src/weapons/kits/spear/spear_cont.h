// The spear: held in one hand and pushed by the aim. Its one ability is a thrust: for the
// first 70 steps the anchor of the hinge that holds it slides along the shaft, out and back
// again, so the spear shoots out of the hand and comes back, while the aim pushes it on. The
// thrust comes weak right after the cooldown (short reach, an extra push) and strong once the
// player has waited 150 steps more (long reach, faster).
#pragma once

#include "platform/render/sprite_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/kit_controller.h"

namespace hf {

class SpearAttack;

class SpearCont : public BehaviourOf<SpearCont, KitController> {
 public:
  static constexpr Color kUsedTint{0.6f, 0.6f, 0.6f, 1};
  static constexpr int kStrongWait = 150;  // physics steps after the cooldown until the strong thrust

  Ref<GameObject> rbManche;  // the handle, a part of the spear body: it takes the weapon's layer
  bool weakAttack = true;    // the next thrust is the weak one
  Ref<SpearAttack> SpearAtt;

  SpearCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void start() override;
  void fixed_update() override;
  void activePower(int numAbility, int NumTeam) override;
};

class SpearAttack : public BehaviourOf<SpearAttack, KitAbility> {
 public:
  static constexpr float kHardPush = 20;      // x speedDash x the step length, for the first 4 steps
  static constexpr float kOutPush = 5;        // x speedDash x the step length, on every out-swing step
  static constexpr float kWeakPush = 5;       // the weak thrust's further push, same units
  static constexpr int kLockStep = 5;         // steps in: the spear and the arm stop turning
  static constexpr int kSlowStep = 7;         // steps in: the weak thrust halves its owner's speed
  static constexpr int kSwingSteps = 70;      // steps of swinging, then everything is reset
  static constexpr float kFirstTravel = 0.08f;  // anchor travel per step before the first thrust
  static constexpr float kWeakTravel = 0.4f, kStrongTravel = 0.8f;  // per step out (back: / 1.5)
  static constexpr float kWeakReach = 3.8f, kStrongReach = 9.89f;   // anchor y that turns it back
  static constexpr float kBackStop = -0.32f;  // anchor y that sends it out again

  Ref<SpearCont> spear;
  Ref<Rigidbody2D> rbSpear;
  float TotalTime = 0;
  ClipRef attack = nullptr;
  float speedDash = 0;  // newtons per unit of aim
  Ref<Rigidbody2D> bras;  // the owner's arm that holds the spear
  bool avant = false;         // going out, its sound played
  bool AvantArriere = false;  // coming back
  bool AbilityMelee = false;  // the strong thrust
  float NewAnchorSpeed = kFirstTravel, NewAnchorSpeedReturn = kFirstTravel;
  Vec2 DefaultHinge{};

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;

 private:
  HingeJoint2D* hinge() const;
  void set_anchor_y(float y);
  void push(float factor);
  void stop_owner();
  void lock(unsigned constraints);
};

}  // namespace hf
