// The rocket boots: a foot kit, one boot on each of the owner's feet, with no handling force.
// Its one ability is a rocket kick: both boots are driven along the aim while the fighter's
// balance scripts are off, and the first contact of each boot sets off the one shared
// explosion and gives the fighter its balance back.
#pragma once

#include <array>
#include <vector>

#include "fighter/balance.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace hf {

class BootsDash;

class BootsCont : public BehaviourOf<BootsCont, WeaponController> {
 public:
  static constexpr float kImpactForce = 1045;   // newtons, of the impact object's effector
  static constexpr float kImpactRadius = 1.61f; // metres
  static constexpr float kLegSwing = 2000;      // the owner's leg scripts' revSpeed, degrees per second
  static constexpr float kSizeDelay = 0.1f;     // seconds after InitWeapon

  Ref<BootsDash> DashAttack;
  std::array<Ref<ParticleSystem>, 2> sp;  // the trails
  std::array<Ref<Rigidbody2D>, 2> rbBoots;
  std::array<Ref<Pied>, 2> bootPied;
  std::vector<Ref<SpriteRenderer>> colTeamSP_1, colTeamSP_2, colTeamSP_3;
  const ColorSheme* colTeamSp_1 = nullptr;
  const ColorSheme* colTeamSp_2 = nullptr;
  const ColorSheme* colTeamSp_3 = nullptr;
  const ColorSheme* colTeamIndic = nullptr;

  BootsCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void fixed_update() override;
  void activePower(int numAbility, int NumTeam) override;
  // Every balance script of the owner on or off: its foot scripts, torso scripts and leg scripts.
  void setAttack(bool state);
  void size();

 private:
  void trail_colour(Color c);
};

class BootsDash : public BehaviourOf<BootsDash, KitAbility> {
 public:
  static constexpr int kCoastSteps = 140;  // the boots are driven only while more steps are left

  Ref<BootsCont> Boots;
  float TotalTime = 0;
  ClipRef dash = nullptr, explose = nullptr;
  std::array<Ref<GameObject>, 2> PropulsePunch;
  Ref<GameObject> ExplosionBoots;
  std::array<Ref<Rigidbody2D>, 2> RbPropulsePunch;
  float speedDash = 0;  // newtons per unit of aim
  bool GoOn1 = false, GoOn2 = false;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
};

// On each boot: its contacts end the kick's loss of balance and set off the explosion.
class BootsCol : public Behaviour<BootsCol> {
 public:
  Ref<BootsDash> bootsAttack;
  bool Boots1 = false;
  Ref<Collider2D> cc;

  void on_collision_enter(const Collision2D& c) override;
  void exploseBoots();
  void reactiveCC();
};

}  // namespace hf
