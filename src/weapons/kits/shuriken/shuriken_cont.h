// The shuriken: held in one hand, its releases run in a cycle of four: three throws, then a
// fire dash in which the fighter turns invisible, untouchable and is pushed along the aim
// while fire burns at the weapon. Two indicators show which of the two comes next; the star
// in the hand is gone from the third throw until the dash has cooled down.
#pragma once

#include <array>
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "weapons/framework/aim_dash.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_controller.h"

namespace hf {

class ShurikenCont : public BehaviourOf<ShurikenCont, KitController> {
 public:
  static constexpr int kThrows = 3;  // AbilityActive at this count: the dash comes next
  static constexpr float kDashManiment = 2000, kAfterDashManiment = 400;  // newtons per unit, x the step

  Ref<SpriteRenderer> spBase;            // the star in the hand
  std::array<Ref<GameObject>, 2> indic;  // shown while a throw (0) or the dash (1) comes next
  int NumAbility = 0;                    // the indicator shown at start-up
  Ref<ABILITY_CLASS> Launch;             // the throw
  Ref<ABILITY_CLASS> FireDash;

  ShurikenCont();
  void start() override;
  void fixed_update() override;
  // Decides by the cycle, whatever the arguments: the throw (entry 0) or, after three, the
  // dash (entry 1).
  void activePower(int numAbility, int NumTeam) override;

 private:
  void show_next();
};

class ShurikenFireDash : public BehaviourOf<ShurikenFireDash, AimDash> {
 public:
  static constexpr int kHiddenLayer = 20;

  Ref<ShurikenCont> shuriken;
  Ref<Collider2D> cc;  // the star's collider in the hand, off during the dash
  Ref<GameObject> PlayerParent;
  std::vector<Ref<SpriteRenderer>> sp;  // every sprite under the fighter, gathered on first use
  std::vector<Ref<Rigidbody2D>> rbStick;  // every body under the fighter

 protected:
  void first_use() override;
  void begin_dash() override;
  void end_dash() override;

 private:
  // What the dash changed, saved when it started and put back at its end.
  std::vector<std::pair<Ref<SpriteRenderer>, float>> alphas_;
  std::vector<std::pair<Ref<GameObject>, int>> layers_;
  bool hidden_ = false;
};

}  // namespace hf
