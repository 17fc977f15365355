// A kit that only the test build has: a short rod whose one ability sets off a pulse around
// it. It shows that a kit is one folder: nothing outside this folder names it, and the test
// build's gathering puts it in the weapon list, mounts it and fires it.
#pragma once

#include "platform/render/sprite_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/kit_record.h"
#include "weapons/framework/weapon_controller.h"

namespace hf {

class ProbePulse;

class ProbeCont : public BehaviourOf<ProbeCont, WeaponController> {
 public:
  static constexpr Color kUsedTint{0.3f, 0.3f, 0.3f, 1};

  Ref<ProbePulse> pulse;
  Ref<Rigidbody2D> rb;
  float maniement = 0;  // newtons per unit of stick, times the step length
  Ref<SpriteRenderer> sp;

  void activePower(int numAbility, int NumTeam) override;
  void start() override;
  void fixed_update() override;
};

// Sets the pulse off where the rod is, once per use.
class ProbePulse : public BehaviourOf<ProbePulse, KitAbility> {
 public:
  Ref<Rigidbody2D> rb;  // the rod
  Ref<GameObject> Pulse;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
};

namespace kits {
extern const KitRecord probe;
}

}  // namespace hf
