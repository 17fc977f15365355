// The records of every kit folder of this build, gathered by the build itself: each folder
// below src/weapons/kits/ that has a CMakeLists.txt is a kit whose library defines the record
// hf::kits::<folder name>. Immutable; the weapon table reads it.
#pragma once

#include <span>

#include "weapons/framework/kit_record.h"

namespace hf::kits {

// In folder-name order.
std::span<const KitRecord* const> gathered();

}  // namespace hf::kits
