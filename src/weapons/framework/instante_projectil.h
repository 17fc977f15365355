// A general-purpose ability: each activation fires one projectile from a small pool, either
// against the aim (a slingshot: the shot flies away from where the stick was pulled) or along
// the spawn point's own axis, optionally with recoil on the weapon body.
#pragma once

#include <vector>

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"

namespace hf {

class InstanteProjectil : public BehaviourOf<InstanteProjectil, KitAbility> {
 public:
  Ref<GameObject> arme;         // the weapon; parent of the projectiles when parentWeap is set
  Ref<Rigidbody2D> rb;          // the weapon body: linked to the projectiles, moved by recoil
  Ref<GameObject> SpawnPoint;   // where projectiles appear
  ClipRef shot = nullptr;
  float volume = 1;
  std::vector<Ref<Rigidbody2D>> bullets;  // the pool; its length is the pool size
  float SpeedBullet = 0;        // impulse, newton-seconds
  bool Recoil = false;
  float recoilForce = 0;
  float defaultRot = 90;        // degrees added to the aim angle
  Vec2 defaultpos{};            // offset in the projectile's own frame, metres
  bool DirArme = false;
  float xRatioRel = 0, yRatioRel = 0;
  bool parentWeap = true;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;

 protected:
  void fill_pool();
  // Places projectile b at the spawn point, switches it on and gives it its impulse.
  void launch(Rigidbody2D& b);
};

}  // namespace hf
