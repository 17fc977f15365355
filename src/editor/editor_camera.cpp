/*
 * Moves the camera towards a body while its zoom closes in, and fades a cover out in physics steps
 * until it switches itself off.
 */
#include "editor/editor_camera.h"

#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/graphics.h"

namespace hf {

void camMapEdi::start() {
  if (cam) tailleCamera = cam->orthographic_size;
}

void camMapEdi::update() {
  if (player) {
    const Vec2 d = player->position() - transform().position2();
    xpos = d.x;
    ypos = d.y;
    transform().translate(Vec3{xpos, ypos, 0} * (speed * game_time().delta_time));
  }
  // The step shrinks with the size: 100 loses 2.005 in one update, 50 loses 1.005.
  if (tailleCamera > kCloseSize) tailleCamera -= tailleCamera / 50 + 0.005f;
  if (cam) cam->orthographic_size = tailleCamera;
}

void cacheMp::fixed_update() {
  inv += 0.02f;
  if (tr) tr->color = Color{0, 0, 0, curve ? curve(inv) : 1 - inv};
  if (inv > 0.99f) game_object()->set_active(false);
}

}  // namespace hf
