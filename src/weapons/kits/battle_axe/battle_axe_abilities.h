// The battle axe's three abilities and the wind area of its blast.
#pragma once

#include "platform/physics/physics.h"
#include "weapons/effects/electric.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/kits/battle_axe/battle_axe_cont.h"

namespace hf {

// What every battle axe ability holds: its axe, the blade body, its kept duration and its one
// pooled effect (template 0, made at top level and bound to the blade).
class BattleAxeAbility : public KitAbility {
 public:
  static constexpr Vec3 kFlowAt{0, 0.51f, 0};

  Ref<BattleAxedCont> Axe;
  Ref<Rigidbody2D> rbAxe;
  float TotalTime = 0;
  Ref<GameObject> Flow;

 protected:
  // Common part and the first-use effect; TotalTime = timeAb.
  void start_use(int timeAb, PlayerDirection* owner, int numAbility, int TeamAb);
  // Flow at the ability's own position, rotated by `rotation` degrees, switched on or off.
  void place_flow(bool on, float rotation = 0);
};

// A dash punch: a pull back on the first step, a drive along the stick on steps 3 to 21 and
// the punch's burst on step 22.
class BatteAxeHit : public BehaviourOf<BatteAxeHit, BattleAxeAbility> {
 public:
  static constexpr int kDriveFirst = 3, kDriveLast = 21, kPunchStep = 22;
  static constexpr float kDrive = 2.5f;
  static constexpr float kPunchVolume = 0.6f;

  int maxTime = 0;
  ClipRef PowerPunch = nullptr;
  float speedDash = 0;  // newtons per unit of aim

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
};

// The throw: the axe leaves the hand, is called back after 0.5 s and caught near the hand; the
// first contact of its outward flight starts the shock wave (through the blade's macheElec).
class BattleAxeLaunch : public BehaviourOf<BattleAxeLaunch, BattleAxeAbility>, public ShockWaveAxe {
 public:
  static constexpr float kReturnDelay = 0.5f, kActivateDelay = 0.02f;  // seconds
  static constexpr float kThrownBlade = 0.155f, kThrownHandle = 0.085f;
  static constexpr float kHeldBlade = 0.04f, kHeldHandle = 0.0075f;
  static constexpr int kAfterCatch = 50;  // cooldown steps left by a late catch
  static constexpr float kPullCap = 3, kSquaredSpeedCap = 10000;
  static constexpr float kNearSquared = 1000, kNearSlowDown = 1.1f, kCatchSquared = 20;

  ClipRef throwWeap = nullptr;
  float speedDash = 0;  // newton-seconds per unit of aim
  float Distance = 0, distanceReal = 0;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
  void ReturnAxe() { Return = true; }
  void ActivateAxe();

 private:
  void catch_axe();
};

// The wind blast: its area, placed along the stick, pushes harder every step it is on.
class BattleAxeWind : public BehaviourOf<BattleAxeWind, BattleAxeAbility> {
 public:
  ClipRef wind = nullptr;
  float rotCor = 0;  // degrees added to the aim

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override { count_step(); }
};

class windEffect : public Behaviour<windEffect> {
 public:
  static constexpr float kGrowth = -7;  // magnitude = windPower / -7

  float windPower = 0;
  Ref<AreaEffector2D> ae;

  void on_enable() override;
  void fixed_update() override;
};

}  // namespace hf
