// The paintbrush: held in one hand by its handle, steered by the aim. Ink drips show it is
// ready; each release throws an ink blob from a small pool along the aim, which ties what it
// strikes to the brush, hardens into a bar on the map or, left alone, turns into a crate.
#pragma once

#include <vector>

#include "platform/render/particle_system.h"
#include "weapons/effects/ink.h"
#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/handled_kit.h"
#include "weapons/framework/kit_ability.h"

namespace hf {

class PaintbrushCont : public BehaviourOf<PaintbrushCont, HandledKit> {
 public:
  Ref<ParticleSystem> drips;  // the ink drips: shown, in the ability colour, while ready

  PaintbrushCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  // The cooldown hides the drips and whitens the indicator.
  void activePower(int numAbility, int NumTeam) override;

 protected:
  void show_ready() override;
};

// `rb` (the brush body) carries the distance joint the blobs tie with.
class PaintbrushInk : public BehaviourOf<PaintbrushInk, KitAbility>, public InkThrower {
 public:
  Ref<GameObject> arme;
  Ref<GameObject> SpawnPoint;
  ClipRef ink = nullptr;
  std::vector<Ref<Rigidbody2D>> bullets;  // the blob pool; its length is set in the template
  float SpeedBullet = 0;   // newton-seconds per unit of aim
  float defaultRot = 90;   // degrees added to the aim angle

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override { count_step(); }

 private:
  void fill_pool();
};

}  // namespace hf
