// The play-test's follower camera and the editor's fading cover.
#pragma once

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace hf {

class Camera;
class Rigidbody2D;
struct UiImage;

// Follows the test fighter and zooms the camera in to about 20 (half the view height, metres).
class camMapEdi : public Behaviour<camMapEdi> {
 public:
  static constexpr float kCloseSize = 20;
  Ref<Rigidbody2D> player;
  Ref<Camera> cam;
  float speed = 3;  // fraction of the offset closed per second
  float xpos = 0, ypos = 0;
  float tailleCamera = 0;

  void start() override;
  void update() override;
};

// A full-screen cover that fades out over about 1 s (50 physics steps) and switches itself off.
class cacheMp : public Behaviour<cacheMp> {
 public:
  Ref<UiImage> tr;
  std::function<float(float)> curve;  // opacity over time, 0 to 1
  float inv = 0;

  void on_enable() override { inv = 0; }
  void on_disable() override { inv = 0; }
  void fixed_update() override;
};

}  // namespace hf
