// The level editor's state in the --json result: what a player sees of it.
#pragma once

#include <nlohmann/json.hpp>

namespace hf::app {

// Null outside the editor scene.
nlohmann::json editor_json();

}  // namespace hf::app
