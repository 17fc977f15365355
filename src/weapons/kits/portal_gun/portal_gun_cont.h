// The portal gun: held in one hand and left to hang on its hinge (the aim does not steer it).
// Each release sends one of its two portals flying against the aim, the two in turn, so that
// two releases open a linked pair: a fighter entering one comes out of the other.
#pragma once

#include <vector>

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/kit_controller.h"

namespace hf {

class PortalGunCont : public BehaviourOf<PortalGunCont, KitController> {
 public:
  static constexpr Color kUsedTint{0.8f, 0.8f, 0.8f, 1};

  PortalGunCont();
};

class PortalGunShot : public BehaviourOf<PortalGunShot, KitAbility> {
 public:
  static constexpr int kShots = 2;

  Ref<GameObject> arme;
  Ref<Rigidbody2D> rb;  // the gun body, linked to the portals
  Ref<GameObject> SpawnPoint;
  std::vector<Ref<Rigidbody2D>> bullets;  // the two portal shots, part of the template
  std::vector<Ref<Effect>> Portals;       // the portal objects' bindings, part of the template
  ClipRef shot = nullptr;
  float SpeedBullet = 0;  // newton-seconds per unit of aim
  int portalNum = 0;      // the shot fired last

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override { count_step(); }

 private:
  // Binds the portals to the owner and lets them and the shots go from the gun: from now on
  // they stay where they are sent.
  void free_portals();
};

}  // namespace hf
