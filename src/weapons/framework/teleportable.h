// A marker without fields: while it is switched on, its object crosses a portal as one piece,
// and its bodies are left alone when a portal or an electric trap seizes a fighter. Thrown
// weapon parts switch it on while they fly free.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace hf {

class teleportable : public Behaviour<teleportable> {};

// The object carries a marker (switched on or not).
inline bool carries_teleportable(const GameObject* o) { return o && o->get_component<teleportable>(); }
// The object carries a marker that is switched on.
inline bool teleportable_on(const GameObject* o) {
  auto* m = o ? o->get_component<teleportable>() : nullptr;
  return m && m->enabled();
}

}  // namespace hf
