// Backdrop layers that follow the match camera by a fraction (`Speed`) of its movement, so
// that far layers drift slowly and near ones keep up; the zooming members also grow with the
// camera's zoom, and some tint themselves from the backdrop gradient. Each finds the camera
// by its name when it starts.
#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

// What the four members share.
class ParallaxLayer : public Component {
 public:
  Ref<GameObject> Camera;
  Ref<hf::Camera> cam;
  Vec2 ActualCamPos{}, PastCamPos{};
  float Speed = 0.5f;
  float referenceSize = 2;  // the zoom the layer was drawn for; the camera's at start
  float sizeParallax = 0.2f;
  Vec3 newSized{1, 1, 0};
  Ref<LineRenderer> Background;  // the map's backdrop gradient
  bool AdaptColor = false;

 protected:
  void find_camera();
  // Moves the layer by the camera's movement since the last call, times Speed and factor;
  // with x_only, only along x.
  void follow(float factor, bool x_only = false);
  void zoom();
};

// Follows on both axes each frame, after every other per-frame update, and zooms.
class DefaultParallax : public ParallaxLayer {
 public:
  std::unique_ptr<Component> clone() const override { return std::make_unique<DefaultParallax>(*this); }
  void start() override;
  void late_update() override;
};

// As DefaultParallax, and tints its sprites with (colorBas + colorHaut) / ratioColor.
class ParralaxTree : public ParallaxLayer {
 public:
  Color colorBas, colorHaut;  // the gradient's end and start colours
  float ratioColor = 2;
  std::vector<Ref<SpriteRenderer>> childObject;
  float ratioSize = 0, pastCamSize = 0, actualCamSize = 0;  // carried; nothing reads them

  std::unique_ptr<Component> clone() const override { return std::make_unique<ParralaxTree>(*this); }
  void start() override;
  void update() override;
  void late_update() override;
  Color tint() const;

 private:
  void collect();
  void paint();
};

// Follows along x only, by the frame's time each frame (a slow drift); no zoom.
class ParalaxTwo : public ParallaxLayer {
 public:
  std::unique_ptr<Component> clone() const override { return std::make_unique<ParalaxTwo>(*this); }
  void start() override;
  void update() override;
};

// Follows on both axes each physics step, by the step's length; with AdaptColor its sprite
// takes the backdrop's start colour 0.04 s after it starts.
class Parralax : public ParallaxLayer {
 public:
  static constexpr float kColourDelay = 0.04f;
  std::unique_ptr<Component> clone() const override { return std::make_unique<Parralax>(*this); }
  void start() override;
  void fixed_update() override;
};

}  // namespace hf
