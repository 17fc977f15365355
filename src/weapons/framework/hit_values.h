// The five contact values of a CollisionWeapon that weapons write over while an effect runs
// and put back after it: DAMAGE, chocpowerMember, chocpowerSmallMember, chocpowerTete and
// chocpowerWeapon, in that order.
#pragma once

#include <array>

namespace hf {

class CollisionWeapon;

using HitValues = std::array<float, 5>;

HitValues hit_values_of(const CollisionWeapon& cw);
void set_hit_values(CollisionWeapon& cw, const HitValues& v);

}  // namespace hf
