// The head accessories a slot can wear, numbers 1 (none) to 20: simple shapes built on the
// head, some taking the colour painted on the head, some turning with the fighter, one hinged
// and one a trailing tail. Registering them also gives the match scene its accessory list.
#pragma once

#include <string>
#include <vector>

namespace hf::assets {

inline constexpr int kAccessoryCount = 20;  // numbers 1 to 20; 1 is none

// Registers the accessory templates with the current engine.
void register_accessory_templates();
// Template names by accessory number - 1 (entry 0 is number 1, which places nothing).
std::vector<std::string> accessory_list();

}  // namespace hf::assets
