// The staff: held in both hands and swung by pushing the two hands apart along the aim. Its
// one ability stretches it for 69 steps, harder hitting as it grows, and shrinks it back over
// the next 11: while it grows, the ground pushes the owner off it (a pole vault) and a fighter
// or a weapon it touches pauses the growth for 0.15 s.
#pragma once

#include "platform/render/sprite_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/kit_controller.h"
#include "weapons/framework/staff_stretch.h"

namespace hf {

class StaffAbility;

class StaffCont : public BehaviourOf<StaffCont, KitController> {
 public:
  static constexpr Color kUsedTint{0.8f, 0.8f, 0.8f, 1};

  Ref<HingeJoint2D> hj1, hj2;        // to the owner's first and second hand
  Ref<Rigidbody2D> main1, main2;     // the owner's hands, taken at set-up
  float speed = 0;                   // newtons per unit of aim on the staff (no step length)
  Ref<StaffAbility> DashAttack;

  StaffCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void fixed_update() override;
};

class StaffAbility : public BehaviourOf<StaffAbility, KitAbility>, public StaffStretch {
 public:
  static constexpr int kGrowSteps = 70;     // grows while more than T - 70 steps are left
  static constexpr int kEndSteps = 80;      // ends 80 steps after the release, whatever its duration
  static constexpr float kGrowth = 0.01996008f;  // x scale per growth step
  static constexpr float kDamageGrowth = 0.0003f;
  static constexpr float kImpactDelay = 0.15f;   // seconds a touched fighter or weapon pauses it

  Ref<StaffCont> staff;
  Ref<Rigidbody2D> rbStaff;
  float TotalTime = 0;
  ClipRef PowerAbility = nullptr;
  bool abilityElarg = false;  // the stretch is running
  Ref<HingeJoint2D> jointMain1;
  float pushForce = 0;        // the ground's push: metres per second along the line to the contact (negative: away)

  void awake() override;
  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
  void on_collision_stay(const Collision2D& c) override;

 private:
  CollisionWeapon* contact() const;
  void end();
};

}  // namespace hf
