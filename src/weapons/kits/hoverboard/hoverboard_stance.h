// The hoverboard's stance switch, started at every release: it toggles the stance at once and
// then carries the change out over as many steps as it takes. Mounting pulls the free board
// to the rider and turns the legs to the body; once they line up it hinges the board to both
// feet. Dismounting throws the board free (launched along the aim after a fast spin) and pulls
// it back to the first hand, where it is caught.
#pragma once

#include <array>

#include "platform/physics/physics.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/teleportable.h"

namespace hf {

class overBoardCont;

class overBoardStance : public BehaviourOf<overBoardStance, KitAbility> {
 public:
  static constexpr float kSpin = 400;           // degrees per second of both rb2 and the head: a spin launch
  static constexpr float kLaunch = 50;          // impulse per unit of aim of a spin launch
  static constexpr float kThrow = 10;           // impulse per metre to the hand of an ordinary throw
  static constexpr float kReturnPull = -50;     // newtons, toward the hand
  static constexpr float kMountPull = -25;      // newtons, toward the mount point
  static constexpr float kMountReach = 5;       // the mount point: rb2 + 5 x (AvanceCorps - rb2)
  static constexpr float kCatchSquared = 7, kLaunchCatchSquared = 10;  // square metres
  static constexpr int kLaunchCatchSteps = 21;  // a spin launch is caught only from this step on
  static constexpr float kSpeedCapSquared = 900;  // (m/s)^2; beyond it the velocity is divided by 1.1
  static constexpr float kLineUp = 20;          // degrees: the legs and feet are lined up with the body
  static constexpr float kMountSquared = 5;     // square metres from the mount point
  static constexpr float kRideMass = 0.5f, kHeldMass = 0.1f;  // kilograms
  // The fighter's limbs are authored in metres and the board's hinge points in board units of
  // this many metres, so the points on the hands and feet are those units scaled.
  static constexpr float kLimbUnit = 0.16f;

  Ref<overBoardCont> overC;
  float TotalTime = 0;
  std::array<Ref<HingeJoint2D>, 2> hj;      // the owner's foot hinges, taken on first use
  std::array<JointLimits, 2> footLimits{};  // the foot hinges as they were before the first mount
  std::array<bool, 2> footLimited{};
  std::array<JointLimits, 2> boardLimits{};
  Ref<teleportable> telep;
  int timeLaunch = 0;
  bool megaLauch = false;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
  void catchBoard();
  void setRideHit();
  static Vec2 unitTowards(Vec2 a, Vec2 b);
  void setContactSol();
  void removeContactSol();

 private:
  void dismount();
  void mount();
  void returning();
  void mounting();
  void complete_mount();
  void cap_speed();
  bool lined_up() const;
  void join(int hinge, Rigidbody2D* limb, Vec2 anchor, Vec2 connected);
  void set_board_limits(float lo, float hi);
};

}  // namespace hf
