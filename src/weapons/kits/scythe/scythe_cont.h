// The scythe: held in one hand and left to swing on its hinge (the aim does not steer it), it
// turns to the side the aim points to, and each release runs its dash.
#pragma once

#include "platform/render/sprite_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_controller.h"
#include "weapons/framework/mirrored_hinge.h"

namespace hf {

class ScytheCont : public BehaviourOf<ScytheCont, KitController> {
 public:
  static constexpr Color kUsedTint{0.8f, 0.8f, 0.8f, 1};

  Ref<SpriteRenderer> spIndic;   // the indicator the readiness tints (also in `sp`)
  Ref<SpriteRenderer> spManche;  // the handle picture
  float posXHj = 0, posSp = 0, posspIndic = 0;  // set-up x of the hinge anchor, indicator, handle

  ScytheCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void fixed_update() override;

 private:
  MirroredHinge mirror;
  // Mirrors the hinge, the indicator and the handle by the sign of the aim's x; 0 keeps them.
  void face_aim(float x);
};

// Marker a scythe template may carry.
class ScytheReturn : public BehaviourOf<ScytheReturn, Component> {};

}  // namespace hf
