// The match's weapon hand-out, first form: each present slot gets the kit of its weapon number
// (0 draws one of the weapons that have a kit), mounted on its first hand.
#pragma once

#include <array>

#include "platform/engine/component.h"

namespace hf {
class PlayerDirection;
}

namespace hf::assets {

// What each slot was given: the index of its weapon in the weapon table (number - 1), or -1.
class WeaponHandOut : public Behaviour<WeaponHandOut> {
 public:
  std::array<int, 4> Choose{-1, -1, -1, -1};
};

// The weapon index for a weapon number: number - 1 for a number with a kit; for 0 a draw among
// the weapons that have kits; -1 when there is nothing to mount.
int weapSel(int SelectWeap);

// Picks (slots 2 to 4 take slot 1's pick when every fighter gets the same random weapon) and
// mounts each present slot's kit, slots 1 to 4 in order. `fighters` holds null for absent
// slots. The picks are kept on a WeaponHandOut of the active scene.
void hand_out_weapons(const std::array<PlayerDirection*, 4>& fighters);

// The weapon number slot `slot` (0 to 3) fights with in the active scene, 0 for none.
int slot_weapon(int slot);

}  // namespace hf::assets
