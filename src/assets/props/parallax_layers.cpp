#include "assets/props/parallax_layers.h"

#include "arena/parallax.h"
#include "assets/props/prop_parts.h"
#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"

namespace hf::assets::props {

namespace {
constexpr int kCount = 14;
constexpr float kSpacing = 7;  // metres between hills or trees
// Trees tinted from the backdrop take its two colours' sum over this: darker than either.
constexpr float kTreeRatio = 2.6f;

void hills(GameObject* layer, Color c, int sorting) {
  for (int k = 0; k < kCount; ++k) {
    const float w = 9 + 3 * static_cast<float>(k % 3);
    auto* hill = sprite(layer, "Hill", {(k - kCount / 2) * kSpacing, 0}, {w, w * 0.6f}, c, sorting);
    hill->shape = SpriteShape::Circle;
  }
}

void trees(GameObject* layer, Color c, int sorting) {
  for (int k = 0; k < kCount; ++k) {
    GameObject* tree = holder(layer, "Tree", {(k - kCount / 2) * kSpacing, 0});
    sprite(tree, "Trunk", {0, 1}, {0.5f, 2}, c, sorting);
    auto* crown = sprite(tree, "Crown", {0, 3}, {2.6f, 3.2f}, c, sorting);
    crown->shape = SpriteShape::Circle;
  }
}
}  // namespace

GameObject* build_parallax_layer(GameObject* parent, ParallaxKind kind, float speed, Vec2 at, Color c,
                                 bool adapt_colour) {
  Engine::BuildScope scope(engine());
  GameObject* layer = holder(parent, "Parallax", at);
  // A layer that follows the camera more stands farther away: it is drawn first.
  const int sorting = kParallaxSorting + static_cast<int>((1 - clamp01(speed)) * 9);
  ParallaxLayer* p = nullptr;
  switch (kind) {
    case ParallaxKind::Default: p = layer->add_component<DefaultParallax>(); break;
    case ParallaxKind::Tree: {
      auto* t = layer->add_component<ParralaxTree>();
      t->colorBas = t->colorHaut = c;
      t->ratioColor = kTreeRatio;
      p = t;
      break;
    }
    case ParallaxKind::Drift: p = layer->add_component<ParalaxTwo>(); break;
    case ParallaxKind::Step: p = layer->add_component<Parralax>(); break;
  }
  // The stepped layer is a haze band of its own under its hills: the sprite its colour goes to.
  if (kind == ParallaxKind::Step) {
    auto* band = layer->add_component<SpriteRenderer>();
    band->size = {kCount * kSpacing, 3};
    band->color = c;
    band->sorting_order = sorting - 1;
  }
  if (kind == ParallaxKind::Tree)
    trees(layer, c, sorting);
  else
    hills(layer, c, sorting);
  p->Speed = speed;
  p->AdaptColor = adapt_colour;
  return layer;
}

}  // namespace hf::assets::props
