// The bow: held in one hand with its string to the other, it draws and shoots an arrow each
// time its counter reaches the mark while the aim stick is held, and on release fires its
// power, a rapid burst of arrows with every balance script of the fighter off.
#pragma once

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/drawn_shot.h"

namespace hf {

class BowCont : public BehaviourOf<BowCont, DrawnShotCont> {
 public:
  static constexpr double kStringDrawnAbove = 35;  // r beyond which the string runs to the hand

  Ref<ABILITY_CLASS> FastShots;  // the BowShot: the constant shot and the power
  Ref<GameObject> AttachFil1, AttachFil2;  // the string's ends on the bow

  void fixed_update() override;
  void activePower(int numAbility, int NumTeam) override;
  void draw_string(bool shooting, Vec2 at) override;
  void shot_ended() override;
  // Every balance script of the owner on or off.
  void setAttack(bool state);

 protected:
  ABILITY_CLASS* constant_ability() const override { return FastShots.get(); }

 private:
  bool powerTookBalance = false;  // the power switched the balance off and owes it back
};

class BowShot : public BehaviourOf<BowShot, DrawnShot> {
 public:
  Ref<BowCont> bow;

 protected:
  DrawnShotCont* controller() const override { return bow.get(); }
};

}  // namespace hf
