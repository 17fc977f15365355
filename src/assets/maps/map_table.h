// The built-in maps, numbers 0 to 41: for each its template, backdrop colours and what it
// changes of the backdrop, the limits, the moons and the fighters' places. Map 21 is the random
// pick and has no entry.
#pragma once

#include <string>
#include <vector>

#include "modes/built_in_map.h"

namespace hf::assets::maps {

using MapEntry = BuiltInMap;

inline constexpr int kMapCount = 42;  // numbers 0 to 41, 21 being the random pick

// The entry of built-in map n, or null for 21 and numbers outside 0-41.
const MapEntry* built_in_map(int number);
// Every entry, in map-number order.
const MapEntry* all_maps(int& count);
// One "N name" line for every map number: the built-in maps and the random pick (21), then
// the level files `levels` (names without extension, in listing order) from 42.
std::string map_list_text(const std::vector<std::string>& levels);

}  // namespace hf::assets::maps
