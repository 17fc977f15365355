// Binds a spawned object (bullet, explosion, wind area, shock wave), authored as team 0's, to
// its real owner: its parts move to the owner's team layers, its hit detectors and areas take
// the owner's side, its effector masks are rewritten and its team-coloured parts coloured.
#pragma once

#include <vector>

#include "fighter/player_direction.h"
#include "platform/physics/physics.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/weapon_bases.h"

namespace hf {

// The team flags of an area-damage part (which teams' bodies it hurts), as the binding sees
// them. Area-damage components implement it.
class AreaContact {
 public:
  virtual ~AreaContact() = default;
  bool ContactBlue = false, ContactRed = false, ContactGreen = false, ContactPurple = false;
};

class Effect : public BehaviourOf<Effect, EFFECT_CLASS> {
 public:
  std::vector<Ref<GameObject>> GameObjlayer;   // parts whose layer follows the owner's team
  std::vector<Ref<CollisionWeapon>> colWeap;   // hit detectors
  std::vector<Ref<Component>> colAera;         // area-damage parts (each an AreaContact)
  std::vector<Ref<AreaEffector2D>> areaEff;
  std::vector<Ref<PointEffector2D>> PointEff;
  std::vector<Ref<COLOR_WEAPON>> colTeam;
  int teamEffect = 0;
  Ref<PlayerDirection> playDir;
  Ref<Rigidbody2D> rbLink;

  void Init(Rigidbody2D* rbLinked, PlayerDirection* playdirPl, int Team) override;
  unsigned MaskEffect(unsigned maskCopie, int pl1, int pl2, int pl3, int pl4) const;
};

// Sets the four flags, then clears the one of `team` (none for a team outside 0 to 3).
void set_enemy_flags(bool& blue, bool& red, bool& green, bool& purple, int team);

}  // namespace hf
