// The hammer: a heavy head on a handle, held in one hand, whose swing grows with the angle
// between the hammer and the aim. On release it spins around its owner, who is launched along
// the aim from the ground or when falling, and a fighter or weapon it strikes while it spins is
// knocked away in one kinematic jump. A bar on the handle shows the cooldown.
#pragma once

#include "fighter/char_hp.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/handled_kit.h"

namespace hf {

class HammerRotation;

class HammerCont : public BehaviourOf<HammerCont, HandledKit> {
 public:
  static constexpr float kImpactForce = 1035;  // newtons
  static constexpr float kImpactRadius = 1.1f;  // metres
  static constexpr Color kUsedTint{0.2f, 0.2f, 0.2f, 1};
  static constexpr float kSwingPerDegree = 20;  // newtons per unit of aim, per degree of compense
  // The bar's full height and its top, in its frame's units; its depth.
  static constexpr float kBarHeight = 1.13649f, kBarTop = 1.0231f, kBarDepth = -4.165527f;

  // Rb is the head, which carries the controller; rbManche the handle.
  Ref<HammerRotation> RotationAttack;
  float compense = 0;  // degrees between the hammer (head minus handle) and the aim, this step
  bool frappe = false;  // a strike waits to be applied
  Ref<CharHP> corpAutre;  // the struck fighter's
  int type = 0;          // 1: a body was struck; 0: a weapon
  Vec2 veloce{};          // the head's velocity of the last step without a strike

  HammerCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override { head_contact(c.game_object); }
  // A contact of the head with `other`; it counts only while the spin runs. Whatever part was
  // struck, the jump moves the struck fighter's main body.
  void head_contact(GameObject* other);

 private:
  void show_cooldown();
  void swing();
  void strike();
};

class HammerRotation : public BehaviourOf<HammerRotation, KitAbility> {
 public:
  static constexpr Vec3 kFlowAt{0, 0.51f, 0};  // the spin effect's place on the head
  static constexpr float kLaunch = 100;          // newton-seconds per unit of aim
  static constexpr float kFallBrake = 5;         // x the falling speed, the impulse before a launch
  static constexpr float kFallPull = 20;         // x the falling speed, the force while spinning
  static constexpr float kStun = 20;             // the owner's stunBras while spinning

  Ref<HammerCont> hammer;
  Ref<Rigidbody2D> rbhammer, rbmanche;  // head, handle
  ClipRef rotSound = nullptr;
  Ref<GameObject> Flow;
  float RotationSpeed = 0;  // newtons, x the step length, on the head across its own axis
  int TotalTime = 0;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;

 private:
  // Freezes the turn of the owner's second and forward bodies, or gives them back the
  // constraints they had.
  void freeze_owner(bool on);
  bool frozen_ = false;
  unsigned saved_[2] = {0, 0};
};

}  // namespace hf
