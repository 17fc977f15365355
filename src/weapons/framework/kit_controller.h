// The controller shared by the further kits: the life cycle of WeaponController with its
// physics step and its activePower written once, so that a kit only sets, in its template,
// how it differs (how the aim pushes its body, which sprites show readiness and how, which
// ability a release fires) and overrides a step only where it adds work of its own.
//
// The step, in order: the counters (and, on the step the cooldown ends, the ready tint and
// for kits that load their abilities at random the next draw), the owner's aim, the handling
// force, arming and the release, and the facing of the sprites that turn with the aim.
#pragma once

#include <optional>
#include <vector>

#include "platform/render/sprite_renderer.h"
#include "weapons/framework/weapon_controller.h"

namespace hf {

// How the aim pushes the weapon body each physics step.
enum class Handling {
  PerStep,   // direction x maniement x the step length (newtons per unit of stick, x 0.02 s)
  PerForce,  // direction x maniement (newtons per unit of stick)
  None,      // the weapon hangs on its joint or steers itself
};

class KitController : public WeaponController {
 public:
  // Aim below this (either way, in x) keeps the facing sprites as they are.
  static constexpr float kFacingDeadZone = 0.1f;

  Ref<Rigidbody2D> Rb;  // the weapon body the handling force pushes
  float maniement = 0;
  Handling handling = Handling::PerStep;

  // Abilities by number; a release fires Abilities[n] for ability n.
  std::vector<Ref<ABILITY_CLASS>> Abilities;
  // Whether a release fires the loaded AbilityActive (the kits that load at random) or 0.
  bool firesLoaded = false;
  // Whether ability n runs with n as its variant (its numAbility), in place of TypeWeapon.
  bool passesNumber = false;
  // Whether Abilities[0] carries every ability number (with passesNumber, it branches on it).
  bool oneAbility = false;

  std::vector<Ref<SpriteRenderer>> sp;  // the parts that show readiness by their tint
  // The tint of `sp` while cooling down; none: the kit shows no cooldown.
  std::optional<Color> cooldownTint;
  // Whether `sp` shows the ready colour when the kit starts and when each cooldown ends.
  bool tintsReady = true;
  const ColorSheme* colSch = nullptr;        // ready colour by ability number, beside weapData.col
  const ColorSheme* colTeamIndic = nullptr;  // ready colour by the owner's team, when set
  std::vector<Ref<SpriteRenderer>> facing;   // sprites mirrored when the aim points left
  bool facingUpsideDown = false;             // `facing` mirrors top to bottom instead of left to right

  void start() override;
  void fixed_update() override;
  // Starts the cooldown of ability `numAbility`, shows it and runs Abilities[numAbility] for its
  // duration with the kit's variant.
  void activePower(int numAbility, int NumTeam) override;

 protected:
  // The ready tint; kits that show something else on that step override it.
  virtual void show_ready();
  // The ability the next release fires.
  int loaded() const { return firesLoaded ? AbilityActive : 0; }
  ABILITY_CLASS* ability(int n) const;
  void tint(Color c);
  // Mirrors `facing` by the sign of the aim's x beyond the dead zone.
  void face();
  // The handling force of `handling` on Rb.
  void push_weapon();
};

// Every rigid body under `root` (the owner's ragdoll and what it carries), for kits that move
// the whole fighter at once.
std::vector<Ref<Rigidbody2D>> bodies_under(GameObject* root);

}  // namespace hf
