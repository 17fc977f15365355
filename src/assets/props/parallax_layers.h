// Templates of backdrop layers that follow the camera: a row of hills or of trees far behind
// the fight. `speed` is the fraction of the camera's movement the layer follows (1 stays on
// screen, 0 stays in the world).
#pragma once

#include "platform/engine/math.h"

namespace hf {
class GameObject;
}

namespace hf::assets::props {

enum class ParallaxKind {
  Default,  // hills that follow each frame and grow with the zoom
  Tree,     // trees likewise, tinted from the backdrop when adapt_colour is set
  Drift,    // hills that drift along x only
  Step,     // hills that follow each physics step
};

GameObject* build_parallax_layer(GameObject* parent, ParallaxKind kind, float speed, Vec2 at, Color c,
                                 bool adapt_colour = false);

}  // namespace hf::assets::props
