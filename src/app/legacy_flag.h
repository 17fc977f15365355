// --legacy SLOT:NAME puts a first-generation weapon template in the first hand of a slot's
// fighter, in place of its kit, driven by the same stick or bot; --list-legacy names them.
#pragma once

#include <string>

#include "app/options.h"

namespace hf::app {

void register_legacy_flags();
// The text of --list-legacy, or "" when it is not asked for.
std::string legacy_info(const Options& opt);
// Reads every --legacy; returns an error text or "".
std::string configure_legacy(const Options& opt);

}  // namespace hf::app
