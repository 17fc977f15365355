// The four abstract bases through which the rest of the game handles weapon kits: the
// controller, its abilities, the objects they spawn and the parts that take a team colour.
#pragma once

#include "fighter/match_list.h"
#include "platform/engine/component.h"

namespace hf {

class PlayerDirection;
class Rigidbody2D;

// A weapon controller (`<Weapon>Cont`). The fighter switches it off at death.
class WEAPON_CLASS : public Component, public WeaponControllerMark {
 public:
  // Fires ability `numAbility` for team `NumTeam`; called by the controller itself.
  virtual void activePower(int numAbility, int NumTeam) = 0;
  // Hangs the kit on the limb `attachedMembre` of `playdirPl` for team `NumTeam`, claiming body
  // slot `equipedPart` (0, 1 hands; 2, 3 feet; 4 both hands; 5 both feet).
  virtual void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                          int equipedPart) = 0;
};

class ABILITY_CLASS : public Component {
 public:
  // Runs for `timeAb` physics steps for `playdirPl`; `numAbility` carries the weapon variant and
  // `TeamAb` the owner's team.
  virtual void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) = 0;
};

class EFFECT_CLASS : public Component {
 public:
  // Binds a spawned object to the body `rbLinked`, the owner and the owner's team.
  virtual void Init(Rigidbody2D* rbLinked, PlayerDirection* playdirPl, int Team) = 0;
};

class COLOR_WEAPON : public Component {
 public:
  virtual void InitColor(int NumTeam) = 0;
};

}  // namespace hf
