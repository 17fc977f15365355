// The indicator colours of the first-generation scripts that draw one of three powers.
#pragma once

#include "platform/engine/math.h"

namespace hf::ult_tints {

inline constexpr Color kThree[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 1, 1}};  // red, green, magenta
inline constexpr float kReadyAlpha = 0.9f;
inline constexpr Color kReloadFaint{1, 1, 1, 0.5f};
// The ready colour of power `p` (0 to 2), a little see-through.
inline Color three(int p) { return kThree[((p % 3) + 3) % 3].with_alpha(kReadyAlpha); }

}  // namespace hf::ult_tints
