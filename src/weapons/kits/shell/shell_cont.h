// The shell kit: one of three shells, drawn at random, sits in the hand and is thrown on
// release; the hand stays empty for the cooldown, then a new shell is drawn. Each kind has its
// own launch ability and projectile: the blue shell follows its owner's aim, the green one
// flies free and the red one homes on the nearest enemy.
#pragma once

#include <array>

#include "platform/render/sprite_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/weapon_controller.h"

namespace hf {

class carapaceCont : public BehaviourOf<carapaceCont, WeaponController> {
 public:
  static constexpr int kKinds = 3;          // 0 blue, 1 green, 2 red
  static constexpr float kFlipBelow = 0.1f;  // direction.x at or below it shows the shell flipped

  std::array<Ref<ABILITY_CLASS>, kKinds> caraAbility;
  std::array<Ref<SpriteRenderer>, kKinds> sp;  // the shell of each kind as shown in the hand
  int abilityNum = 0;                          // the kind in the hand

  carapaceCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void activePower(int numAbility, int NumTeam) override;
  void fixed_update() override;

 private:
  // A new kind in the hand: only its shell shown.
  void draw_shell();
  // A hand shell is drawn with parts of its own below it; they show and hide with it.
  static void show(SpriteRenderer* shell, bool on);
};

}  // namespace hf
