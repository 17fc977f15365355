// A dash steered by the aim: each physics step it runs, the dashing body gets an impulse along
// the owner's current aim (read again every step, so a new aim during the dash steers it),
// with an effect of the kit shown at the weapon while it lasts. Kits that change more during
// their dash (the owner's look, layers) add that in begin_dash and end_dash.
#pragma once

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"

namespace hf {

class AimDash : public KitAbility {
 public:
  Ref<GameObject> arme;        // the weapon object, parent of the effect
  Ref<Rigidbody2D> rb;         // the body the dash pushes and the effect is linked to
  Ref<GameObject> SpawnPoint;  // where the effect is placed (the weapon itself when unset)
  ClipRef clip = nullptr;      // played once at each activation
  Ref<GameObject> bullets;     // the effect, made on first use
  float speedDash = 0;         // newton-seconds per unit of aim, each step

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;

 protected:
  // First use, after the effect is made.
  virtual void first_use() {}
  // Every activation, after the effect is placed and shown.
  virtual void begin_dash() {}
  // The step the dash's time runs out, after its last impulse.
  virtual void end_dash();
};

// A dash with nothing of its own beyond the push and its effect.
class KitDash : public BehaviourOf<KitDash, AimDash> {};

}  // namespace hf
