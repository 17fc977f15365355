// A fingerprint of the arena a match is played on: a hash of the kind, size and world pose of
// every collider of the built map (its template or its level tiles) and of the arena limits
// left on. Two maps built alike give the same signature, whatever order they were built in.
#pragma once

#include <string>

namespace hf {
class GameBegin;
}

namespace hf::app {

// Sixteen hexadecimal digits.
std::string map_signature(const GameBegin& begin);

}  // namespace hf::app
