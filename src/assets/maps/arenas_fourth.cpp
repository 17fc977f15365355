// Maps 32 to 41: the sky lift, the closing platforms, the bowl, the trap platforms, the
// floating figure, the spinners, the well, the chimney, the movers and the wide land with
// the train station.
#include "assets/maps/layouts.h"
#include "assets/props/parallax_layers.h"
#include "assets/props/small_props.h"
#include "assets/props/stage_props.h"
#include "assets/props/train_station.h"
#include "assets/props/tweened_props.h"

namespace hf::assets::maps {

namespace {

namespace p = props;

// A lift rides between the banks and the high ledges under the raised ceiling.
void sky_lift(GameObject* r) {
  slab(r, "GroundLeft", -20, -6, 0, 2);
  slab(r, "GroundRight", 6, 20, 0, 2);
  slab(r, "HighLeft", -14, -8, 9, 0.5f);
  slab(r, "HighRight", 8, 14, 9, 0.5f);
  p::build_move_plat_infini(r, {0, 14}, 5);
}
void closing(GameObject* r) {
  slab(r, "Ground", -20, 20, 0, 2);
  p::build_lean_move_platform(r, 4.5f);
}
// No bottom limit: a bowl from wall to wall that nobody falls out of.
void bowl(GameObject* r) {
  hill(r, "Bowl", {{-40, -4}, {40, -4}, {40, 12}, {38, 12}, {24, 2}, {12, 0}, {-12, 0}, {-24, 2}, {-38, 12}, {-40, 12}});
}
void traps(GameObject* r) {
  slab(r, "Ground", -20, 20, 0, 2);
  p::build_plat_trap(r, {0, 4.5f}, 8);
}
void floating_figure(GameObject* r) {
  slab(r, "GroundLeft", -20, -2, 0, 2);
  slab(r, "GroundRight", 2, 20, 0, 2);
  p::build_floating_stix(r, {0, 7});
  p::build_parallax_layer(r, p::ParallaxKind::Step, 0.4f, {0, 3}, Color{0.12f, 0.2f, 0.3f, 1});
}
void spinners(GameObject* r) {
  slab(r, "Ground", -20, 20, 0, 2);
  p::build_spinner(r, {-7, 4}, 5, 1);
  p::build_spinner(r, {7, 4}, 5, -1);
}
// No bottom limit, the top limit far up: a walled well with lifts up its middle.
void well(GameObject* r) {
  enclosure(r, -10, 10, 56, false);
  for (int k = 1; k <= 6; ++k) {
    const bool left = k % 2;
    slab(r, "Ledge", left ? -10.f : 5.f, left ? -5.f : 10.f, 5.f * static_cast<float>(k), 0.5f);
  }
  tile(r, 9, {0, 3}, {3, 0.5f});
}
// No limits: a narrow closed chimney.
void chimney(GameObject* r) {
  enclosure(r, -7, 7, 36, true);
  for (int k = 1; k <= 7; ++k) {
    const bool left = k % 2;
    slab(r, "Ledge", left ? -7.f : 2.f, left ? -2.f : 7.f, 4.5f * static_cast<float>(k), 0.5f);
  }
}
void movers(GameObject* r) {
  slab(r, "Ground", -20, 20, 0, 2);
  tile(r, 8, {-9, 3.5f}, {4, 0.5f});
  tile(r, 8, {3, 6.5f}, {4, 0.5f});
  tile(r, 2, {-17, 0.25f}, {3, 0.5f});
  tile(r, 2, {17, 0.25f}, {3, 0.5f});
}
// The limits stand far apart: rolling land with room to run, crossed by the station's two
// trains above head height: a fighter who jumps or is thrown into a passing train is out.
void wide_land(GameObject* r) {
  hill(r, "Land", {{-80, -4}, {100, -4}, {100, 6}, {70, 2}, {40, 4}, {20, 0}, {-20, 0}, {-40, 5}, {-60, 2}, {-80, 7}});
  p::build_parallax_layer(r, p::ParallaxKind::Tree, 0.5f, {0, 2}, Color{0.2f, 0.35f, 0.3f, 1}, true);
  p::build_rock(r, -30, 3);
  p::build_train_station(r, 6.5f, 11);
}

}  // namespace

Arena arena_fourth(int n) {
  switch (n) {
    case 32: return {sky_lift, {Vec2{-10, 0}, Vec2{10, 0}, Vec2{-15, 0}, Vec2{15, 0}}};
    case 33: return {closing, {Vec2{-9, 0}, Vec2{9, 0}, Vec2{-15, 0}, Vec2{15, 0}}};
    case 34: return {bowl, {Vec2{-8, 0}, Vec2{8, 0}, Vec2{-3, 0}, Vec2{3, 0}}};
    case 35: return {traps, {Vec2{-9, 0}, Vec2{9, 0}, Vec2{-15, 0}, Vec2{15, 0}}};
    case 36: return {floating_figure, {Vec2{-9, 0}, Vec2{9, 0}, Vec2{-15, 0}, Vec2{15, 0}}};
    case 37: return {spinners, {Vec2{-12, 0}, Vec2{12, 0}, Vec2{-2, 0}, Vec2{2, 0}}};
    case 38: return {well, {Vec2{-6, 0}, Vec2{6, 0}, Vec2{-3, 0}, Vec2{3, 0}}};
    case 39: return {chimney, {Vec2{-4, 0}, Vec2{4, 0}, Vec2{-1, 0}, Vec2{1, 0}}};
    case 40: return {movers, {Vec2{-9, 0}, Vec2{9, 0}, Vec2{-4, 0}, Vec2{4, 0}}};
    default: return {wide_land, {Vec2{-8, 0}, Vec2{8, 0}, Vec2{-14, 0}, Vec2{14, 0}}};
  }
}

}  // namespace hf::assets::maps
