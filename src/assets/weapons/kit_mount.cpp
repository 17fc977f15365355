/*
 * Registers the impact, axe and bomb templates, and mounts a kit by template name on a fighter's
 * limb. Registration has to come first, because mount_kit finds its template by name.
 */
#include "assets/weapons/kit_mount.h"

#include "assets/weapons/axe_template.h"
#include "assets/weapons/bomb_template.h"
#include "assets/weapons/impact_template.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "weapons/framework/weapon_bases.h"

namespace hf::assets {

void register_weapon_templates() {
  register_impact_template();
  register_axe_templates();
  register_bomb_templates();
}

Rigidbody2D* slot_limb(PlayerDirection* fighter, int equipedPart) {
  if (!fighter) return nullptr;
  switch (equipedPart) {
    case 1: return fighter->mainsR[1].get();
    case 2: case 5: return fighter->PiedsR[0].get();
    case 3: return fighter->PiedsR[1].get();
    // Codes 0 and 4 take the first hand, and so does any code outside 0 to 5.
    default: return fighter->mainsR[0].get();
  }
}

GameObject* mount_kit(const std::string& template_name, GameObject* fighter_root, Rigidbody2D* limb,
                      PlayerDirection* owner, int team, int equipedPart) {
  GameObject* kit = engine().instantiate(template_name, {}, 0, fighter_root);
  if (!kit) return nullptr;
  auto* cont = kit->get_component<WEAPON_CLASS>();
  // InitWeapon belongs to the controller, so the root object must carry one before the kit can be
  // bound.
  if (!cont) {
    log::warn("weapon template ", template_name, " has no controller");
    return nullptr;
  }
  cont->InitWeapon(limb, 0, owner, team, equipedPart);
  return kit;
}

}  // namespace hf::assets
