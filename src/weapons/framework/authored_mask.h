// Owner binding rewrites effector masks for a team. The rewrite always starts from the mask as
// it was authored on the template, kept aside on the effector's object at the first rewrite,
// so a second binding (a shared impact object, a re-initialised effect) gives the same mask.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/physics/physics.h"

namespace hf {

class AuthoredMasks : public Behaviour<AuthoredMasks> {
 public:
  struct Entry {
    Ref<Component> effector;
    unsigned mask = 0;
  };
  std::vector<Entry> entries;
};

// The effector's mask as authored: its current value at the first call, that value ever after.
unsigned authored_mask(Effector2D& effector);
// Sets the effector's mask to its authored mask rewritten for `team` in every layer family.
void rebind_effector_mask(Effector2D& effector, int team);

}  // namespace hf
