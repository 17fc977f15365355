// The bazooka: a shoulder launcher that keeps up small shots while the stick is held and, on
// release, fires a banana from its pool with a recoil: a shot aimed upward lifts the fighter,
// any other pushes the fighter back. It turns to the side the stick points to.
#pragma once

#include <vector>

#include "platform/render/sprite_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/mirrored_hinge.h"
#include "weapons/framework/weapon_controller.h"

namespace hf {

class BazookaCont : public BehaviourOf<BazookaCont, WeaponController> {
 public:
  static constexpr Color kUsedTint{0.2f, 0.2f, 0.2f, 0};  // the indicator vanishes

  Ref<ABILITY_CLASS> BananaShot;
  Ref<SpriteRenderer> sp, spIndic;
  Ref<Rigidbody2D> RbBazzoka;
  float maniement = 0;  // newtons per unit of stick, times the step length
  float posXHj = 0, posSp = 0, posspIndic = 0;

  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void activePower(int numAbility, int NumTeam) override;
  void fixed_update() override;

 private:
  MirroredHinge mirror;  // the tube's end of hj, by the side the tube points to
  void face(float x);
};

class BazookaBanana : public BehaviourOf<BazookaBanana, KitAbility> {
 public:
  static constexpr Vec3 kFlowAt{0.05f, -1.75f, 0};  // the back-blast's place in the kit's frame
  static constexpr float kUpward = -0.7f;  // PowerHit.y below it: the shot goes up and lifts
  static constexpr int kPushBack = 20, kLift = 35;
  static constexpr int kPushSteps = 4, kLiftSteps = 9;
  static constexpr float kLiftSpeed = 15, kLiftGain = 8;

  Ref<GameObject> arme;
  Ref<Rigidbody2D> rb;
  int maxTime = 0;
  Ref<GameObject> SpawnPoint;
  ClipRef shot = nullptr;
  std::vector<Ref<Rigidbody2D>> bullets;  // the pool; its length is set on the template
  Ref<GameObject> Flow;
  float SpeedBullet = 0;  // impulse, newton-seconds
  Vec2 defaultpos{};
  int PowerRecul = kPushBack;
  float Recoil = 0;       // metres per second of the launcher, per unit of aim
  int bananeNum = 0;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
};

}  // namespace hf
