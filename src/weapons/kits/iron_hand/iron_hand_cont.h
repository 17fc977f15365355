// The iron hand: a fist worn on one hand, with three powers carried by one ability and one
// loaded at random when the kit starts and after every cooldown (the same may come again),
// shown by its indicator: a flame that throws a fire shot every 10 steps, a thrust that lifts
// the owner against its vertical aim, and a laser shot. The fist turns to the side of the aim.
#pragma once

#include <array>

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/mirrored_hinge.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/kit_controller.h"

namespace hf {

class IronHandCont : public BehaviourOf<IronHandCont, KitController> {
 public:
  static constexpr int kPowers = 3;
  static constexpr float kFacingDeadZone = 0.05f;  // stick x within it keeps the last facing
  static constexpr Color kUsedTint{0, 0, 0, 0};    // the indicator vanishes while cooling down

  Ref<SpriteRenderer> spSkin;  // the fist's picture
  float posYHj = 0;            // the hinge anchor's y as mounted, metres
  float posIndicY = 0;         // the indicator's local y as mounted

  IronHandCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void fixed_update() override;

 private:
  void face_side(float side);  // 1 right (as authored), -1 left
  MirroredHinge mirror;  // the fist's end of hj, by the side the fist points to
};

// The iron hand's colours of powers 0 to 2: fire, thrust and laser.
const ColorSheme& iron_hand_power_colours();

class IronHandAbilities : public BehaviourOf<IronHandAbilities, KitAbility> {
 public:
  static constexpr int kSteadySteps = 15;      // the fist is held on the aim that long after a flame
  static constexpr int kFireEvery = 10;        // steps between fire shots
  static constexpr float kTurn = -90;          // degrees: the flame and the thrust off the fist's axis
  static constexpr float kThrust = -1.5f * 270;  // newtons per unit of the owner's vertical aim

  Ref<GameObject> arme;
  Ref<Rigidbody2D> rb;                      // the fist
  std::array<Ref<GameObject>, 2> obj;       // 0 the flame, 1 the thrust
  std::array<Ref<Rigidbody2D>, 2> bullets;  // 0 the fire shot, 1 the laser shot
  ClipRef fire = nullptr, laser = nullptr;
  float fireSpeed = 0, laserSpeed = 0;      // newton-seconds
  int timeSteady = 0;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
};

// A marker without fields or behaviour that templates may carry.
class DragonSpawn : public Behaviour<DragonSpawn> {};

}  // namespace hf
