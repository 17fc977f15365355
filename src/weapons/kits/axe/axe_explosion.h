// The axe's leap and slam: for 19 steps the fighter is thrown up, drifting with the stick,
// then from step 21 driven down with the axe. The axe meets the ground meanwhile, and the
// first touch of its head on the ground or a fighter after step 35 sets off one explosion.
#pragma once

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/kits/axe/axe_cont.h"

namespace hf {

class AxeExplosion : public BehaviourOf<AxeExplosion, KitAbility> {
 public:
  static constexpr Vec3 kExplosionOffset{0, 0.305f, 0};  // metres, in the axe body's frame
  static constexpr int kLeapLast = 19;    // steps 1 to 19 lift
  static constexpr int kSlamFirst = 21;   // steps 21 to 59 slam
  static constexpr int kSlamLast = 59;
  static constexpr int kArmedAfter = 35;  // the head sets off nothing before step 36
  static constexpr float kDrift = 150, kLift = 1000, kDrive = -300, kAxeDrive = -500;  // x the step length

  Ref<AxeCont> Axe;
  float TotalTime = 0;
  ClipRef explosion = nullptr;
  Ref<GameObject> ExplosionAxe;
  bool Impact = false;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;

  // Sets the explosion off at the axe head (world pose) when the touch counts.
  void head_touched(Collider2D& c, Vec2 head_position, float head_rotation);

 private:
  void end();
};

// On the object of the axe head's trigger collider; the head is that trigger's centre.
class AxeCol : public Behaviour<AxeCol> {
 public:
  Ref<AxeExplosion> axeAbility;
  void on_trigger_enter(Collider2D& c) override;
};

}  // namespace hf
