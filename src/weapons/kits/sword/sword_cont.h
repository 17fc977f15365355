// The sword: held in one hand, with no handling force of its own; the aim only arms it. Its
// one ability is a dash that carries the sword along the aim, leaving a trail. A bar on the
// blade shows the cooldown: it empties during the dash and fills again, in the owner's team
// colour, while the sword cools down.
#pragma once

#include "platform/render/sprite_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/kit_controller.h"

namespace hf {

class SwordDash;

// The cooldown bar, filled to `f` (0 to 1): its height and where it sits along the blade.
void draw_sword_bar(SpriteRenderer* bar, float f);

class SwordCont : public BehaviourOf<SwordCont, KitController> {
 public:
  static constexpr Color kUsedTint{0.9f, 0.9f, 0.9f, 1};

  const ColorSheme* colTeam = nullptr;  // the colour of spTeam by team
  Ref<SpriteRenderer> spTeam;
  Ref<SwordDash> DashAttack;

  SwordCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void fixed_update() override;
};

class SwordDash : public BehaviourOf<SwordDash, KitAbility> {
 public:
  static constexpr Vec2 kTrailAt{0, 1.18f};  // local, on the sword body

  Ref<SwordCont> sword;
  Ref<Rigidbody2D> rbSword;
  float TotalTime = 0;
  Ref<SpriteRenderer> sp;  // the bar it empties
  ClipRef dashSound = nullptr;
  Ref<GameObject> Flow;    // the trail, made on first use
  float speedDash = 0;     // metres per second along the aim

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
};

}  // namespace hf
