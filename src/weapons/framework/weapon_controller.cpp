/*
 * Carries a weapon kit from being hung on a fighter to firing and cooling down. InitWeapon binds
 * owner, team, joints and layers; after that the physics step works on shared counters and the
 * copied stick direction. count_down moves the timers that ready() tests, take_direction refreshes
 * what handle and arm_and_fire read, and activePower in the concrete kit is expected to use
 * start_cooldown and the fire helpers.
 */
#include "weapons/framework/weapon_controller.h"

#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/team.h"

namespace hf {

namespace {
Rigidbody2D* limb_of(PlayerDirection* owner, Rigidbody2D* attached, OwnerLimb which) {
  // The given limb is returned before the owner is looked at, so such a joint connects even
  // without an owner; the other choices then give null.
  if (which == OwnerLimb::Attached) return attached;
  if (!owner) return nullptr;
  switch (which) {
    case OwnerLimb::Hand1: return owner->mainsR[0].get();
    case OwnerLimb::Hand2: return owner->mainsR[1].get();
    case OwnerLimb::Foot1: return owner->PiedsR[0].get();
    default: return owner->PiedsR[1].get();
  }
}
}  // namespace

void WeaponController::start() {
  // An override of start has to call this one: with StartGame left at 0 the kit would be ready at
  // once.
  StartGame = kStartDelay;
  if (drawnAbilities > 0) draw_ability();
}

void WeaponController::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                                  int equipedPart) {
  // Off before the joints are connected and the object is moved; mount_on switches it on again as
  // the last step.
  if (initShape.switch_off_first) switch_kit_off();
  if (initShape.keep_part) PartEquipped = equipedPart;
  claim_slot(playdirPl, equipedPart);
  take_owner(attachedMembre, playdirPl, NumTeam);
  bind_contacts(playdirPl, NumTeam);
  TypeWeapon = variance;
  take_team_layer(NumTeam);
  mount_on(attachedMembre);
}

void WeaponController::switch_kit_off() { game_object()->set_active(false); }

bool WeaponController::claim_slot(PlayerDirection* owner, int equipedPart) {
  bool claimed = false;
  if (owner) {
    bool* hand1 = &owner->main1eq;
    bool* hand2 = &owner->main2eq;
    bool* foot1 = &owner->pied1eq;
    bool* foot2 = &owner->pied2eq;
    // Refused when any slot of `needs` is taken; otherwise every slot of `takes` is set.
    auto take = [](std::initializer_list<bool*> needs, std::initializer_list<bool*> takes) {
      // All needed slots are tested before one is set, so a refused claim leaves the owner's flags
      // untouched.
      for (bool* s : needs)
        if (*s) return false;
      for (bool* s : takes) *s = true;
      return true;
    };
    switch (initShape.claim) {
      case SlotClaim::BothHands: claimed = take({hand1, hand2}, {hand1, hand2}); break;
      case SlotClaim::EitherHandFirst: claimed = take({hand1, hand2}, {hand1}); break;
      case SlotClaim::FirstFootNone: claimed = take({foot1}, {}); break;
      case SlotClaim::ByCode:
        switch (equipedPart) {
          case 0: claimed = take({hand1}, {hand1}); break;
          case 1: claimed = take({hand2}, {hand2}); break;
          case 2: claimed = take({foot1}, {foot1}); break;
          case 3: claimed = take({foot2}, {foot2}); break;
          case 4: claimed = take({hand1, hand2}, {hand1, hand2}); break;
          // Refused on the first foot alone, as the other codes test only what they take.
          case 5: claimed = take({foot1}, {foot1, foot2}); break;
          default: break;
        }
        break;
    }
  }
  // A missing owner or an equipedPart outside 0 to 5 under ByCode ends here too, as claimed is
  // still false.
  if (!claimed) {
    log::debug(game_object()->name(), ": body slot ", equipedPart, " refused");
    engine().destroy(game_object());
  }
  return claimed;
}

void WeaponController::take_owner(Rigidbody2D* limb, PlayerDirection* owner, int team) {
  numTeam = team;
  if (hj) hj->set_connected_body(limb);
  for (LimbJoint& j : limbJoints)
    if (j.joint) j.joint->set_connected_body(limb_of(owner, limb, j.limb));
  rbAttached = limb;
  playDir = owner;
}

void WeaponController::bind_contacts(PlayerDirection* owner, int team) {
  for (auto& c : colWeap) {
    if (!c) continue;
    c->teamEffect = team;
    c->ChangeExplosMask(owner);
    c->PlayerBout2 = owner;
  }
}

