// The fighter colour string: one colour code per painted body part.
#pragma once

#include <optional>

#include "platform/engine/math.h"

namespace hf {

// The colour of one code ('0'-'9', 'a'-'f', 'A'-'F'); nothing for any other character.
std::optional<Color> colour_of_code(char code);

}  // namespace hf
