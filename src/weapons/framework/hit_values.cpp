/*
 * Copies five contact values out of a CollisionWeapon and back; both functions must keep the same
 * index order, since a HitValues carries no names.
 */
#include "weapons/framework/hit_values.h"

#include "weapons/framework/collision_weapon.h"

namespace hf {

HitValues hit_values_of(const CollisionWeapon& cw) {
  return {cw.DAMAGE, cw.chocpowerMember, cw.chocpowerSmallMember, cw.chocpowerTete, cw.chocpowerWeapon};
}

void set_hit_values(CollisionWeapon& cw, const HitValues& v) {
  cw.DAMAGE = v[0];
  cw.chocpowerMember = v[1];
  cw.chocpowerSmallMember = v[2];
  cw.chocpowerTete = v[3];
  cw.chocpowerWeapon = v[4];
}

}  // namespace hf
