// The hand axe: swung by the aim stick; its one ability is a leap and slam that sets off one
// explosion where the axe head first lands.
#pragma once

#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/weapon_controller.h"

namespace hf {

class AxeCont : public BehaviourOf<AxeCont, WeaponController> {
 public:
  static constexpr Color kUsedTint{0.5f, 0.5f, 0.5f, 1};

  Ref<ABILITY_CLASS> DashAttack;  // the leap and slam
  Ref<Rigidbody2D> rbAxe;
  float maniment = 0;  // handling force per unit of stick, newtons
  Ref<SpriteRenderer> sp;

  AxeCont();
  void activePower(int numAbility, int NumTeam) override;
  void start() override;
  void fixed_update() override;

 private:
  void tint_ready();
};

}  // namespace hf
