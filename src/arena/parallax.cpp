/*
 * Layers turn the camera's movement between two calls into a shift of their own. The members
 * differ in when they call follow and in the factor they pass: 1 gives a plain fraction of the
 * movement, a time step a far smaller one. Tinting is separate and takes its colours from the
 * backdrop gradient found at start.
 */
#include "arena/parallax.h"

#include "core/names.h"
#include "platform/engine/engine.h"

namespace hf {

namespace {
LineRenderer* backdrop_gradient() {
  GameObject* o = engine().find(strings::kBackgroundObject);
  return o ? o->get_component<LineRenderer>() : nullptr;
}
}  // namespace

void ParallaxLayer::find_camera() {
  if (GameObject* o = engine().find(strings::kCameraObject)) {
    // The member Camera hides the type of that name, hence hf::Camera on the next line.
    Camera = o;
    cam = o->get_component<hf::Camera>();
  }
}

// While ActualCamPos still holds its zero default, the first call shifts the layer by the camera's
// whole position: at (10, 4) with Speed 0.5 and factor 1, by (5, 2). If the camera is gone, both
// positions become equal and the layer stands still.
void ParallaxLayer::follow(float factor, bool x_only) {
  PastCamPos = ActualCamPos;
  if (Camera) ActualCamPos = Camera->transform().position2();
  Vec2 d = (ActualCamPos - PastCamPos) * (Speed * factor);
  if (x_only) d.y = 0;
  transform().translate(Vec3{d, 0});
}

void ParallaxLayer::zoom() {
  if (!cam || referenceSize == 0) return;
  // The scale is worked out afresh from the reference, so it does not build up: a view grown from
  // 5 to 10 gives 1 + 0.2 * (2 - 1) = 1.2.
  const float s = 1 + sizeParallax * (cam->orthographic_size / referenceSize - 1);
  newSized = {s, s, 0};
  transform().set_local_scale(newSized);
}

void DefaultParallax::start() {
  find_camera();
  if (cam) referenceSize = cam->orthographic_size;
}

void DefaultParallax::late_update() {
  follow(1);
  zoom();
}

Color ParralaxTree::tint() const {
  // The default ratio of 2 gives the average of both colours; a ratio of 0 gives all zeros, alpha
  // included.
  const float k = ratioColor != 0 ? 1 / ratioColor : 0;
  return {(colorBas.r + colorHaut.r) * k, (colorBas.g + colorHaut.g) * k, (colorBas.b + colorHaut.b) * k,
          (colorBas.a + colorHaut.a) * k};
}

void ParralaxTree::collect() {
  childObject.clear();
  for (GameObject* ch : game_object()->children())
    for (SpriteRenderer* sr : ch->get_components_in_children<SpriteRenderer>(true)) childObject.emplace_back(sr);
}

void ParralaxTree::paint() {
  const Color c = tint();
  for (auto& sr : childObject)
    if (sr) sr->color = c;
}

void ParralaxTree::start() {
  find_camera();
  if (cam) referenceSize = cam->orthographic_size;
  if (!AdaptColor) return;
  collect();
  paint();
  if (!Background) Background = backdrop_gradient();
  if (Background) {
    // Copied once at start; without a gradient the preset colours stay in use.
    colorBas = Background->end_color;
    colorHaut = Background->start_color;
  }
  paint();
}

void ParralaxTree::update() { paint(); }

void ParralaxTree::late_update() {
  follow(1);
  zoom();
  if (AdaptColor) {
    collect();
    paint();
  }
}

void ParalaxTwo::start() { find_camera(); }

void ParalaxTwo::update() { follow(game_time().delta_time, true); }

void Parralax::start() {
  find_camera();
  if (!Background) Background = backdrop_gradient();
  invoke("AdaptColor", kColourDelay, [this] {
    if (!AdaptColor || !Background) return;
    if (auto* sr = get_component<SpriteRenderer>()) sr->color = Background->start_color;
  });
}

void Parralax::fixed_update() { follow(game_time().fixed_delta_time); }

}  // namespace hf
