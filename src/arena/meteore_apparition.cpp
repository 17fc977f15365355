/*
 * Fills a pool with switched-off copies once, then a repeating timer places an idle one and
 * switches it on. A copy counts as idle again as soon as it is switched off.
 */
#include "arena/meteore_apparition.h"

#include "platform/engine/engine.h"

namespace hf {

void MeteoreApparition::start() {
  if (GameObject* b = bloc.get()) {
    b->transform().set_parent(nullptr);
    for (int i = 0; i < pooledAmount; ++i) {
      GameObject* copy = engine().clone(b);
      copy->set_active(false);
      pool.emplace_back(copy);
    }
  }
  invoke_repeating("CreaBlocs", fireTime, fireTime, [this] { CreaBlocs(); });
}

void MeteoreApparition::CreaBlocs() {
  if (!game_object()->active_in_hierarchy()) return;
  xpos = rng().range(MinPosition, MaxPosition);
  for (auto& ref : pool) {
    GameObject* o = ref.get();
    if (!o || o->active_self()) continue;
    // xpos is an offset: with the spawner at x 20 and xpos -4 the drop starts at x 16, y 40,
    // whatever the spawner's own height.
    o->transform().set_position(Vec3{transform().position().x + xpos, kDropHeight, 0});
    o->transform().set_rotation(0);
    o->set_active(true);
    return;
  }
}

}  // namespace hf
