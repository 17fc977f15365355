/*
 * Remembers each effector's collider mask as first seen and derives team masks from that copy, so
 * repeated rebinding does not build on an earlier team's result.
 */
#include "weapons/framework/authored_mask.h"

#include "weapons/framework/team.h"

namespace hf {

unsigned authored_mask(Effector2D& effector) {
  GameObject* o = effector.game_object();
  auto* kept = o->get_component<AuthoredMasks>();
  if (!kept) kept = o->add_component<AuthoredMasks>();
  for (auto& e : kept->entries)
    if (e.effector.get() == &effector) return e.mask;
  // The first call must come before anything changes the mask, because whatever it holds now is
  // kept as the authored one.
  kept->entries.push_back({Ref<Component>(&effector), effector.collider_mask()});
  return effector.collider_mask();
}

void rebind_effector_mask(Effector2D& effector, int team) {
  effector.set_collider_mask(team::mask_all_families(authored_mask(effector), team));
}

}  // namespace hf
