// What every weapon controller shares: the fields of the kit life cycle and its steps, which
// each kit calls in its own order. A kit is hung on a fighter by InitWeapon, waits out a start
// delay, arms while the owner's stick is pushed, fires an ability on the first step the stick
// is back at rest, then waits out that ability's cooldown. All timers count physics steps.
#pragma once

#include <vector>

#include "fighter/player_direction.h"
#include "platform/physics/physics.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/data_assets.h"
#include "weapons/framework/weapon_bases.h"

namespace hf {

class WeaponController : public WEAPON_CLASS {
 public:
  static constexpr int kStartDelay = 100;      // physics steps (2 s) before anything fires
  static constexpr float kArmSquared = 0.2f;   // squared stick length that arms

  int TypeWeapon = 0;  // the weapon variant; passed to abilities as numAbility
  int numTeam = 0;
  Ref<HingeJoint2D> hj;
  Ref<Rigidbody2D> rbAttached;
  Vec2 direction{};
  Ref<PlayerDirection> playDir;
  const WeaponData* weapData = nullptr;
  bool AbilityEnabled = false;  // armed: the next release fires
  int TimeAbilityActive = 0;    // cooldown steps left; counts down without bound
  int TimeAbilityActiveMax = 0;
  int AbilityActive = 0;
  std::vector<Ref<CollisionWeapon>> colWeap;
  int StartGame = 0;
  int PartEquipped = 0;

  void start() override;

 protected:
  // ---- InitWeapon, by step number ----
  // Steps 1 to 8 in order; steps 1 (kit off) and 2 (PartEquipped) only when the kit has them.
  // Step 9, the tint, is the kit's own.
  void init_steps(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam, int equipedPart,
                  bool switch_off_first, bool keep_part);
  void switch_kit_off();  // 1
  // 3. Claims the body slot on the owner by the slot table; a refused kit is destroyed at the
  // end of the frame (the remaining steps still run on it). True when claimed.
  bool claim_slot(PlayerDirection* owner, int equipedPart);
  void take_owner(Rigidbody2D* limb, PlayerDirection* owner, int team);  // 4
  void bind_contacts(PlayerDirection* owner, int team);                  // 5
  void take_team_layer(int team);                                        // 7
  void mount_on(Rigidbody2D* limb);                                      // 8

  // ---- the physics step ----
  // 1. Counts StartGame and the cooldown down; true on the step the cooldown goes from 1 to 0.
  bool count_down();
  void take_direction();  // 3
  // 4. The handling force: direction x factor x the step length, on `body`.
  void handle(Rigidbody2D* body, float factor);
  // 5, 6. Arms while the stick is pushed and, on the first step it is exactly at rest and
  // untouched, calls activePower(ability, numTeam). True when it fired.
  bool arm_and_fire(int ability);
  bool ready() const { return TimeAbilityActive <= 0 && StartGame <= 0; }

  // ---- activePower ----
  void start_cooldown(int numAbility);                // 1, 2
  void fire(ABILITY_CLASS* ability, int numAbility);  // 4
};

}  // namespace hf
