// The shield: held in one hand, with three abilities, one loaded at random when the kit starts
// and after every cooldown and shown by the shield's tint. ShieldGrow enlarges the shield,
// locks the turning of the shield, the hand, the arm and the forward body, and pushes the
// shield forward for its first 49 steps; ShieldLaunch throws it, free for 49 steps, then pulls
// it back to the hand; the third is a charge behind the shield.
#pragma once

#include <utility>
#include <vector>

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/kit_controller.h"
#include "weapons/framework/teleportable.h"

namespace hf {

class ShieldCont : public BehaviourOf<ShieldCont, KitController> {
 public:
  static constexpr int kAbilities = 3;

  ShieldCont();
};

// Steps from the start of ShieldGrow's push and ShieldLaunch's free flight to their ends.
inline constexpr int kShieldFreeSteps = 50;

class ShieldGrow : public BehaviourOf<ShieldGrow, KitAbility> {
 public:
  static constexpr float kGrownDrag = 10000;

  Ref<ShieldCont> shield;
  Ref<Rigidbody2D> rbshield;
  Ref<Rigidbody2D> Bras;  // the owner's arm on the shield's side, taken at each activation
  int TotalTime = 0;
  ClipRef grow = nullptr;
  float speedDash = 0;    // metres per second of aim, moved each step
  float ExpandRatio = 1;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;

 private:
  // What the growth changed, saved when it started and put back at its end.
  bool grown_ = false;
  Vec3 scale_{1, 1, 1};
  float drag_ = 0;
  std::vector<std::pair<Ref<Rigidbody2D>, unsigned>> constraints_;
  void shrink();
};

class ShieldLaunch : public BehaviourOf<ShieldLaunch, KitAbility> {
 public:
  static constexpr float kPull = 20;        // newtons per metre from the hand
  static constexpr float kCatchSquared = 15;  // squared metres from the hand
  static constexpr float kCaughtMass = 0.1f;  // kilograms, after any throw

  Ref<ShieldCont> shield;
  Ref<Rigidbody2D> rbshield;
  int TotalTime = 0;
  ClipRef Launch = nullptr;
  Ref<teleportable> telep;
  float speedLaunch = 0;  // newton-seconds per unit of aim
  float newMass = 0;      // kilograms in flight
  float distance = 0;     // squared metres from the hand, renewed while pulling

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;

 private:
  void catch_shield();
};

}  // namespace hf
