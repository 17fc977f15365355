// The crossbow: the bow's twin with an aim marker. Its counter rises only while the stick aims,
// its constant shot runs one shot ability and its release fires one of two powers, drawn at
// random at the start and again at every cooldown end; the string's middle slides back with the
// counter.
#pragma once

#include <array>

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/drawn_shot.h"

namespace hf {

class CrossBowCont : public BehaviourOf<CrossBowCont, DrawnShotCont> {
 public:
  static constexpr int kPowers = 2;

  Ref<ABILITY_CLASS> RepeatShots;  // the constant shot
  std::array<Ref<ABILITY_CLASS>, kPowers> abilities;
  // String ends (0 and 1), then the string's middle at rest (2) and fully drawn (3).
  std::array<Ref<GameObject>, 4> AttachFil;
  int SHOT_TIME = 50;  // draw steps of the constant shot
  Ref<GameObject> viseurPoint;  // pivot of the aim marker, kept at the crossbow
  Ref<SpriteRenderer> viseur;
  int angleRot = 0;  // degrees off the aim of the marker
  float markerAngle = 0;  // the marker's world rotation, degrees, kept while the kit turns

  CrossBowCont();
  void fixed_update() override;
  void activePower(int numAbility, int NumTeam) override;
  void draw_string(bool shooting, Vec2 at) override;

 protected:
  ABILITY_CLASS* constant_ability() const override { return RepeatShots.get(); }
  void init_more() override;

 private:
  float drawn_share() const;  // CoolDownShoot / SHOT_TIME
  void show_draw();           // the string's and the marker's colours for the drawn share
  void place_marker(Vec2 at);
};

class CrossBowShot : public BehaviourOf<CrossBowShot, DrawnShot> {
 public:
  Ref<CrossBowCont> crossbow;

  CrossBowShot() { soundBeforeSearch = true; }

 protected:
  DrawnShotCont* controller() const override { return crossbow.get(); }
};

}  // namespace hf
