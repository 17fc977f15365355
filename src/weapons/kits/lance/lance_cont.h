// The lance: tied to both hands by distance joints and steered by pushing the hands apart
// along the aim, with two abilities loaded at random: a charge along the aim and an electric
// orb at the point that sets the lance spinning.
#pragma once

#include <array>

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/kit_controller.h"

namespace hf {

class LanceCont : public BehaviourOf<LanceCont, KitController> {
 public:
  static constexpr int kAbilities = 2;
  static constexpr Color kLoaded{0, 1, 1, 1};  // the loaded ability's indicator
  static constexpr Color kIdle{0, 0, 0, 1};    // every other indicator, and both while cooling down

  Ref<GameObject> ElectricIndic;  // shown while the orb is loaded
  float maniment = 0;             // newtons per unit of aim on each hand, x the step length

  LanceCont();
  // Frees the second hand's turn, so the lance can swing it round.
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void fixed_update() override;
  void activePower(int numAbility, int NumTeam) override;

 protected:
  void show_ready() override;
};

// Ability 1: the orb at the lance's point and the spin.
class LanceRotOrb : public BehaviourOf<LanceRotOrb, KitAbility> {
 public:
  static constexpr Vec3 kOrbAt{-6.08f, 0, 0};  // in arme's frame
  static constexpr float kKick = 20;           // newton-metre-seconds at the start
  static constexpr float kSpin = 30;           // degrees per second at the start
  static constexpr float kTorque = 150;        // newton-metres each step
  static constexpr float kStun = 100;          // the owner's stunBras while it spins

  Ref<GameObject> arme;
  Ref<Rigidbody2D> rb;  // the lance
  ClipRef electricOrb = nullptr;
  Ref<GameObject> orb;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
};

}  // namespace hf
