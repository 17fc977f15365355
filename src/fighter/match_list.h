// The match's list of living fighters, as the fighter code sees it. The end-of-match logic
// implements it; fighters register themselves and report their death through it.
#pragma once

#include <vector>

#include "platform/engine/component.h"

namespace hf {

class PlayerDirection;

class MatchList : public Component {
 public:
  std::vector<Ref<PlayerDirection>> targets;

  // Called once per death, after the fighter has left targets.
  virtual void StickmanRemoved() = 0;
  // True once the match has a winner; effects that end no longer wake a fighter up then.
  virtual bool match_ended() const { return false; }

  // The match list of the active scene, or null (the level editor has none).
  static MatchList* find();
  void add(PlayerDirection* p);
  void remove(PlayerDirection* p);
  int count_type(int type) const;
};

// Marks the weapon controllers that the fighter code switches off at death.
class WeaponControllerMark {
 public:
  virtual ~WeaponControllerMark() = default;
  // The kit sends its shots opposite to the aim (the stick is pulled back like a sling), so a
  // bot that wants to hit its enemy aims away from it.
  bool firesAgainstAim = false;
};

// The fighter's own contact-damage component as the health code sees it.
class OwnContact {
 public:
  virtual ~OwnContact() = default;
  virtual void set_team_effect(int team) = 0;
  virtual void ChangeExplosMask(PlayerDirection* owner) = 0;
  // The layer of the component's impact object, or -1 when it has none.
  virtual int impact_layer() const = 0;
};

}  // namespace hf
