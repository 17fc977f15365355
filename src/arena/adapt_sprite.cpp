#include "arena/adapt_sprite.h"

namespace hf {

void adaptSprite::start() {
  if (sprite) spriteSize = sprite->size;
}

void adaptSprite::update() {
  GameObject* p = parent.get();
  if (!p || p->transform().world_stamp() == seen_) return;
  seen_ = p->transform().world_stamp();
  const Vec3 s = p->transform().local_scale();
  if (s.x == 0 || s.y == 0 || !sprite) return;
  transform().set_local_scale(Vec3{sizeMod / s.x, sizeMod / s.y, sizeMod});
  sprite->size = Vec2{spriteSize.x * s.x, spriteSize.y * s.y};
  // Our own change must not count as the tile's next change.
  seen_ = p->transform().world_stamp();
}

}  // namespace hf
