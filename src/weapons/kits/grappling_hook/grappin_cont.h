// The grappling hook: held in one hand, it shoots a hook along the aim on a rope. A hook that
// grips a surface, a weapon or a fighter hauls its owner's hand along the rope and later flies
// home; one that meets a lethal zone, or grips nothing for 60 steps, is called home at once.
// The kit is ready again as soon as the hook is home.
#pragma once

#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/kit_controller.h"

namespace hf {

class GrappinCont : public BehaviourOf<GrappinCont, KitController> {
 public:
  static constexpr float kDrop = 3.25f;  // metres the kit is put below the hand when it is set up

  Ref<FixedJoint2D> fj;  // the grip on the hand

  GrappinCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
};

// On the flying hook's object: shoots it, hauls the owner to where it grips and calls it home.
class GrappinShot : public BehaviourOf<GrappinShot, KitAbility> {
 public:
  static constexpr int kFlightSteps = 60;      // without a grip, the hook comes home after these
  static constexpr int kHoldSteps = 30;        // a gripping hook starts home after these
  static constexpr int kWeaponHoldSteps = 10;  // on a weapon part
  static constexpr float kHomeSquared = 4;     // square metres from the base: home
  static constexpr float kShotBoost = 1.2f;    // the launch impulse, x shootForce
  static constexpr float kRopeDepth = -2;

  Ref<GrappinCont> grappin;
  Ref<Rigidbody2D> rbStaticGrappin;  // the hook resting on the weapon (the weapon's body)
  Ref<Rigidbody2D> rbShotGrappin;    // the flying hook
  Ref<GameObject> BaseGrappin;       // the rope's fixed end
  Ref<LineRenderer> filDuGrappin;
  Ref<Collider2D> colGrabStatic, colGrabShoot;  // the resting hook's is where a shot starts
  Ref<SpriteRenderer> spGrabStatic, spGrabShoot;
  float speed = 0;       // haul: metres per step of squared rope length (negative: toward the hook)
  float shootForce = 0;  // newton-seconds per unit of aim, x 1.2
  float Distance = 0;    // squared distance from the base to the hook
  bool isGrab = true;    // home: the next release shoots
  bool Contact = false;      // gripping
  bool BGrabReturn = false;  // flying home
  int timeGrab = -2, timeReturnGrab = -2;
  int GrabCount = 0;
  ClipRef LaunchGrab = nullptr, ImpactGrab = nullptr;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
  void late_update() override;
  void on_collision_enter(const Collision2D& c) override;

  void launchHook();
  void resetHook();

 private:
  // The flying hook's body is where the hook is, whatever its object's parent does.
  Vec2 hook_position() const;
  void rope_at_hook();
  // The hook is home: the kit is ready again.
  void home();
};

}  // namespace hf
