/*
 * Turns a colour code character into a fixed colour through a stateless, case-sensitive switch:
 * 'a' gives {0, 0.5, 1} while 'A' gives {0, 0, 1}.
 */
#include "core/colour_codes.h"

namespace hf {

// Keep the cases in step with kColourCodes: a character listed there without a case here would
// yield no colour.
std::optional<Color> colour_of_code(char c) {
  switch (c) {
    case '0': return Color{0.4528f, 0.1728f, 0};
    case '1': return Color{0.7f, 0, 0};
    case '2': return Color{1, 0, 0};
    case '3': return Color{1, 0.384f, 0};
    case '4': return Color{1, 0.7f, 0};
    case '5': return Color{1, 1, 0};
    case '6': return Color{0.5f, 1, 0.5f};
    case '7': return Color{0, 1, 0};
    case '8': return Color{0, 0.5283f, 0};
    case '9': return Color{0, 1, 1};
    case 'a': return Color{0, 0.5f, 1};
    case 'A': return Color{0, 0, 1};
    case 'b': return Color{0.1f, 0.2f, 0.5f};
    case 'B': return Color{0.5f, 0, 1};
    case 'c': return Color{0.5f, 0, 0.5f};
    case 'C': return Color{1, 0, 1};
    case 'd': return Color{1, 0.514151f, 1};
    case 'D': return Color{1, 0.6557f, 0.45754f};
    case 'e': return Color{1, 1, 1};
    case 'E': return Color{0.8f, 0.8f, 0.8f};
    case 'f': return Color{0.368f, 0.368f, 0.368f};
    case 'F': return Color{0, 0, 0};
    // No fallback colour is chosen here, so callers must handle the empty result.
    default: return std::nullopt;
  }
}

}  // namespace hf
