// The battle axe: a long two-part axe (blade and handle) in one hand, with three abilities of
// which one is loaded at a time, shown by the blade's colour: a dash punch, a throw that flies
// out, comes back and is caught (with a shock wave at its first contact) and a wind blast.
// The blade's skin turns to the side the stick points to.
#pragma once

#include <array>

#include "platform/render/sprite_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/teleportable.h"
#include "weapons/framework/weapon_controller.h"

namespace hf {

class BattleAxedCont : public BehaviourOf<BattleAxedCont, WeaponController> {
 public:
  static constexpr Color kUsedTint{1, 1, 1, 1};
  static constexpr int kAbilities = 3;
  static constexpr float kImpactForce = 1035;  // the blade's impact push, newtons
  static constexpr float kImpactRadius = 1.1f;
  static constexpr float kSizeDelay = 0.1f;    // seconds: the handle takes the kit's scale

  const ColorSheme* colSch = nullptr;
  std::array<Ref<ABILITY_CLASS>, kAbilities> Abilities;
  Ref<SpriteRenderer> sp, spSkin, spManche;
  Ref<Rigidbody2D> Rb, rbManche;
  Ref<HingeJoint2D> bladeJoint;  // holds the blade on the handle
  float maniement = 0;  // newtons per unit of stick, times the step length
  std::array<Ref<teleportable>, 2> tele;
  float posXHj = 0, posSp = 0, posspIndic = 0, mancheSpPos = 0;

  BattleAxedCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void activePower(int numAbility, int NumTeam) override;
  void start() override;
  void fixed_update() override;

  // The next ability after a cooldown: a 1 is drawn again first, and a 2 is never followed by
  // a 2.
  void redraw();
  void set_damage(float blade, float handle);
  void mark_flying(bool flying);

 private:
  void tint();
  void face(float x);
};

}  // namespace hf
