// Keeps a tile's picture undistorted when the tile is stretched: the picture keeps its own
// scale while the drawn area follows the stretch.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

class adaptSprite : public Behaviour<adaptSprite> {
 public:
  Ref<SpriteRenderer> sprite;
  Vec2 spriteSize{1, 1};
  Ref<GameObject> parent;  // the tile
  float sizeMod = 1;

  void start() override;
  void update() override;

 private:
  uint64_t seen_ = 0;
};

}  // namespace hf
