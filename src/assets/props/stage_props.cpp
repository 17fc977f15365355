/*
 * Builds the tweened stage props in their starting pose and hands the moving pieces to a manager
 * component on the prop's holder. Start heights and scales come from constants of the managers
 * where they have them, so that a builder and its animation agree on where a chain begins. Parts
 * that appear later are created at once but kept invisible, through zero scale and zero alpha. The
 * waves are the plain case, where the manager gets no references and sits on the crests' parent.
 */
#include "assets/props/stage_props.h"

#include <string>

#include "arena/plat_trap.h"
#include "arena/stade_manager.h"
#include "arena/stix_flottant.h"
#include "arena/waves_manager.h"
#include "assets/props/prop_parts.h"
#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"

namespace hf::assets::props {

namespace {
const Color kStand{0.22f, 0.22f, 0.3f, 1};
const Color kCrowd[3] = {{0.85f, 0.3f, 0.3f, 1}, {0.3f, 0.5f, 0.9f, 1}, {0.95f, 0.85f, 0.3f, 1}};
const Color kNeon{0.3f, 1, 0.9f, 0};
const Color kStix{0.15f, 0.15f, 0.2f, 1};
const Color kBubble{0.75f, 0.9f, 1, 0};
const Color kWave{0.2f, 0.45f, 0.85f, 0.85f};
}  // namespace

GameObject* build_stadium(GameObject* parent, Vec2 at) {
  Engine::BuildScope scope(engine());
  GameObject* h = holder(parent, "Stadium", at);
  // The stands: a dark block with rows of spectators behind the fight. They are in view at
  // the top of their climb (kUpY) and out of it, above, at its bottom.
  GameObject* stands = holder(h, "Stands", {0, StadeManager::kDownY});
  sprite(stands, "Block", {}, {40, 12}, kStand, kBackdropSorting + 2);
  for (int row = 0; row < 4; ++row)
    for (int k = 0; k < 18; ++k) {
      // Odd rows shift by 1 m, half the spacing, so heads fall between those of the next row. Row
      // 0 runs from x -17 to 17 and row 1 from -16 to 18, inside the block's 20 m half width.
      auto* fan = sprite(stands, "Fan", {-17.f + 2 * k + (row % 2), 4.5f - 2.5f * row}, {0.8f, 0.8f},
                         kCrowd[(k + row) % 3], kBackdropSorting + 3);
      fan->shape = SpriteShape::Circle;
    }
  // The neon fire: a footlight strip under the stands in view.
  GameObject* neon =
      sprite(h, "NeonFire", {0, StadeManager::kUpY - 6.6f}, {16, 0.4f}, kNeon, kBackdropSorting + 4)->game_object();
  // Zero width on top of the colour's zero alpha: the strip shows only once both have been raised.
  neon->transform().set_local_scale(Vec3{0, 1, 1});
  auto* m = h->add_component<StadeManager>();
  m->background = stands;
  m->neonFire = neon;
  return h;
}

GameObject* build_floating_stix(GameObject* parent, Vec2 at) {
  Engine::BuildScope scope(engine());
  GameObject* h = holder(parent, "StixFlottant", at);
  GameObject* stix = holder(h, "Stix", {0, StixFlottant::kSurfaceY});
  auto* head = sprite(stix, "Head", {0, 0.9f}, {0.5f, 0.5f}, kStix, kBackdropSorting + 6);
  head->shape = SpriteShape::Circle;
  sprite(stix, "Body", {0, 0.2f}, {0.14f, 0.9f}, kStix, kBackdropSorting + 6);
  sprite(stix, "Arms", {0, 0.45f}, {1.1f, 0.12f}, kStix, kBackdropSorting + 6);
  auto* m = h->add_component<StixFlottant>();
  // Addresses of the manager's fields, in the order of kBubbles, so the loop can fill bubbleOne to
  // bubbleThree from one index.
  Ref<GameObject>* bubbles[3] = {&m->bubbleOne, &m->bubbleTwo, &m->bubbleThree};
  for (int i = 0; i < 3; ++i) {
    const auto& k = StixFlottant::kBubbles[static_cast<size_t>(i)];
    auto* b = sprite(h, "Bubble" + std::to_string(i + 1), {0.3f * (i - 1), k.start_y}, {0.3f, 0.3f}, kBubble,
                     kBackdropSorting + 7);
    b->shape = SpriteShape::Circle;
    // Starts at nothing, and kBubble has zero alpha as well; the sprite size of 0.3 m is what
    // scale 1 shows.
    b->game_object()->transform().set_local_scale(Vec3{0, 0, 0});
    *bubbles[i] = b->game_object();
  }
  m->stixFlottant = stix;
  return h;
}

GameObject* build_plat_trap(GameObject* parent, Vec2 at, float spread) {
  Engine::BuildScope scope(engine());
  GameObject* h = holder(parent, "PlatTrap", at);
  auto* m = h->add_component<PlatTrap>();
  const Vec2 size{5, 0.8f};
  m->leftPlatf = platform(h, "Left", {-spread, 0}, size, Color::white());
  m->rightPlatf = platform(h, "Right", {spread, 0}, size, Color::white());
  // The size is divided by kMidSize and the object then scaled by it, so the middle platform
  // starts as 5 by 0.8 m like its neighbours. Changing one without the other would break that
  // match. Its lip is scaled too, unlike the lips at the sides.
  GameObject* mid = platform(h, "Mid", {0, 0}, size / PlatTrap::kMidSize, Color::white());
  mid->transform().set_local_scale(Vec3{PlatTrap::kMidSize, PlatTrap::kMidSize, 1});
  m->midPlatf = mid;
  return h;
}

GameObject* build_waves(GameObject* parent, Vec2 at) {
  Engine::BuildScope scope(engine());
  GameObject* w = holder(parent, "Waves", at);
  for (int k = 0; k < 60; ++k) {
    // Crests are 4.2 m wide but 4 m apart, so neighbours overlap. They run from x -30 to 206, far
    // more to the right than to the left.
    auto* crest = sprite(w, "Crest", {-30.f + 4 * k, 0}, {4.2f, 1.4f}, kWave, kWaterSorting);
    crest->shape = SpriteShape::Circle;
  }
  w->add_component<WavesManager>();
  return w;
}

}  // namespace hf::assets::props
