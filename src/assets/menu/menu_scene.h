// The main menu scene (scene 0), built by code.
#pragma once

namespace hf::assets {

// Builds the menu into the current scene: camera, canvas, the menu's controller and its
// unlock state, and every page.
void build_menu_scene();

}  // namespace hf::assets
