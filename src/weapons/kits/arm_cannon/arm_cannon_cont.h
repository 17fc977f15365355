// The arm cannon: worn on the hand, it keeps up a stream of small shots while the aim stick is
// held and, on release, fires whichever of its three abilities was loaded at random in
// advance; the indicator shows that ability's colour.
#pragma once

#include <array>

#include "platform/render/sprite_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/weapon_controller.h"

namespace hf {

class ArmCannonCont : public BehaviourOf<ArmCannonCont, WeaponController> {
 public:
  static constexpr Color kUsedTint{0, 0, 0, 1};
  static constexpr int kAbilities = 3;

  std::array<Ref<ABILITY_CLASS>, kAbilities> Abilities;
  Ref<Rigidbody2D> Rb;
  float maniement = 0;  // handling: newtons per unit of stick, times the step length
  Ref<SpriteRenderer> sp;  // the indicator
  const ColorSheme* colSch = nullptr;  // entries 0 to 2: the colours of abilities 0 to 2

  ArmCannonCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void activePower(int numAbility, int NumTeam) override;
  void start() override;
  void fixed_update() override;

 private:
  void tint();
};

}  // namespace hf
