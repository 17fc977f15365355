// Marks the outline parts of a fighter's skin, which the match set-up removes or whitens by
// the slot's outline style.
#pragma once

#include "platform/engine/component.h"

namespace hf {

class Articulation : public Behaviour<Articulation> {};

}  // namespace hf
