// The game's scenes and start-up flags, built by code.
#pragma once

namespace hf {
class Engine;
}

namespace hf::assets {

// Scenes by build index: 0 main menu, 1 match, 2 level editor.
void register_scenes(Engine& engine);
// Flags that set up the game state before the first scene (match set-up and the like).
void register_game_flags();

}  // namespace hf::assets
