// Look-ups the effect parts share.
#pragma once

#include <vector>

#include "arena/destroy_in_time.h"
#include "platform/engine/object.h"

namespace hf {

struct AudioSource;

// The audio source of the shared sound object, or null.
AudioSource* shared_sound_source();

// The components T below `root` (switched-off objects included) on objects without a
// DestroyInTime: a fighter's own parts, leaving out spawned parts that hang on it.
template <class T>
std::vector<T*> own_parts(const GameObject* root) {
  std::vector<T*> out;
  if (root)
    for (T* c : root->get_components_in_children<T>(true))
      if (!c->game_object()->template get_component<DestroyInTime>()) out.push_back(c);
  return out;
}

}  // namespace hf
