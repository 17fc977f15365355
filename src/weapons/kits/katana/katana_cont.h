// The katana: held in both hands, it charges along the aim at every release and sets its
// blade aflame as it goes.
#pragma once

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/kit_controller.h"

namespace hf {

class KatanaCont : public BehaviourOf<KatanaCont, KitController> {
 public:
  static constexpr Color kUsedTint{1, 1, 1, 1};

  Ref<Effect> fire;  // the flame along the blade, part of the template

  KatanaCont();
  // The flame takes the owner and team once the blade is in the owner's hands.
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  // The charge, and the flame switched on with it.
  void activePower(int numAbility, int NumTeam) override;
};

}  // namespace hf
