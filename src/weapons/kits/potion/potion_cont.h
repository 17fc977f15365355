// The potion: held in one hand and left to hang (the aim does not steer it), with two abilities
// loaded at random after every cooldown. The giant potion makes its owner grow for 5 s while
// the potion punches along the aim again and again; the other throws a potion bomb (see
// potion_expose.h). Its picture and indicator turn over with the facing.
#pragma once

#include "fighter/char_hp.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/kit_controller.h"

namespace hf {

class PotionCont : public BehaviourOf<PotionCont, KitController> {
 public:
  static constexpr int kAbilities = 2;
  static constexpr Color kUsedTint{0, 0, 0, 0};  // the indicator vanishes while cooling down

  Ref<SpriteRenderer> spSkin;   // the potion's picture
  Ref<SpriteRenderer> spIndic;  // the indicator, also sp[0]
  float posSpIndic = 0;         // the indicator's local y as set up
  Ref<GameObject> fluidEffect;  // switched on by the giant potion

  PotionCont();
  // Loads and shows the first ability.
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  // Only the start delay: the first ability was loaded at set-up.
  void start() override { StartGame = kStartDelay; }
  void fixed_update() override;

 private:
  // By the aim of the step before: right of 0.1 upright, otherwise (a centred stick too) over.
  void face_by_last_aim();
};

class PotionGeant : public BehaviourOf<PotionGeant, KitAbility> {
 public:
  static constexpr int kWindUp = 4;      // steps back before the punch
  static constexpr int kCycle = 20;      // steps of one punch
  static constexpr float kGrowSeconds = 5;
  static constexpr float kBigScale = 1.5f;
  static constexpr Vec3 kShockAt{0, 0.51f, 0};  // the shock effect on the potion, local

  Ref<PotionCont> potion;
  Ref<Rigidbody2D> rbPotion;
  ClipRef Grow = nullptr, Small = nullptr;
  Ref<GameObject> Flow;  // the shock effect, made on first use
  float speedDash = 0;   // metres per second of the punch
  Ref<CharHP> CharData;
  int punchTime = 0;
  bool punch = false;
  bool BIG = false;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;
  void small();

 private:
  // The balance the punch switched off, given back once (never to a dead owner).
  void give_balance_back();
  bool balanceOff_ = false;
};

}  // namespace hf
