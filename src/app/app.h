// The game binary: options, engine set-up and the main loop, windowed or headless.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/options.h"

namespace hf::app {

// What the game layer hooks into a run; they belong to the run's engine. Every hook is optional.
struct GameHooks {
  // After the engine exists and before the first scene loads: apply the game flags.
  // Returns an error text for a bad value (printed, exit 2), or "" when all is well.
  std::function<std::string(const Options&)> configure;
  // When the run ends and --json was given: the JSON text to print (one object, or one
  // line per finished match).
  std::function<std::string()> json_result;
  // Asked after each frame; true ends the run early (a headless match that is over).
  std::function<bool()> finished;
};
GameHooks& hooks();

// Runs the game; returns the process exit code.
int run(const std::vector<std::string>& args);

}  // namespace hf::app
