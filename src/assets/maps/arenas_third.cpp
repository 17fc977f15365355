// Maps 22 to 31: the blinking bridge, the switch blocks, the meteors, the floating islands,
// the sea, the stadium, the tower, the cage, the time bombs and the dropping plate.
#include "assets/maps/layouts.h"
#include "assets/props/parallax_layers.h"
#include "assets/props/small_props.h"
#include "assets/props/stage_props.h"
#include "assets/props/timed_props.h"

namespace hf::assets::maps {

namespace {

namespace p = props;

// The middle of the bridge is made of blocks that blink out in turn.
void blinking_bridge(GameObject* r) {
  slab(r, "GroundLeft", -20, -6, 0, 2);
  slab(r, "GroundRight", 6, 20, 0, 2);
  for (int k = 0; k < 6; ++k) tile(r, k % 2 ? 23 : 4, {-5.f + 2 * static_cast<float>(k), -0.5f}, {2, 1});
}
// The switch in the middle swaps which row of blocks is solid.
void switch_blocks(GameObject* r) {
  slab(r, "Ground", -20, 20, 0, 2);
  tile(r, 15, {0, 0.5f});
  for (int k = 0; k < 4; ++k) {
    tile(r, 16, {-9.f + 2 * static_cast<float>(k), 3.5f}, {2, 0.5f});
    tile(r, 17, {3.f + 2 * static_cast<float>(k), 3.5f}, {2, 0.5f});
  }
}
void meteors(GameObject* r) {
  slab(r, "Ground", -20, 20, 0, 2);
  p::build_meteor_spawner(r, {0, 0}, -14, 14);
  p::build_parallax_layer(r, p::ParallaxKind::Drift, 0.5f, {0, 6}, Color{0.45f, 0.55f, 0.8f, 1});
}
void islands(GameObject* r) {
  slab(r, "IslandLeft", -15, -6, 0, 3);
  slab(r, "IslandMiddle", -3, 3, 3, 1);
  slab(r, "IslandRight", 6, 15, 0, 3);
  p::build_parallax_layer(r, p::ParallaxKind::Default, 0.6f, {0, 4}, Color{0.3f, 0.3f, 0.35f, 1});
}
// A beach between two tide pools: the waves roll in front of the pools.
void sea(GameObject* r) {
  slab(r, "Beach", -14, 14, 0, 2);
  slab(r, "RockLeft", -19, -17, 1, 3);
  slab(r, "RockRight", 17, 19, 1, 3);
  p::build_waves(r, {0, -1.2f});
  p::build_plate(r, {-15.5f, -0.25f}, {3, 0.5f});
  p::build_plate(r, {15.5f, -0.25f}, {3, 0.5f});
}
void stadium(GameObject* r) {
  p::build_stadium(r, {0, 0});
  slab(r, "Pitch", -22, 22, 0, 2);
  tile(r, 3, {-10, 0.25f}, {3, 0.5f});
  tile(r, 3, {10, 0.25f}, {3, 0.5f}, 180);
}
// No limits: a closed tower with ledges to its roof.
void tower(GameObject* r) {
  enclosure(r, -12, 12, 50, true);
  for (int k = 1; k <= 10; ++k) {
    const float x = k % 2 ? -7.f : 7.f;
    slab(r, "Ledge", x - 5, x + 5, 4.5f * static_cast<float>(k), 0.5f);
  }
}
// No limits: a closed cage with a swinging bar in the middle.
void cage(GameObject* r) {
  enclosure(r, -14, 14, 14, true);
  p::build_spinner(r, {0, 5}, 6, 1.2f);
}
void time_bombs(GameObject* r) {
  slab(r, "Ground", -20, 20, 0, 2);
  slab(r, "Platform", -3, 3, 4, 0.5f);
  p::build_time_bomb(r, {-12, 1});
  p::build_time_bomb(r, {12, 1});
  p::build_time_bomb(r, {0, 5});
}
// The plate over the gap drops away at the start and leaves a pit.
void dropping_plate(GameObject* r) {
  slab(r, "GroundLeft", -20, -3, 0, 2);
  slab(r, "GroundRight", 3, 20, 0, 2);
  p::build_plate(r, {0, -0.25f}, {6, 0.5f});
  slab(r, "Perch", -2, 2, 5, 0.5f);
}

}  // namespace

Arena arena_third(int n) {
  switch (n) {
    case 22: return {blinking_bridge, {Vec2{-10, 0}, Vec2{10, 0}, Vec2{-15, 0}, Vec2{15, 0}}};
    case 23: return {switch_blocks, {Vec2{-9, 0}, Vec2{9, 0}, Vec2{-15, 0}, Vec2{15, 0}}};
    case 24: return {meteors, {Vec2{-8, 0}, Vec2{8, 0}, Vec2{-14, 0}, Vec2{14, 0}}};
    case 25: return {islands, {Vec2{-10, 0}, Vec2{10, 0}, Vec2{-1, 3}, Vec2{1, 3}}};
    case 26: return {sea, {Vec2{-8, 0}, Vec2{8, 0}, Vec2{-3, 0}, Vec2{3, 0}}};
    case 27: return {stadium, {Vec2{-6, 0}, Vec2{6, 0}, Vec2{-15, 0}, Vec2{15, 0}}};
    case 28: return {tower, {Vec2{-4, 0}, Vec2{4, 0}, Vec2{-9, 0}, Vec2{9, 0}}};
    case 29: return {cage, {Vec2{-9, 0}, Vec2{9, 0}, Vec2{-12, 0}, Vec2{12, 0}}};
    case 30: return {time_bombs, {Vec2{-7, 0}, Vec2{7, 0}, Vec2{-16, 0}, Vec2{16, 0}}};
    default: return {dropping_plate, {Vec2{-10, 0}, Vec2{10, 0}, Vec2{-15, 0}, Vec2{15, 0}}};
  }
}

}  // namespace hf::assets::maps
