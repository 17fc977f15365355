// The flail: a spiked ball on a chain held in one hand. The ball swings under the aim, brakes
// when it strikes another weapon and drags its owner after it when it flies too far; a release
// hurls it along the aim for 5 steps, then it explodes and hangs fixed until the 50th step.
#pragma once

#include <vector>

#include "platform/render/line_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/kit_controller.h"

namespace hf {

class FlailCont : public BehaviourOf<FlailCont, KitController> {
 public:
  static constexpr Color kUsedTint{0.2f, 0.2f, 0.2f, 1};
  static constexpr float kImpactForce = 1030;   // newtons
  static constexpr float kImpactRadius = 1.26f;  // metres
  static constexpr float kReachSquared = 60;    // square metres: beyond it the ball drags its owner
  static constexpr float kDrag = 70;            // newtons per metre of the gap
  static constexpr float kClashBrake = 1.3f;    // the ball's velocity is divided by it on a clash
  static constexpr float kStepBrake = 1.4f;     // and by this on each of the next steps
  static constexpr int kBrakeSteps = 3;

  Ref<DistanceJoint2D> dj;                 // the chain, from the ball to the hand
  std::vector<Ref<GameObject>> Pic;        // the spikes' objects
  Ref<LineRenderer> filDuYoyo;             // the drawn chain
  float distyoyo = 0;                      // squared distance, forward body to ball
  int stopCounter = 0;                     // braking steps left

  FlailCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void fixed_update() override;
  void late_update() override;
  void on_collision_enter(const Collision2D& c) override;
};

class FlailExplosion : public BehaviourOf<FlailExplosion, KitAbility> {
 public:
  static constexpr int kPushSteps = 5;   // the ball is hurled, then explodes, 5 steps in
  static constexpr int kHangSteps = 50;  // it hangs fixed until 50 steps in

  Ref<FlailCont> flail;
  Ref<Rigidbody2D> rb;  // the ball
  int timeToActive = 0, timeToStop = 0;  // values of `time` at the explosion and the thaw
  float SpeedBeforeExplose = 0;  // newtons per unit of aim
  ClipRef explose = nullptr;
  Ref<GameObject> explose1, explose2;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;

 private:
  unsigned frozenFrom_ = 0;  // the ball's constraints before the explosion froze it
};

}  // namespace hf
