// The boomerang: held on a hinge and always pulled towards the hand, harder the further it
// is, so that in hand it swings and thrown it comes back. Thrown, it spins, hits harder and
// bounces back off fighters and weapons; caught near the hand, it is ready at once.
#pragma once

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/teleportable.h"
#include "weapons/framework/weapon_controller.h"

namespace hf {

class BoomerangCont : public BehaviourOf<BoomerangCont, WeaponController> {
 public:
  static constexpr Vec2 kGripRight{0.804f, -0.32f};
  static constexpr float kAngleRight = 90, kAngleLeft = -30;  // the hinge's fixed angle, degrees
  static constexpr float kFacing = 0.1f;  // stick x beyond which the held boomerang turns

  Ref<ABILITY_CLASS> LaunchGrappin;
  Ref<Rigidbody2D> Rb;
  float retrunspeed = 0;       // return force factor
  float Distance = 0;          // squared distance from the hand, every step
  float SpeedReturnFactor = 1;
  int InitialLayer = 0;

  BoomerangCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void activePower(int numAbility, int NumTeam) override;
  void start() override;
  void fixed_update() override;

  // From the boomerang to the hand.
  Vec2 to_hand() const;
  bool in_hand() const { return hj && hj->enabled(); }
};

class BoomerangLaunch : public BehaviourOf<BoomerangLaunch, KitAbility> {
 public:
  static constexpr Vec3 kExplosionAt{0, 0.51f, 0};
  static constexpr float kThrowFactor = 1.3f, kSpinFactor = 5;
  static constexpr float kFlightPush = 13, kFlightDamage = 0.14f;
  static constexpr float kHeldPush = 11.5f, kHeldDamage = 0.075f;
  static constexpr int kBounceLayerSteps = 20, kBackOnLayerAt = 2;
  static constexpr int kNoCatchSteps = 20;     // a catch needs more steps of flight than these
  static constexpr float kCatchSquared = 25;   // squared metres from the hand
  static constexpr int kSpeedUpAfter = 35;
  static constexpr float kSpeedUp = 0.055f;
  static constexpr int kHomingAfter = 40;
  static constexpr float kHomingSquared = 100;
  static constexpr float kSquaredSpeedCap = 2500;
  static constexpr int kRecallAfterBody = 80, kRecallAfterWeapon = 40, kRecallEvery = 40;
  static constexpr int kRetakeAfterBounce = 18;

  Ref<BoomerangCont> boomerang;
  Ref<Rigidbody2D> rbBoomer;
  Ref<teleportable> telep;
  float TotalTime = 0;
  ClipRef launchBoomerang = nullptr;
  Ref<GameObject> MiniExplose;
  float LaunchSpeed = 0;
  int timeToRetakeBoomerang = 0;
  int TimeRepear = 0;
  int timeRecoverBoomerang = 0;
  float Veloce = 0;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;

 private:
  void bounce(Vec2 at, int recall, float pull);
  void set_hit(float push, float damage);
};

}  // namespace hf
