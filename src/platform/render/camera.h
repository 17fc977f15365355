// The orthographic camera. Its position and rotation are those of its object.
#pragma once

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/render/affine.h"
#include "platform/render/screen.h"

namespace hf {

class Camera : public Behaviour<Camera> {
 public:
  float orthographic_size = 5;  // half the view height, world units
  Color background{0.19f, 0.3f, 0.47f, 1};

  // The main camera: the enabled camera on an object tagged "MainCamera", else the first
  // enabled camera; nullptr when there is none.
  static Camera* main();

  // Screen points are pixels of the logical frame, origin bottom-left (as touches).
  Vec2 world_to_screen(Vec2 world) const;
  Vec2 screen_to_world(Vec2 screen) const;
  float aspect() const { return kScreenAspect; }
  // Half width and half height of the view, world units.
  Vec2 half_extents() const { return {orthographic_size * kScreenAspect, orthographic_size}; }
  // World units -> logical screen pixels.
  Affine2 world_to_screen_affine() const;
  // World units -> output pixels of a render target.
  Affine2 world_to_pixels(const Viewport& v) const;

  void on_enable() override;
  void on_disable() override;
};

}  // namespace hf
