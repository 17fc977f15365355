// Maps 0 to 10: the first six arenas of plain ground (flat, pit, walls, slopes, stage,
// bridge), then the saw, the crusher, the rocks, the lever and the wheel over a pit.
#include "assets/maps/layouts.h"
#include "assets/props/tweened_props.h"

namespace hf::assets::maps {

namespace {

namespace p = props;

// Trampolines at both ends send a fighter who runs from the duel back into it.
void flat(GameObject* r) {
  slab(r, "Ground", -36, 36, 0, 2);
  tile(r, 14, {-31, 0.25f}, {3, 0.5f});
  tile(r, 14, {31, 0.25f}, {3, 0.5f});
}
// A pit wider than a walk carries a fighter across; the platform above it is a jump away.
void pit(GameObject* r) {
  slab(r, "GroundLeft", -20, -4.5f, 0, 2);
  slab(r, "GroundRight", 4.5f, 20, 0, 2);
  slab(r, "Platform", -2, 2, 3.5f, 0.5f);
}
void walls(GameObject* r) {
  slab(r, "Ground", -19, 19, 0, 2);
  slab(r, "WallLeft", -20, -19, 16, 16);
  slab(r, "WallRight", 19, 20, 16, 16);
  slab(r, "Wall", -0.5f, 0.5f, 1.2f, 1.2f);
}
void slopes(GameObject* r) {
  hill(r, "Valley", {{-21, -3}, {21, -3}, {21, 5.36f}, {20, 5}, {6, 0}, {-6, 0}, {-20, 5}, {-21, 5.36f}});
}
void stage(GameObject* r) {
  slab(r, "Ground", -20, 20, 0, 2);
  slab(r, "Stage", -6, 6, 3, 3);
}
void bridge(GameObject* r) {
  slab(r, "Bridge", -14, 14, 0, 0.5f);
  slab(r, "TowerLeft", -18, -14, 1.5f, 6);
  slab(r, "TowerRight", 14, 18, 1.5f, 6);
}
// A saw turns over the middle: the duel happens under it, and a high knock-back ends on it.
void saw(GameObject* r) {
  slab(r, "Ground", -20, 20, 0, 2);
  slab(r, "LedgeLeft", -12, -7, 3.5f, 0.5f);
  slab(r, "LedgeRight", 7, 12, 3.5f, 0.5f);
  p::build_saw(r, {0, 7.5f}, 1.2f);
}
void crusher(GameObject* r) {
  slab(r, "Ground", -22, 22, 0, 2);
  p::build_press_crush(r, 0, 4);
}
void rocks(GameObject* r) {
  slab(r, "Ground", -24, 24, 0, 2);
  p::build_rock(r, -14, 1);
  p::build_rock(r, 14, 2);
  slab(r, "Mound", -3, 3, 1, 1);
}
void lever(GameObject* r) {
  slab(r, "Ground", -20, 20, 0, 2);
  p::build_lean_rotate(r, {0, 4.5f}, 8, true);
}
// The cross turns in a gap a jump wide: it lifts, tips and blocks whoever crosses.
void wheel(GameObject* r) {
  slab(r, "GroundLeft", -20, -2.5f, 0, 2);
  slab(r, "GroundRight", 2.5f, 20, 0, 2);
  p::build_rotation_middle(r, {0, 0.5f}, 8);
}

}  // namespace

Arena arena_first(int n) {
  switch (n) {
    case 0: return {flat, {Vec2{-2, 0}, Vec2{2, 0}, Vec2{-6, 0}, Vec2{6, 0}}};
    case 1: return {pit, {Vec2{-10, 0}, Vec2{10, 0}, Vec2{-6, 0}, Vec2{6, 0}}};
    case 2: return {walls, {Vec2{-9, 0}, Vec2{9, 0}, Vec2{-4, 0}, Vec2{4, 0}}};
    case 3: return {slopes, {Vec2{-9, 1.1f}, Vec2{9, 1.1f}, Vec2{-4, 0}, Vec2{4, 0}}};
    case 4: return {stage, {Vec2{-10, 0}, Vec2{10, 0}, Vec2{-3, 3}, Vec2{3, 3}}};
    case 5: return {bridge, {Vec2{-9, 0}, Vec2{9, 0}, Vec2{-4, 0}, Vec2{4, 0}}};
    case 6: return {saw, {Vec2{-9, 0}, Vec2{9, 0}, Vec2{-15, 0}, Vec2{15, 0}}};
    case 7: return {crusher, {Vec2{-9, 0}, Vec2{9, 0}, Vec2{-15, 0}, Vec2{15, 0}}};
    case 8: return {rocks, {Vec2{-7, 0}, Vec2{7, 0}, Vec2{-1.5f, 1}, Vec2{1.5f, 1}}};
    case 9: return {lever, {Vec2{-10, 0}, Vec2{10, 0}, Vec2{-15, 0}, Vec2{15, 0}}};
    default: return {wheel, {Vec2{-10, 0}, Vec2{10, 0}, Vec2{-15, 0}, Vec2{15, 0}}};
  }
}

}  // namespace hf::assets::maps
