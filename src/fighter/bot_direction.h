// The older bot controller: every 0.8 s it draws one weighted action (chase, wander, push the
// stick down, push it up), fires its kit by the weapon's class, and gives way for a while when a
// danger sensor tells it to steer away.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace hf {

class Human;
class PlayerDirection;

// How a bot uses a weapon: shoot from afar, strike up close, or fire it to get away.
struct BotWeaponClass {
  bool Range = false;
  bool Close = false;
  bool Escape = false;
  bool operator==(const BotWeaponClass&) const = default;
};
// The class of weapon number w (1 to 40); no class for 0 and numbers the table leaves out.
BotWeaponClass bot_weapon_class(int w);

class AiDirection : public Behaviour<AiDirection> {
 public:
  // Action weights of one draw.
  struct Weights {
    int R_Cherche = 0, R_Random = 0, R_Shield = 0, R_Jump = 0;
    bool operator==(const Weights&) const = default;
  };
  // The weights for chance level L under the energy-shield rule, with the enemy near or not;
  // the survival mode never pushes the stick down or up.
  static Weights action_weights(int L, bool energy_shield, bool near, bool survival_mode);

  int Level = 0;  // chance level: fires on `Level` draws in 10; 5 in survival
  int R_Cherche = 0, R_Random = 0, R_Shield = 0, R_Jump = 0;
  int R_Ability = 0;
  Vec2 DirPlayer{};
  Ref<PlayerDirection> Playdir;
  bool OnePlayerOrSurvival = false;
  Ref<GameObject> PlayerOne;
  std::vector<Ref<Human>> OtherStickman;
  bool IsAvoiding = false;
  bool Close = false, Range = false, Escape = false;
  bool IsFollowing = false;
  bool near = false;
  bool AI_SurvivalMode = false;
  // The hand-out's random pick (template index) for slot 2, -1 when none; read when the stored
  // weapon of slot 2 is the random one.
  int Choose2 = -1;

  void start() override;

  void InitAi();
  void WeaponType();
  void chooseAction();
  void WeaponAbility();
  void WaitForAvoid();
  void afterAbility();
  void AvoidEnd();

 private:
  void set_direction(Vec2 d);
  Vec2 own_position() const;
};

// Forwards danger-avoidance directions to its bot once the match has settled (0.5 s).
class AiManaj : public Behaviour<AiManaj> {
 public:
  Ref<AiDirection> playerJaune;
  bool launch = false;

  void start() override;
  void OnAvoidDanger(Vec2 avoidDir);
  void launcht() { launch = true; }
};

// A marker the scenes put on objects; it has no behaviour.
class EloigneAI : public Behaviour<EloigneAI> {};

// Puts the older bot on a fighter at a chance level, with its danger entry, chasing `player_one`
// when given. Returns the controller.
AiDirection* attach_direction_bot(PlayerDirection* fighter, int level, GameObject* player_one = nullptr);

}  // namespace hf
