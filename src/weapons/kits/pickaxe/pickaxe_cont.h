// The pickaxe: held in one hand by its handle and steered by the aim, with three throws, one
// loaded at random after every cooldown and shown by a sign that trails above its owner's
// head. Each throw sends a piece of a small pool along the aim, the oldest recalled first.
#pragma once

#include <vector>

#include "weapons/effects/followers.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/handled_kit.h"
#include "weapons/framework/kit_ability.h"

namespace hf {

class PickaxeCont : public BehaviourOf<PickaxeCont, HandledKit> {
 public:
  static constexpr int kAbilities = 3;
  static constexpr float kImpactForce = 1035;  // newtons
  static constexpr float kImpactRadius = 1.1f;  // metres
  static constexpr float kDropped = 2.5f;       // metres below the hand where the head starts

  std::vector<Ref<GameObject>> indic;  // the sign of each ability
  Ref<suiveur> suiv;                   // carries the signs over the owner's head

  PickaxeCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  // No tint here; once the throw is under way the head shows the cooldown and the glint goes.
  void activePower(int numAbility, int NumTeam) override;

 protected:
  // The head white, the glint (sp[1]) on, and only the loaded ability's sign.
  void show_ready() override;
};

// A throw from a pool reused in turn: each use takes the next slot, recalling its piece if it
// is still flying, places it 2 m back from the spawn point along the frame `num` chooses and
// sends it along the aim.
class InstantReUsed : public BehaviourOf<InstantReUsed, KitAbility> {
 public:
  static constexpr float kBack = 2;  // metres

  Ref<GameObject> arme;
  Ref<Rigidbody2D> rb;
  Ref<GameObject> SpawnPoint;
  ClipRef shot = nullptr;
  float vol = 1;
  std::vector<Ref<Rigidbody2D>> bullets;  // the pool; its length is set in the template
  float SpeedBullet = 0;  // newton-seconds per unit of aim
  // How a piece is turned as it leaves: 2 the ability's frame, then upright; 1 the spawn
  // point's frame, then turned round; 0 upright (2 m to the world's left of the spawn point).
  int num = 0;
  int numObj = 0;  // the slot fired next

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override { count_step(); }

 private:
  void place(Transform& p) const;
};

}  // namespace hf
