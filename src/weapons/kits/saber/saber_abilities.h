// The saber's stance switch and its two powers.
#pragma once

#include <array>

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/kits/saber/saber_cont.h"

namespace hf {

// Switches between the dual and the joined stance, turning the blades to their hands (or to
// each other) while it runs, with both hands' turn held.
class saberStance : public BehaviourOf<saberStance, KitAbility> {
 public:
  static constexpr Vec2 kJoinedAnchor{0, 1.45f};  // on blade 0, where blade 1 joins it
  static constexpr Vec2 kDualAnchor{0, -0.95f};   // on hand 2, where blade 1 hangs
  static constexpr float kDualLimit = 10;         // degrees either way
  static constexpr float kFreeLimit = 360;
  static constexpr float kDualDrag = 0.05f;       // the blades' angular drag in the dual stance
  static constexpr float kVolume = 0.1f;

  Ref<SaberCont> saberC;
  ClipRef soundMono = nullptr, soundDual = nullptr;
  int TotalTime = 0;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;

 private:
  void turn_blades();
  void hold_hands(bool on);
};

// Two lasers, one from each blade, after a charge of 40 steps: in the joined stance blade 0's
// flies along the aim, otherwise both fly against it; the fighter takes their recoil.
class saberDoubleShot : public BehaviourOf<saberDoubleShot, KitAbility> {
 public:
  static constexpr int kCharge = 39;      // steps after activation the lasers leave
  static constexpr float kRecoil = -2;    // x each laser's velocity, on the forward body

  Ref<SaberCont> saberC;
  std::array<Ref<Rigidbody2D>, 2> Laser;
  std::array<Ref<GameObject>, 2> LaserPrep, LaserEffect;
  std::array<Ref<GameObject>, 2> SpawnPoint;
  float SpeedBullet = 0;  // newton-seconds
  bool stance = false;
  int timeMax = 0;
  ClipRef shot = nullptr;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;

 private:
  Vec3 spawn(size_t i) const;
  void hold_blades(bool on);
};

// Both blades spin, each driven along its own right axis, and the fighter is thrown along the
// aim; at the end hands, arms and blades stop.
class saberRotate : public BehaviourOf<saberRotate, KitAbility> {
 public:
  static constexpr Vec3 kChampAt{0, -3, 0};  // the spin effect's place on each blade
  static constexpr float kThrow = 10;        // metres per second per unit of aim, on every body
  static constexpr int kJoinedMult = 30, kDualMult = 60;  // metres per second of each blade

  Ref<SaberCont> saberC;
  std::array<Ref<GameObject>, 2> Champ;
  int stanceMult = 0;
  ClipRef spin = nullptr;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
};

}  // namespace hf
