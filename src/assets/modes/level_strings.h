// The tournament's level list: 205 opponents in the order they are met, one level string each
// (colours, weapons, accessory, size, level digit, map field, name).
#pragma once

#include "modes/level_list.h"

namespace hf::assets {

const LevelData& tournament_levels();

}  // namespace hf::assets
