// The fighter colour string: one colour code per painted body part.
#pragma once

#include <optional>

#include "platform/engine/math.h"

namespace hf {

// The 22 codes, in the order the menu lists them.
inline constexpr const char* kColourCodes = "0123456789aAbBcCdDeEfF";

// The colour of one code ('0'-'9', 'a'-'f', 'A'-'F'); nothing for any other character.
std::optional<Color> colour_of_code(char code);

}  // namespace hf
