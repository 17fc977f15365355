// The game's scenes, built by code.
#pragma once

namespace hf {
class Engine;
}

namespace hf::assets {

// Scenes by build index: 0 main menu, 1 match, 2 level editor.
void register_scenes(Engine& engine);

}  // namespace hf::assets
