// Two-hand melee kits with one controller: a glove (or claw) hinged to each hand. Ability 0 is
// ready when the cooldown ends; after 150 more steps without a shot ability 1 takes its place.
// The two ability types are a double punch that drives both gloves along the aim and sends a
// punch wave from each, and a flurry that throws one glove forward while the other is snapped
// back to its hand, swapping every few steps. Each kit's template says which sits where.
#pragma once

#include <array>

#include "platform/render/sprite_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace hf {

class BoxingCont : public BehaviourOf<BoxingCont, WeaponController> {
 public:
  static constexpr int kSecondAbilityAfter = 150;  // idle steps after the cooldown
  static constexpr Color kSecondUsed{0.2f, 0.2f, 0.5f, 1};
  static constexpr float kImpactForce = 1010;  // newtons, of both gloves' impact effectors
  static constexpr float kSecondHandDivisor = 1.7f;
  static constexpr float kSizeDelay = 0.1f;  // seconds: glove 1 takes glove 0's scale

  std::array<Ref<HingeJoint2D>, 2> hjs;  // glove 0 to the first hand, glove 1 to the second
  std::array<Ref<ABILITY_CLASS>, 2> DashAttack;
  std::array<Ref<SpriteRenderer>, 2> sp;
  float speedMain = 0;  // metres per second of the second hand's steering, times 1.7
  std::array<Ref<Rigidbody2D>, 2> rbgloves;
  std::array<Ref<GameObject>, 2> Flux;

  BoxingCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void activePower(int numAbility, int NumTeam) override;
  void fixed_update() override;
  void size();

  Rigidbody2D* hand(int i) const { return playDir ? playDir->mainsR[static_cast<size_t>(i)].get() : nullptr; }
  void tint(Color c);
};

// The double punch: both gloves driven along the aim while 121 or more steps are left, then a
// punch wave from glove 0 ten steps after the start and from glove 1 when 119 steps are left.
class BoxingDash : public BehaviourOf<BoxingDash, KitAbility> {
 public:
  static constexpr int kDriveWhile = 121;  // steps left
  static constexpr int kSecondWaveAt = 119;  // steps left
  static constexpr int kFirstWaveAfter = 10;
  static constexpr float kFirstGloveDivisor = 1.2f;
  static constexpr float kWaveImpulse = 25;  // newton-seconds per unit of aim

  Ref<BoxingCont> BoxGlove;
  float TotalTime = 0;
  ClipRef dash = nullptr;
  std::array<Ref<GameObject>, 2> PropulsePunch;
  std::array<Ref<Rigidbody2D>, 2> RbPropulsePunch;
  float speedDash = 0;  // metres per second of the drive, per unit of aim

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;

 private:
  void launch(int i);
};

// The flurry: glove 0 thrown first; every timeReverse steps the gloves swap; at the end both
// gloves are hinged again. A contact of a flying glove sets one recoil for the next step.
class clawMuliAttack : public BehaviourOf<clawMuliAttack, KitAbility> {
 public:
  static constexpr int kArmStun = 20;
  static constexpr float kPunchVolume = 0.4f;
  static constexpr Color kFlurry{1, 0, 0, 1};

  Ref<BoxingCont> clawC;
  float TotalTime = 0;
  ClipRef punch1 = nullptr, punch2 = nullptr;
  float DefaultSpeedDash = 0, DefaultSpeedBras = 0;
  int DefaulttimeReverse = 1;
  float speedDash = 0, speedBras = 0;
  int timeReverse = 1, timeProg = 0;
  float speedAdv = 0;
  float autoKnockBack = 0;
  bool autoKnock = false;
  float upF = 0;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
  void punchKnockBack() { autoKnock = true; }

 private:
  void swap();
  void end();
};

// On each glove: while the flurry runs, whatever the glove touches is flung along the aim.
class multiHitCol : public Behaviour<multiHitCol> {
 public:
  static constexpr float kFling = 30;  // metres per second per unit of aim

  Ref<clawMuliAttack> clawAttack;

  void on_collision_enter(const Collision2D& c) override;
};

}  // namespace hf
