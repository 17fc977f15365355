// A scene that shows what the renderer draws: sprites of every shape, a line, world text, a
// UI text and button, and a particle burst. Stands in for the main menu until it exists, and
// gives the screenshot test its picture.
#pragma once

namespace hf::assets {

// Builds the showcase into the current scene.
void build_showcase();

}  // namespace hf::assets
