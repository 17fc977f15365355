// Weapon numbers. Stored choices, level strings and the menu rely on them, so they are fixed
// once and never renumbered: 0 is the random choice, 1 to 48 are the kits. Each entry gives the
// name the menu shows, how the bots treat the kit (close combat, shooting, and whether its
// ability serves to escape), and the kit template, empty while the kit is not built yet.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace hf {
class GameObject;
class PlayerDirection;
class Rigidbody2D;
}  // namespace hf

namespace hf::assets {

struct WeaponEntry {
  int number;
  const char* name;
  bool close;   // bots fire when near
  bool range;   // bots fire from afar
  bool escape;  // bots fire to get away
  const char* kit;  // template name; "" mounts nothing yet
};

inline constexpr int kRandomWeapon = 0;
inline constexpr int kWeaponCount = 48;
// Weapon the football mini-game forces on its players.
inline constexpr int kBootsWeapon = 11;

const std::array<WeaponEntry, kWeaponCount>& weapon_table();
// The entry of weapon number n, or null outside 1 to 48.
const WeaponEntry* weapon_entry(int number);
// Whether weapon number n has a kit to mount.
bool has_kit(int number);
// Weapon numbers that have a kit, ascending.
std::vector<int> weapons_with_kits();
// "N name" lines of every weapon that has a kit.
std::string weapon_list_text();

// The match set-up's mount by template index (weapon number - 1): the kit of that weapon made
// under `fighter_root` and bound to its owner; null when the weapon has no kit yet.
GameObject* mount_weapon(int index, GameObject* fighter_root, Rigidbody2D* limb, PlayerDirection* owner, int team,
                         int equipedPart);

}  // namespace hf::assets
