// A bomb held in one hand and thrown on release. After every cooldown a one-in-six draw decides
// whether the next throw is a mega bomb; the hand shows the bomb that will be thrown.
#pragma once

#include <array>

#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/weapon_controller.h"

namespace hf {

class BombCont : public BehaviourOf<BombCont, WeaponController> {
 public:
  static constexpr int kMegaDraw = 2;    // the draw R(0, 6) that loads a mega bomb
  static constexpr int kDrawSides = 6;

  Ref<ABILITY_CLASS> bomb, megaBomb;
  std::array<Ref<SpriteRenderer>, 2> sp;  // 0 the bomb in hand, 1 the mega bomb in hand
  int MegaBombChance = 0;                  // the last draw

  BombCont();
  void activePower(int numAbility, int NumTeam) override;
  void start() override;
  void fixed_update() override;

 private:
  void show(int which, Color c);
};

}  // namespace hf
