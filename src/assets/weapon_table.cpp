#include "assets/weapon_table.h"

#include <sstream>

#include "assets/weapons/axe_template.h"
#include "assets/weapons/bomb_template.h"
#include "assets/weapons/kit_mount.h"

namespace hf::assets {

namespace {
constexpr bool C = true, R = true, E = true, _ = false;
}  // namespace

const std::array<WeaponEntry, kWeaponCount>& weapon_table() {
  static constexpr std::array<WeaponEntry, kWeaponCount> table = {{
      {1, "Dagger", C, _, E, ""},
      {2, "Axe", C, _, _, kAxeKitTemplate},
      {3, "Bazooka", _, R, E, ""},
      {4, "Bow", _, R, _, ""},
      {5, "Boomerang", _, R, E, ""},
      {6, "Bomb", C, _, E, kBombKitTemplate},
      {7, "Shuriken", _, R, E, ""},
      {8, "Arm cannon", _, R, _, ""},
      {9, "Twin blades", _, R, E, ""},
      {10, "Battle axe", C, _, _, ""},
      {11, "Boots", C, _, E, ""},
      {12, "Portal gun", _, R, E, ""},
      {13, "Katana", C, _, E, ""},
      {14, "Lollipop", C, _, E, ""},
      {15, "Gun", _, R, _, ""},
      {16, "Flashlight", _, R, _, ""},
      {17, "Hammer", C, _, _, ""},
      {18, "Claw", C, _, _, ""},
      {19, "Scythe", C, _, E, ""},
      {20, "Shell", _, R, _, ""},
      {21, "Cards", _, R, _, ""},
      {22, "Mace", C, _, _, ""},
      {23, "Crossbow", _, R, _, ""},
      {24, "Flail", C, _, _, ""},
      {25, "Paintbrush", _, R, _, ""},
      {26, "Harp", _, R, _, ""},
      {27, "Laser sword", C, _, _, ""},
      {28, "Guitar", _, R, _, ""},
      {29, "Grappling hook", _, R, E, ""},
      {30, "Pickaxe", _, R, _, ""},
      {31, "Sniper", _, R, E, ""},
      {32, "Ice cream", _, R, _, ""},
      {33, "Spear", C, _, _, ""},
      {34, "Lamp", _, R, _, ""},
      {35, "Sceptre", _, R, _, ""},
      {36, "Iron hand", _, R, _, ""},
      {37, "Sword", C, _, E, ""},
      {38, "Gauntlet", _, R, _, ""},
      {39, "Potion", _, R, _, ""},
      {40, "Boxing gloves", _, R, _, ""},
      {41, "Magnet", _, _, _, ""},
      {42, "Circular saw", _, _, _, ""},
      {43, "Saber", _, _, _, ""},
      {44, "Lance", _, _, _, ""},
      {45, "Shield", _, _, _, ""},
      {46, "Staff", _, _, _, ""},
      {47, "Wheel", _, _, _, ""},
      {48, "Hoverboard", _, _, _, ""},
  }};
  return table;
}

const WeaponEntry* weapon_entry(int number) {
  if (number < 1 || number > kWeaponCount) return nullptr;
  return &weapon_table()[static_cast<size_t>(number - 1)];
}

bool has_kit(int number) {
  const WeaponEntry* e = weapon_entry(number);
  return e && e->kit[0] != '\0';
}

std::vector<int> weapons_with_kits() {
  std::vector<int> out;
  for (const WeaponEntry& e : weapon_table())
    if (e.kit[0] != '\0') out.push_back(e.number);
  return out;
}

std::string weapon_list_text() {
  std::ostringstream s;
  for (int n : weapons_with_kits()) s << n << ' ' << weapon_entry(n)->name << '\n';
  return s.str();
}

GameObject* mount_weapon(int index, GameObject* fighter_root, Rigidbody2D* limb, PlayerDirection* owner, int team,
                         int equipedPart) {
  if (!has_kit(index + 1)) return nullptr;
  return mount_kit(weapon_entry(index + 1)->kit, fighter_root, limb, owner, team, equipedPart);
}

}  // namespace hf::assets
