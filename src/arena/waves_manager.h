// The drifting waves: once active, they slide to local x -152 over 3000 s, slowing as they go.
#pragma once

#include "platform/engine/component.h"

namespace hf {

class WavesManager : public Behaviour<WavesManager> {
 public:
  static constexpr float kToX = -152, kSeconds = 3000;
  void start() override;
};

}  // namespace hf
