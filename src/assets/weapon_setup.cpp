/*
 * Resolves the four slots' weapon numbers to picks, keeps them on a WeaponHandOut object in the
 * scene and mounts kits on the fighters present. slot_weapon reads that record later, so it
 * answers 0 until a hand-out has run.
 */
#include "assets/weapon_setup.h"

#include "assets/weapon_table.h"
#include "assets/weapons/kit_mount.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"

namespace hf::assets {

int weapSel(int SelectWeap) {
  // Number 13 gives 12 if its kit exists, else -1; zero and negative numbers go on to the draw.
  if (SelectWeap >= 1) return has_kit(SelectWeap) ? SelectWeap - 1 : -1;
  const std::vector<int> pool = weapons_with_kits();
  if (pool.empty()) return -1;
  return pool[static_cast<size_t>(rng().range(0, static_cast<int>(pool.size())))] - 1;
}

void hand_out_weapons(const std::array<PlayerDirection*, 4>& fighters) {
  GameManager* gm = GameManager::get();
  if (!gm) return;
  auto* record = engine().create_object("WeaponHandOut")->add_component<WeaponHandOut>();
  std::array<int, 4>& pick = record->Choose;
  pick[0] = weapSel(gm->weapon(0));
  for (int s = 1; s < 4; ++s) pick[s] = gm->RandomSameWeapon ? pick[0] : weapSel(gm->weapon(s));
  for (int s = 0; s < 4; ++s) {
    // An absent slot keeps its pick in the record; just the mounting is skipped.
    if (pick[s] < 0 || !fighters[s] || gm->TypePl[s] < 0) continue;
    const int team = layers::valid_team(gm->TeamPl[s]) ? gm->TeamPl[s] : 0;
    GameObject* root = fighters[s]->game_object();
    GameObject* kit = mount_weapon(pick[s], root, slot_limb(fighters[s], 0), fighters[s], team, 0);
    if (!kit) continue;
    // The kit keeps its template size on a scaled fighter.
    const float scale = root->transform().local_scale().x;
    // On a root scaled 2, a kit of scale 1 gets local scale 0.5.
    if (scale != 0) kit->transform().set_local_scale(kit->transform().local_scale() * (1 / scale));
  }
}

int slot_weapon(int slot) {
  if (slot < 0 || slot > 3) return 0;
  auto* record = engine().find_object_of_type<WeaponHandOut>(true);
  if (!record) return 0;
  // A pick of -1 becomes 0, the answer for no weapon.
  return record->Choose[static_cast<size_t>(slot)] + 1;
}

}  // namespace hf::assets
