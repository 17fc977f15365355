// The saber: a pair of energy blades, one in each hand. Every release switches the stance
// between dual (a blade in each hand) and joined (both blades on the first hand, end to end).
// Every 5 s one of two powers charges at random, shown by the blades' tint and an indicator,
// and the next release spends it with the switch: a twin laser shot from both blades, or a spin
// of both blades that also throws the fighter along the aim.
#pragma once

#include <array>
#include <vector>

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/kit_controller.h"

namespace hf {

class SaberCont : public BehaviourOf<SaberCont, KitController> {
 public:
  static constexpr int kPowers = 2;
  static constexpr float kFirstCharge = 0.2f;  // seconds after start-up
  static constexpr float kRecharge = 5;        // seconds after a power is spent
  static constexpr float kScaleCopy = 0.1f;    // seconds after set-up: the second blade takes the first's scale
  static constexpr float kDualShare = 1.7f;    // the dual stance's second blade: speedMain / this
  static constexpr Color kUsedTint{1, 1, 1, 1};
  static constexpr Color kPowerTints[kPowers] = {Color{0, 1, 1, 1}, Color{1, 1, 0, 1}};

  std::array<Ref<HingeJoint2D>, 2> hjs;  // blade 0 on hand 1; blade 1 on hand 2 or on blade 0
  std::array<Ref<Rigidbody2D>, 2> rbgloves;  // the blades
  bool stance = false;   // false dual, true joined; as the template joins blade 1
  bool Ability = false;  // a power is charged
  int numPower = 0;      // which
  std::array<Ref<GameObject>, kPowers> Indic;
  Ref<ABILITY_CLASS> StanceSwitch;  // Abilities holds the two powers
  float speedMain = 0;  // newtons per unit of aim
  std::vector<Ref<Rigidbody2D>> rigid;  // every body of the owner's fighter
  const ColorSheme* colTeam = nullptr;
  std::array<Ref<SpriteRenderer>, 2> spTeam;
  float energy = 0;

  SaberCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void start() override;
  void fixed_update() override;
  // Switches the stance and, when a power is charged, spends it.
  void activePower(int numAbility, int NumTeam) override;
  // Charges a power drawn at random and shows it.
  void powerAct();

  Rigidbody2D* hand(int k) const;
  Rigidbody2D* arm(int k) const;
};

}  // namespace hf
