// The flashlight's two abilities and the light cone's growth.
#pragma once

#include "fighter/char_hp.h"
#include "platform/render/line_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/effect.h"

namespace hf {

// Holds the lamp's turn for its first 20 steps, then lets it go again every 10.
class LampSteadier {
 public:
  static constexpr int kFirstHold = 20, kNextHold = 10;  // physics steps
  int timeSteady = 0;

 protected:
  void steady(Rigidbody2D* lamp);
  // Counts down; true on the step the hold runs out, when the lamp turns freely again.
  bool steady_step(Rigidbody2D* lamp);
  static void release_lamp(Rigidbody2D* lamp);
};

// The beam: traced each step from the lamp along its own down axis over 50 metres; a fighter's
// body it meets is pushed along it and, unless it is the owner's, burnt a little every step.
class flashlightAb : public BehaviourOf<flashlightAb, KitAbility>, public LampSteadier {
 public:
  static constexpr float kLength = 50;      // metres
  static constexpr float kPush = 10;        // newton-seconds per step along the beam
  static constexpr float kBurn = 0.0055f;   // damage per step, x the damage multiplier

  Ref<Rigidbody2D> rb;  // the lamp
  ClipRef fire = nullptr;
  Ref<LineRenderer> eclair;
  Ref<GameObject> point;  // at the beam's end, shown on a hit
  Ref<Rigidbody2D> rbColl;
  Ref<GameObject> hitParent;
  Ref<CharHP> charHit;
  unsigned layertouch = 0;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
  // Traces the beam from `origin` along `direction` (its length included); true on a hit.
  bool traceRay(Vec2 origin, Vec2 direction);
};

// The light: a cone under the lamp, shown for 20 steps, then switched on and off every 10.
class flashLightAb2 : public BehaviourOf<flashLightAb2, KitAbility>, public LampSteadier {
 public:
  static constexpr float kConeOffset = -1.105f;  // the cone sits its scale / this below the lamp

  Ref<GameObject> arme;
  Ref<Rigidbody2D> rb;  // the lamp
  ClipRef lightSound = nullptr;
  Ref<GameObject> cone;  // obj[0]

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
};

// On the light cone: it turns with the lamp and grows along its length, and shrinks back on any
// contact before growing again.
class LaserFlash : public Behaviour<LaserFlash> {
 public:
  static constexpr float kRegrow = 0.05f;     // speed regained per step
  static constexpr float kThinnest = 0.01f;   // scale below which the cone's shape would vanish

  Ref<Rigidbody2D> rb;
  float speed = 0;  // scale per step
  float MaxSpeed = 0;
  float size = 0;
  Ref<HingeJoint2D> hj;
  Ref<Effect> eff;

  void awake() override;
  void on_enable() override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D&) override { shrink(); }
  void on_trigger_enter(Collider2D&) override { shrink(); }

 private:
  void shrink() { speed = -MaxSpeed; }
  bool joined_ = false;
};

}  // namespace hf
