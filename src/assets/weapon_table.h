// Weapon numbers. Stored choices, level strings and the menu rely on them, so they are fixed
// once and never renumbered: 0 is the random choice, 1 to 48 are the kits. Each entry gives the
// name the menu shows and how the bots treat the kit (close combat, shooting, and whether its
// ability serves to escape). The kits themselves are the records their folders declare,
// gathered by the build; a number no folder fills mounts nothing yet. Every function here takes
// the weapon number, never a table index.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

namespace hf {
class GameObject;
class PlayerDirection;
class Rigidbody2D;
struct KitRecord;
}  // namespace hf

namespace hf::assets {

struct WeaponEntry {
  int number;
  const char* name;
  bool close;   // bots fire when near
  bool range;   // bots fire from afar
  bool escape;  // bots fire to get away
};

inline constexpr int kRandomWeapon = 0;
inline constexpr int kWeaponCount = 48;
// Weapon the football mini-game forces on its players.
inline constexpr int kBootsWeapon = 11;

const std::array<WeaponEntry, kWeaponCount>& weapon_table();
// The entry of weapon number n, or null outside 1 to 48.
const WeaponEntry* weapon_entry(int number);
// Kit records by weapon number - 1. A record whose number is outside 1 to 48, already taken or
// named otherwise than the table names it is left out with an error: a number keeps its stored
// meaning whatever a kit folder claims.
std::array<const KitRecord*, kWeaponCount> index_kits(std::span<const KitRecord* const> records);
// The record of the kit that fills weapon number n, or null while none does.
const KitRecord* kit_of(int number);
// Whether weapon number n has a kit to mount.
bool has_kit(int number);
// Weapon numbers that have a kit, ascending.
std::vector<int> weapons_with_kits();
// "N name" lines of every weapon that has a kit.
std::string weapon_list_text();

// Registers the fighter's impact template and every kit's templates with the current engine.
void register_weapon_templates();

// The limb a body-slot code hangs a kit on: 0 the first hand, 1 the second, 2 the first foot,
// 3 the second foot; 4 (both hands) the first hand, 5 (both feet) the first foot.
Rigidbody2D* slot_limb(PlayerDirection* fighter, int equipedPart);

// The kit of weapon `number` made under `fighter_root` and bound with InitWeapon(limb, variant 0,
// owner, team, equipedPart); null when the number has no kit yet. The caller corrects the kit's
// scale for a scaled fighter.
GameObject* mount_weapon(int number, GameObject* fighter_root, Rigidbody2D* limb, PlayerDirection* owner, int team,
                         int equipedPart);

}  // namespace hf::assets
