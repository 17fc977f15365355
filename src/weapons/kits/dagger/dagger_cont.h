// The dagger: held in one hand, it drives its owner's forward body along its own motion, and
// each release throws the whole fighter along the last aim. Dashes come in pairs, the first at
// 35 m/s and the second at 60 m/s, after which the kit rests 200 steps.
#pragma once

#include <vector>

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/kit_controller.h"

namespace hf {

class DaggerCont : public BehaviourOf<DaggerCont, KitController> {
 public:
  static constexpr Color kUsedTint{0.8f, 0.8f, 0.8f, 1};
  static constexpr float kImpactForce = 1006;  // newtons
  static constexpr float kImpactRadius = 1.2f;  // metres

  std::vector<Ref<Rigidbody2D>> rigid;  // every body of the owner's fighter, gathered at set-up
  int numberOfUlt = 0;                  // the dash of the pair that comes next: 0 first, 1 second

  DaggerCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void fixed_update() override;

 protected:
  // The ready colour is the one of the dash that comes next.
  void show_ready() override;
};

class DaggerDash : public BehaviourOf<DaggerDash, KitAbility> {
 public:
  static constexpr int kThrowStep = 19;   // time left when the fighter is thrown
  static constexpr int kFirstHalf = 10;   // time left at the first halving; pushed down to it
  static constexpr int kSecondHalf = 5;   // time left at the second halving; the pair counts on
  static constexpr float kFirstSpeed = 35, kSecondSpeed = 60;  // metres per second
  static constexpr int kPairRest = 200;   // steps of rest after the second dash
  static constexpr float kPush = 5;       // the dagger's push, x maniment

  Ref<DaggerCont> dagger;
  ClipRef dash = nullptr;
  Ref<GameObject> Flow;  // the trail, made on first use
  Ref<SpriteRenderer> sp;
  float maniment = 0;  // newtons per unit of aim

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
};

}  // namespace hf
