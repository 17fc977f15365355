// The level editor scene (scene 2), built by code: the camera with its backdrop, the water,
// the test fighter, the editing canvas (tools, the palette of every tile, the map bar, the
// selection tools, the colour panel, the water selector and the spawn buttons) and the
// editor's controller.
#pragma once

namespace hf {
class EditorManag;
}

namespace hf::assets {

// Which tile kinds are sized by dragging when placed (the others keep their template's size).
bool editor_tile_scalable(int id);

void build_editor_scene();

}  // namespace hf::assets
