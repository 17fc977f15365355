// Fighter health, the single entry for damage, the death sequence and the status effects:
// stun, spinning stun, paralysis, freeze and growth; the health bar and the shield colour.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

class GameManager;
class PlayerDirection;
class Equilibre;
class barre;
class TournateState;
class congelation;

class CharHP : public Behaviour<CharHP> {
 public:
  int TeamP = 0;
  float Hp = 1;
  Ref<Rigidbody2D> corps;
  float damRedu = 1;
  std::vector<Ref<Component>> scriptRemove;
  std::vector<Ref<Rigidbody2D>> allRb;
  Ref<Component> colWeap;  // implements OwnContact
  Ref<GameObject> bout;
  Ref<barre> barreHp;
  Ref<PlayerDirection> playerData;
  Ref<TournateState> stunTurn;
  Ref<congelation> congel;
  bool death = false;
  bool stun = false;
  Ref<GameManager> gManag;
  bool bot = false;
  bool Survival = false;
  bool mapEditor = false;

  // Damage taken since the match started (for results and tests).
  float damage_taken = 0;

  void start() override;

  void ApplyDamage(float damage);
  void InitPlayer(int Team, int Type);
  void stunAct(float time);
  void RemoveStun();
  void StunTurnante(float time);
  void ParalyseReverseTimer(float times, bool stopVel);
  void ParalyseReverse();
  void congelat(int time);
  void Bigger();
  void BiggerReverse();
  void BiggerReverseTimer(float time);
  void DeathStep1();
  void DeathStep2();

  // Called when the survival run ends through this fighter's death (set by the survival mode).
  std::function<void()> on_survival_death;

 private:
  bool match_over() const;
  GameObject* fighter_root() const;
  std::vector<std::pair<Ref<Rigidbody2D>, unsigned>> paralysed_;  // constraints before a paralysis
};

class TournateState : public Behaviour<TournateState> {
 public:
  bool Active = false;
  Ref<Rigidbody2D> Corps1, Corps2;
  Ref<Equilibre> Equil1, Equil2;
  float rotSide = 500;
  Ref<CharHP> owner;

  void ActivStun(float time);
  void RemoveStun();
  void fixed_update() override;
};

class congelation : public Behaviour<congelation> {
 public:
  Ref<CharHP> charData;
  int TimeCongel = 0;  // physics steps left
  std::vector<float> relativeRot;

  void ActivCongel(int time);
  void fixed_update() override;

 private:
  void set_scripts(bool on);
};

class barre : public Behaviour<barre> {
 public:
  Ref<CharHP> hp;
  float MaxHp = 1;
  std::array<Ref<SpriteRenderer>, 2> bar;
  int num = 0;  // physics steps left to show
  Ref<GameManager> gManag;

  void start() override;
  void fixed_update() override;
  void calcMaxHP();
  void ChangeHP(float hp);
};

class ColorShield : public Behaviour<ColorShield> {
 public:
  Ref<SpriteRenderer> sp;
  std::array<Color, 4> colTeam{};
  void on_enable() override;
};

}  // namespace hf
