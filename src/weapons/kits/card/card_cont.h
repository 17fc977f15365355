// The card kit: a playing card of a kind drawn at random (0 red, 1 green, 2 purple) is held in
// the hand and thrown with a spin on release; the kind shown in the hand is the kind thrown.
#pragma once

#include <vector>

#include "platform/render/sprite_renderer.h"
#include "weapons/effects/cards.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace hf {

class CardCont : public BehaviourOf<CardCont, WeaponController> {
 public:
  static constexpr int kKinds = 3;
  static constexpr Color kHidden{1, 1, 1, 0};  // the hand card while it cools down

  const ColorSheme* colSch = nullptr;  // the hand card's colour by kind
  Ref<ABILITY_CLASS> Abilities;
  Ref<SpriteRenderer> sp;
  Ref<Rigidbody2D> Rb;
  float maniement = 0;  // handling force per unit of stick, newtons

  CardCont();
  void start() override;
  void fixed_update() override;
  void activePower(int numAbility, int NumTeam) override;
};

// Throws one card of the pool per use, of the kind it is given as numAbility.
class CardAbility : public BehaviourOf<CardAbility, KitAbility>, public CardThrower {
 public:
  static constexpr float kSpin = 10;        // angular impulse, newton-metre-seconds
  static constexpr float kThrowVolume = 0.6f;

  Ref<Rigidbody2D> rb;  // the kit body each card measures its distance from and swaps from
  ClipRef trow = nullptr;
  std::vector<Ref<Rigidbody2D>> bullets;  // the pool; its length is the pool size
  float SpeedBullet = 0;  // impulse per unit of aim, newton-seconds
  float defaultRot = 90;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
};

}  // namespace hf
