/*
 * Holds the fixed list of weapon numbers and joins it to the kit records gathered by the build.
 * index_kits checks the records against the list, kits_by_number keeps the checked result, and the
 * lookups, the menu text, the template registration and mount_weapon all go through it.
 * register_weapon_templates has to run before mount_weapon, which instantiates a kit by its
 * template name.
 */
#include "assets/weapon_table.h"

#include <sstream>
#include <string_view>

#include "assets/effects/effect_templates.h"
#include "assets/weapons/impact_template.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "weapons/framework/weapon_bases.h"
#include "weapons/kits/gathered.h"

namespace hf::assets {

namespace {
// One-letter flags keep the table's columns aligned: close, range and escape, with the underscore
// for false.
constexpr bool C = true, R = true, E = true, _ = false;
}  // namespace

const std::array<WeaponEntry, kWeaponCount>& weapon_table() {
  // Row order matters: weapon_entry finds number n at index n - 1 without comparing the number
  // field, so a row moved or left out would shift the lookups after it.
  static constexpr std::array<WeaponEntry, kWeaponCount> table = {{
      {1, "Dagger", C, _, E},
      {2, "Axe", C, _, _},
      {3, "Bazooka", _, R, E},
      {4, "Bow", _, R, _},
      {5, "Boomerang", _, R, E},
      {6, "Bomb", C, _, E},
      {7, "Shuriken", _, R, E},
      {8, "Arm cannon", _, R, _},
      {9, "Twin blades", _, R, E},
      {10, "Battle axe", C, _, _},
      {11, "Boots", C, _, E},
      {12, "Portal gun", _, R, E},
      {13, "Katana", C, _, E},
      {14, "Lollipop", C, _, E},
      {15, "Gun", _, R, _},
      {16, "Flashlight", _, R, _},
      {17, "Hammer", C, _, _},
      {18, "Claw", C, _, _},
      {19, "Scythe", C, _, E},
      {20, "Shell", _, R, _},
      {21, "Cards", _, R, _},
      {22, "Mace", C, _, _},
      {23, "Crossbow", _, R, _},
      {24, "Flail", C, _, _},
      {25, "Paintbrush", _, R, _},
      {26, "Harp", _, R, _},
      {27, "Laser sword", C, _, _},
      {28, "Guitar", _, R, _},
      {29, "Grappling hook", _, R, E},
      {30, "Pickaxe", _, R, _},
      {31, "Sniper", _, R, E},
      {32, "Ice cream", _, R, _},
      {33, "Spear", C, _, _},
      {34, "Lamp", _, R, _},
      {35, "Sceptre", _, R, _},
      {36, "Iron hand", _, R, _},
      {37, "Sword", C, _, E},
      {38, "Gauntlet", _, R, _},
      {39, "Potion", _, R, _},
      {40, "Boxing gloves", _, R, _},
      {41, "Magnet", _, _, _},
      {42, "Circular saw", _, _, _},
      {43, "Saber", _, _, _},
      {44, "Lance", _, _, _},
      {45, "Shield", _, _, _},
      {46, "Staff", _, _, _},
      {47, "Wheel", _, _, _},
      {48, "Hoverboard", _, _, _},
  }};
  return table;
}

const WeaponEntry* weapon_entry(int number) {
  if (number < 1 || number > kWeaponCount) return nullptr;
  return &weapon_table()[static_cast<size_t>(number - 1)];
}

// A record numbered 13 and named "Katana" lands at index 12. If a second record claims 13, the
// first one keeps the place and the second is logged and dropped. The span must hold no null
// pointers, since each record is read at once.
std::array<const KitRecord*, kWeaponCount> index_kits(std::span<const KitRecord* const> records) {
  std::array<const KitRecord*, kWeaponCount> out{};
  for (const KitRecord* k : records) {
    const WeaponEntry* e = weapon_entry(k->number);
    // The null test comes first because it also proves the number is within 1 to 48; the index
    // k->number - 1 is valid only after it.
    if (!e || std::string_view(e->name) != k->name || out[static_cast<size_t>(k->number - 1)]) {
      log::error("kit ", k->name, " claims weapon number ", k->number, ", which is not its own");
      continue;
    }
    out[static_cast<size_t>(k->number - 1)] = k;
  }
  return out;
}

namespace {
const std::array<const KitRecord*, kWeaponCount>& kits_by_number() {
  // Built on the first call and kept, so the checks and their error messages happen once.
  static const auto by_number = index_kits(kits::gathered());
  return by_number;
}
}  // namespace

const KitRecord* kit_of(int number) {
  // weapon_entry serves here as the range check that keeps number - 1 inside the array.
  return weapon_entry(number) ? kits_by_number()[static_cast<size_t>(number - 1)] : nullptr;
}

bool has_kit(int number) { return kit_of(number) != nullptr; }

std::vector<int> weapons_with_kits() {
  std::vector<int> out;
  // The table runs in ascending number order, which is what makes the result ascending.
  for (const WeaponEntry& e : weapon_table())
    if (has_kit(e.number)) out.push_back(e.number);
  return out;
}

std::string weapon_list_text() {
  std::ostringstream s;
  for (int n : weapons_with_kits()) s << n << ' ' << weapon_entry(n)->name << '\n';
  return s.str();
}

void register_weapon_templates() {
  register_impact_template();
  register_effect_templates();
  Engine& e = engine();
  for (const KitRecord* k : kits_by_number()) {
    // Numbers without a kit leave null gaps in the array.
    if (!k) continue;
    e.register_template(k->kit.name, k->kit.build);
    for (const TemplateDef& t : k->effects) e.register_template(t.name, t.build);
  }
}

Rigidbody2D* slot_limb(PlayerDirection* fighter, int equipedPart) {
  if (!fighter) return nullptr;
  switch (equipedPart) {
    case 1: return fighter->mainsR[1].get();
    case 2: case 5: return fighter->PiedsR[0].get();
    case 3: return fighter->PiedsR[1].get();
    // Codes 0 and 4 end here, as does any code outside 0 to 5.
    default: return fighter->mainsR[0].get();
  }
}

GameObject* mount_weapon(int number, GameObject* fighter_root, Rigidbody2D* limb, PlayerDirection* owner, int team,
                         int equipedPart) {
  const KitRecord* k = kit_of(number);
  if (!k) return nullptr;
  GameObject* kit = engine().instantiate(k->kit.name, {}, 0, fighter_root);
  if (!kit) return nullptr;
  auto* cont = kit->get_component<WEAPON_CLASS>();
  if (!cont) {
    log::warn("weapon template ", k->kit.name, " has no controller");
    return nullptr;
  }
  // The kit is not tied to its limb, owner and team until this call, so a template needs its
  // controller on the root object, where get_component looks.
  cont->InitWeapon(limb, 0, owner, team, equipedPart);
  return kit;
}

}  // namespace hf::assets
