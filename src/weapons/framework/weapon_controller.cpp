#include "weapons/framework/weapon_controller.h"

#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/team.h"

namespace hf {

void WeaponController::start() { StartGame = kStartDelay; }

void WeaponController::init_steps(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                                  int equipedPart, bool switch_off_first, bool keep_part) {
  if (switch_off_first) switch_kit_off();
  if (keep_part) PartEquipped = equipedPart;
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
    auto take = [&](std::initializer_list<bool*> slots) {
      for (bool* s : slots)
        if (*s) return false;
      for (bool* s : slots) *s = true;
      return true;
    };
    switch (equipedPart) {
      case 0: claimed = take({hand1}); break;
      case 1: claimed = take({hand2}); break;
      case 2: claimed = take({foot1}); break;
      case 3: claimed = take({foot2}); break;
      case 4: claimed = take({hand1, hand2}); break;
      case 5: claimed = take({foot1, foot2}); break;
      default: break;
    }
  }
  if (!claimed) {
    log::debug(game_object()->name(), ": body slot ", equipedPart, " refused");
    engine().destroy(game_object());
  }
  return claimed;
}

void WeaponController::take_owner(Rigidbody2D* limb, PlayerDirection* owner, int team) {
  numTeam = team;
  if (hj) hj->set_connected_body(limb);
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
}

void WeaponController::mount_on(Rigidbody2D* limb) {
  GameObject* o = game_object();
  if (limb) o->transform().set_position(Vec3{limb->position(), o->transform().position().z});
  o->set_active(true);
}

bool WeaponController::count_down() {
  --StartGame;
  const bool ends = TimeAbilityActive == 1;
  --TimeAbilityActive;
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
  if (s >= kArmSquared && ready()) AbilityEnabled = true;
  if (s == 0 && AbilityEnabled && playDir && !playDir->JoystickTouch && ready()) {
    activePower(ability, numTeam);
    AbilityEnabled = false;
    return true;
  }
  return false;
}

void WeaponController::start_cooldown(int numAbility) {
  AbilityActive = numAbility;
  TimeAbilityActive = TimeAbilityActiveMax = weapData ? weapData->cooldown(numAbility) : 0;
}

void WeaponController::fire(ABILITY_CLASS* ability, int numAbility) {
  if (ability) ability->activated(weapData ? weapData->duration(numAbility) : 0, playDir.get(), TypeWeapon, numTeam);
}

}  // namespace hf
