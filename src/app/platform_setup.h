// Start-up of the platform services: their flags, the data directory and the engine services
// (tweens, store autosave, main-thread calls, adverts, notifications).
#pragma once

#include <string>

#include "app/options.h"

namespace hf::app {

// --online, --offline and --ads PROVIDER.
void register_platform_flags();
// Lets colour and alpha tweens drive sprites, UI images and texts.
void install_tween_colours();
// After the engine exists and before the first scene loads. Returns an error text for a bad
// flag value, or "".
std::string install_platform_services(const Options& opt);

}  // namespace hf::app
