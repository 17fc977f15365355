// What every weapon controller shares: the fields of the kit life cycle and its steps, which
// each kit calls in its own order. A kit is hung on a fighter by InitWeapon, waits out a start
// delay, arms while the owner's stick is pushed, fires an ability on the first step the stick
// is back at rest, then waits out that ability's cooldown. All timers count physics steps.
//
// The ways kits differ in these steps are fields a kit's template or constructor sets, so that
// no kit writes its own InitWeapon: which InitWeapon steps it has and how it claims body slots
// (`initShape`), joints beyond `hj` to other limbs of the owner (`limbJoints`), further parts
// that take the team's weapon layer (`layerParts`), the constant shot of the ranged kits, and
// a next ability drawn at random when the cooldown ends (`drawnAbilities`).
#pragma once

#include <vector>

#include "fighter/player_direction.h"
#include "platform/physics/physics.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/data_assets.h"
#include "weapons/framework/weapon_bases.h"

namespace hf {

// How a kit claims the owner's body slots. A refused kit is destroyed at the end of the frame.
enum class SlotClaim {
  ByCode,           // by InitWeapon's equipedPart: 0, 1 a hand; 2, 3 a foot; 4 both hands; 5 both feet
  BothHands,        // refused when either hand is taken; takes both
  EitherHandFirst,  // refused when either hand is taken; takes the first hand only
  FirstFootNone,    // refused when the first foot is taken; takes nothing
};

// The InitWeapon steps a kit has; the full form has them all.
struct InitShape {
  bool switch_off_first = true;  // step 1: the kit object off until it is placed
  bool keep_part = true;         // step 2: PartEquipped = equipedPart
  SlotClaim claim = SlotClaim::ByCode;
  bool move_to_limb = true;      // step 8: placed at the limb (else switched on where it stands)
};

// A limb of the owner, for joints that hold on to a limb other than the one the kit is given.
enum class OwnerLimb { Attached, Hand1, Hand2, Foot1, Foot2 };
struct LimbJoint {
  Ref<Joint2D> joint;
  OwnerLimb limb = OwnerLimb::Attached;
};

class WeaponController : public WEAPON_CLASS {
 public:
  static constexpr int kStartDelay = 100;      // physics steps (2 s) before anything fires
  static constexpr float kArmSquared = 0.2f;   // squared stick length that arms
  static constexpr int kConstantShotSteps = 10;  // how long each constant shot runs

  int TypeWeapon = 0;  // the weapon variant; passed to abilities as numAbility
  int numTeam = 0;
  Ref<HingeJoint2D> hj;  // to the limb InitWeapon gives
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

  InitShape initShape;
  std::vector<LimbJoint> limbJoints;
  std::vector<Ref<GameObject>> layerParts;  // parts beside the kit object on the team's weapon layer

  // Ranged kits: the ability fired again and again while the stick is held.
  Ref<ABILITY_CLASS> ConstantShot;
  int TimeRepeatShoot = 0;  // steps between constant shots
  int TimeShoot = 0;        // steps since the last one

  // Kits that load their next ability at random: how many they draw from (0: the kit chooses
  // its abilities itself). The draw is made when the kit starts and when each cooldown ends.
  int drawnAbilities = 0;

  // Steps 1 to 8 as `initShape` says; step 9, the tint, is the kit's own (a kit that has one
  // calls this first).
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void start() override;

 protected:
  // ---- InitWeapon, by step number ----
  void switch_kit_off();  // 1
  // 3. Claims the owner's body slots as `initShape.claim` says; a refused kit is destroyed at
  // the end of the frame (the remaining steps still run on it). True when claimed.
  bool claim_slot(PlayerDirection* owner, int equipedPart);
  void take_owner(Rigidbody2D* limb, PlayerDirection* owner, int team);  // 4
  void bind_contacts(PlayerDirection* owner, int team);                  // 5
  void take_team_layer(int team);                                        // 7
  void mount_on(Rigidbody2D* limb);                                      // 8
  // The push of the first contact component's impact object: its point effector's force
  // (newtons) and the radius of its circle (metres).
  void set_impact_push(float force, float radius);

  // ---- the physics step ----
  // 1. Counts StartGame and the cooldown down (and the constant shot's steps up); true on the
  // step the cooldown goes from 1 to 0, after the next ability is drawn on that step.
  bool count_down();
  void take_direction();  // 3
  // 4. The handling force: direction x factor x the step length, on `body`.
  void handle(Rigidbody2D* body, float factor);
  // 5, 6. Arms while the stick is pushed and, on the first step it is exactly at rest and
  // untouched, calls activePower(ability, numTeam). True when it fired.
  bool arm_and_fire(int ability);
  bool ready() const { return TimeAbilityActive <= 0 && StartGame <= 0; }
  // 7. Whether a constant shot is due: TimeRepeatShoot steps since the last, the owner's stick
  // off centre and the start delay over. The cooldown does not hold it back.
  bool constant_shot_due() const;
  // 7. Fires ConstantShot for kConstantShotSteps when it is due and restarts its count. True
  // when it fired.
  bool constant_shot();

  // ---- activePower ----
  void start_cooldown(int numAbility);                // 1, 2
  void fire(ABILITY_CLASS* ability, int numAbility);  // 4
  // Kits whose one ability branches on the loaded AbilityActive: the cooldown and duration of
  // entry 0, AbilityActive kept, and `ability` run with AbilityActive as its variant.
  void fire_loaded(ABILITY_CLASS* ability);

  // ---- kits that load their next ability at random ----
  // AbilityActive = a uniform draw from 0 to drawnAbilities - 1, written to the debug log.
  void draw_ability();
  // The colour that shows ability AbilityActive ready: its entry of `palette` (the kit's
  // colSch) when the kit has one, else weapData.col.
  Color ready_colour(const ColorSheme* palette = nullptr) const;
};

}  // namespace hf
