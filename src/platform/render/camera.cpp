/*
 * Enrols enabled cameras in the RenderWorld and builds the map from world units to logical pixels,
 * on which the point conversions and the output-pixel map all rest.
 */
#include "platform/render/camera.h"

#include "platform/render/render_world.h"

namespace hf {

Camera* Camera::main() {
  RenderWorld* w = RenderWorld::find();
  return w ? w->main_camera() : nullptr;
}

void Camera::on_enable() { RenderWorld::get().add_camera(this); }
void Camera::on_disable() {
  if (RenderWorld* w = RenderWorld::find()) w->remove_camera(this);
}

// The product applies right to left: move the camera to the origin, undo its rotation, scale, then
// centre. Size 5 shows 10 units of height, so one unit is kScreenHeight / 10 pixels.
Affine2 Camera::world_to_screen_affine() const {
  float size = orthographic_size > 1e-6f ? orthographic_size : 1e-6f;
  float ppu = kScreenHeight / (2 * size);
  const Transform& t = transform();
  return Affine2::translate({kScreenWidth / 2, kScreenHeight / 2}) * Affine2::scale({ppu, ppu}) *
         Affine2::rotate(-t.world_rotation_raw()) * Affine2::translate(-t.position2());
}

Affine2 Camera::world_to_pixels(const Viewport& v) const {
  // Flips y: logical 0 lands at offset_y + kScreenHeight * scale, the frame's bottom edge.
  Affine2 logical_to_px{v.scale, 0, 0, -v.scale, v.offset_x, v.offset_y + kScreenHeight * v.scale};
  return logical_to_px * world_to_screen_affine();
}

Vec2 Camera::world_to_screen(Vec2 w) const { return world_to_screen_affine().apply(w); }
Vec2 Camera::screen_to_world(Vec2 s) const { return world_to_screen_affine().inverse().apply(s); }

}  // namespace hf
