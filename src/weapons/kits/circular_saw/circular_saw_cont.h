// The circular saw: a handle hinged to one hand and a motor-driven blade that spins toward the
// side the stick points to. Its one ability grows the blade and lets it touch the map; each
// ground contact of the grown blade rolls it along the surface, toward the aim, and carries
// the fighter with it.
#pragma once

#include <array>
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace hf {

class CircularSawCont : public BehaviourOf<CircularSawCont, WeaponController> {
 public:
  static constexpr float kSpinSpeed = 1000;  // degrees per second of the blade's motor
  static constexpr float kSpinDeadZone = 0.1f;  // |direction.x| at or below keeps the last spin
  static constexpr float kSizeDelay = 0.1f;     // seconds: the handle takes the kit's scale
  static constexpr Color kBladeReady{1, 1, 1, 1};
  static constexpr Color kBladeGrown{0, 1, 1, 1};
  static constexpr Color kBladeSpent{0.2f, 0.2f, 0.2f, 1};
  static constexpr Color kHandleReady{0, 1, 1, 1};
  static constexpr Color kHandleUsed{0.031f, 0.211f, 0.443f, 1};

  Ref<HingeJoint2D> hjRot;  // blade on the handle; only its motor speed is written
  Ref<ABILITY_CLASS> DashAttack;
  Ref<SpriteRenderer> sp, spManche;
  Ref<Rigidbody2D> Rb, rbManche;
  std::vector<Ref<BoxCollider2D>> scie;  // the teeth
  float maniment = 0;  // newtons per unit of stick, times the step length
  int secondControl = 0;  // rolling steps left
  int unable = 0;

  CircularSawCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void activePower(int numAbility, int NumTeam) override;
  void start() override;
  void fixed_update() override;
  void size();

 private:
  void spin();
};

class CircularSawGrow : public BehaviourOf<CircularSawGrow, KitAbility> {
 public:
  static constexpr float kGrowth = 1.2f;  // blade and teeth, x and y
  static constexpr float kGrownRadius = 1, kRadius = 0.63f;
  static constexpr int kPushFrom = 130;   // the handle is pushed along the roll while time is at least this
  static constexpr float kHandlePush = 4;  // newton-seconds per unit of dirParal
  static constexpr float kRollSpeed = 0.8f;  // length of dirParal
  static constexpr int kRollSteps = 40, kRollCarry = 5;  // a contact: 40 + what is left / 5
  static constexpr int kEaseSteps = 16;  // the last steps of a roll push instead of carrying
  static constexpr float kTorsoRoll = 30, kAvanceRoll = -5, kSawRoll = 40, kLimbsDown = 70;

  Ref<CircularSawCont> saw;
  float TotalTime = 0;
  ClipRef grow = nullptr;
  Ref<CircleCollider2D> cc;
  float ler = 0;  // degrees between the aim and +x; positive when aimed at or below the horizon
  Vec2 solNorm{}, dirParal{}, dirPerp{};

  void awake() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;

  // The signed angle the growth keeps in `ler`, for an aim `aim`.
  static float aim_angle(Vec2 aim);
  // dirParal for a ground normal `normal` and the owner's aim: along the surface, 0.8 long,
  // turned round when it makes 90 degrees or more with the aim.
  static Vec2 roll_direction(Vec2 normal, Vec2 aim);

 private:
  bool steep() const { return ler > 45 && ler < 135; }
  void scale_teeth(float f);
  void end_growth();
  // The owner's torso scripts off and its feet no longer lifting; the torso scripts this turned
  // off are remembered so that the end of the growth gives back only those.
  void balance_off();
  void balance_back();
  void roll();
  std::array<bool, 2> torsoTaken{};
};

}  // namespace hf
