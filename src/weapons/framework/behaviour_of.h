// Components of the weapon family derive from one of the abstract weapon bases; this gives
// each concrete one the clone() that copies it with its object tree.
#pragma once

#include <memory>

#include "platform/engine/component.h"

namespace hf {

template <class Derived, class Base>
class BehaviourOf : public Base {
 public:
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace hf