void WeaponController::take_team_layer(int team) {
  GameObject* o = game_object();
  o->set_layer(team::weapon_layer(team, o->layer()));
  // The parts copy the layer the kit object now has, so for a team outside 0 to 3 they take the
  // object's existing layer.
  for (auto& part : layerParts)
    if (part) part->set_layer(o->layer());
}

void WeaponController::mount_on(Rigidbody2D* limb) {
  GameObject* o = game_object();
  // The limb gives only x and y; the kit keeps its own z.
  if (limb && initShape.move_to_limb) o->transform().set_position(Vec3{limb->position(), o->transform().position().z});
  o->set_active(true);
}

void WeaponController::set_impact_push(float force, float radius) {
  if (colWeap.empty() || !colWeap[0] || !colWeap[0]->impact) return;
  colWeap[0]->impact->set_force_magnitude(force);
  if (auto* c = colWeap[0]->impact->game_object()->get_component<CircleCollider2D>()) c->set_radius(radius);
}

bool WeaponController::count_down() {
  --StartGame;
  // Tested before the decrement, so it holds on one step per cooldown: 1 becomes 0 and reports, 0
  // becomes -1 and does not. A cooldown started at 0 skips both the report and the draw.
  const bool ends = TimeAbilityActive == 1;
  --TimeAbilityActive;
  ++TimeShoot;
  if (ends && drawnAbilities > 0) draw_ability();
  return ends;
}

void WeaponController::take_direction() {
  if (playDir) direction = playDir->direction;
}

void WeaponController::handle(Rigidbody2D* body, float factor) {
  if (body) body->add_force(direction * factor * game_time().fixed_delta_time);
}

bool WeaponController::arm_and_fire(int ability) {
  const float s = direction.sqr_length();
  // A stick length of about 0.45 arms (0.45 squared is 0.2025). Lengths between that and 0 neither
  // arm nor disarm, so a slow release still fires once it reaches exactly 0.
  if (s >= kArmSquared && ready()) AbilityEnabled = true;
  if (s == 0 && AbilityEnabled && playDir && !playDir->JoystickTouch && ready()) {
    // AbilityEnabled is still true while activePower runs and is cleared only afterwards.
    activePower(ability, numTeam);
    AbilityEnabled = false;
    return true;
  }
  return false;
}

bool WeaponController::constant_shot_due() const {
  // Reads the owner's stick directly, not the copy in direction, and accepts the slightest
  // deflection, unlike arming.
  return TimeShoot >= TimeRepeatShoot && playDir && playDir->direction.sqr_length() != 0 && StartGame <= 0;
}

bool WeaponController::constant_shot() {
  if (!constant_shot_due()) return false;
  if (ConstantShot) ConstantShot->activated(kConstantShotSteps, playDir.get(), TypeWeapon, numTeam);
  // The count restarts even when no ConstantShot is set, and the caller still gets true.
  TimeShoot = 0;
  return true;
}

void WeaponController::start_cooldown(int numAbility) {
  AbilityActive = numAbility;
  // Both fields get the same value, so TimeAbilityActiveMax keeps the full length while the other
  // counts down. Without weapData the cooldown is 0 and ready() holds again once the start delay
  // is over.
  TimeAbilityActive = TimeAbilityActiveMax = weapData ? weapData->cooldown(numAbility) : 0;
}

void WeaponController::fire(ABILITY_CLASS* ability, int numAbility) {
  if (ability) ability->activated(weapData ? weapData->duration(numAbility) : 0, playDir.get(), TypeWeapon, numTeam);
}

void WeaponController::fire_loaded(ABILITY_CLASS* ability) {
  // start_cooldown(0) overwrites AbilityActive with 0, so the loaded number is saved first and put
  // back before the ability receives it.
  const int loaded = AbilityActive;
  start_cooldown(0);
  AbilityActive = loaded;
  if (ability) ability->activated(weapData ? weapData->duration(0) : 0, playDir.get(), loaded, numTeam);
}

void WeaponController::draw_ability() {
  // The upper bound is excluded: drawnAbilities 3 gives 0, 1 or 2, and the same ability can come
  // up twice running.
  AbilityActive = rng().range(0, drawnAbilities);
  log::debug(game_object()->name(), ": ability ", AbilityActive, " loaded");
}

Color WeaponController::ready_colour(const ColorSheme* palette) const {
  if (palette) return palette->at(AbilityActive);
  return weapData ? weapData->colour(AbilityActive) : Color::white();
}

}  // namespace hf
