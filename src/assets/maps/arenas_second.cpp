// Maps 11 to 20: the lava lift, the vanishing rows, bumpers, trampolines over a gap, the
// seesaw, the tall climb, the stairs, breakable walls, the repelling block and the shaft.
#include "assets/maps/layouts.h"
#include "assets/props/prop_parts.h"
#include "assets/props/timed_props.h"
#include "assets/props/tweened_props.h"

namespace hf::assets::maps {

namespace {

namespace p = props;

// Lava fills the gap; the lift that crosses it sinks into it in turn.
void lava_lift(GameObject* r) {
  slab(r, "GroundLeft", -20, -6, 0, 2);
  slab(r, "GroundRight", 6, 20, 0, 2);
  p::lethal_box(r, "Lava", {0, -3}, {12, 2});
  p::build_move_plat_lava(r, {0, 8}, 4);
}
void vanishing_rows(GameObject* r) {
  slab(r, "Ground", -20, 20, 0, 2);
  p::build_block_manager(r);
}
void bumpers(GameObject* r) {
  slab(r, "Ground", -20, 20, 0, 2);
  tile(r, 6, {-12, 0.5f});
  tile(r, 6, {12, 0.5f});
  slab(r, "Platform", -3, 3, 4, 0.5f);
}
// Two banks and a gap: the trampolines at the banks' edges carry a fighter over it.
void trampolines(GameObject* r) {
  slab(r, "GroundLeft", -20, -3, 0, 2);
  slab(r, "GroundRight", 3, 20, 0, 2);
  tile(r, 14, {-5, 0.25f}, {2, 0.5f});
  tile(r, 14, {5, 0.25f}, {2, 0.5f});
}
void seesaw(GameObject* r) {
  slab(r, "Ground", -20, 20, 0, 2);
  tile(r, 10, {0, 2.5f}, {10, 0.5f});
}
// Ledges climbing to the raised ceiling, and a lift in the middle.
void tall(GameObject* r) {
  slab(r, "Ground", -16, 16, 0, 2);
  for (int k = 1; k <= 5; ++k) {
    const float x = k % 2 ? -9.f : 9.f;
    slab(r, "Ledge", x - 3.5f, x + 3.5f, 4.f * static_cast<float>(k), 0.5f);
  }
  tile(r, 9, {0, 2}, {3, 0.5f});
}
void stairs(GameObject* r) {
  hill(r, "Stairs", {{-22, -2}, {22, -2}, {22, 4}, {18, 4}, {18, 3}, {14, 3}, {14, 2}, {10, 2}, {10, 1}, {6, 1},
                     {6, 0}, {-6, 0}, {-6, 1}, {-10, 1}, {-10, 2}, {-14, 2}, {-14, 3}, {-18, 3}, {-18, 4}, {-22, 4}});
}
// Walls that break under weapon hits split the arena until someone cuts through.
void breakable_walls(GameObject* r) {
  slab(r, "Ground", -20, 20, 0, 2);
  p::build_block_des(r, {-4, 1.5f}, {1, 3});
  p::build_block_des(r, {4, 1.5f}, {1, 3});
}
void repel(GameObject* r) {
  slab(r, "Ground", -20, 20, 0, 2);
  p::build_blockrepul(r, {0, 0.5f}, {3, 1});
  tile(r, 24, {-6, 0.5f});
  tile(r, 24, {6, 0.5f});
  tile(r, 4, {-8, 3.5f}, {4, 0.5f});
  tile(r, 23, {8, 3.5f}, {4, 0.5f});
}
// A narrow walled shaft under the tall backdrop; ledges on both walls.
void shaft(GameObject* r) {
  enclosure(r, 0, 22, 26, false);
  for (int k = 1; k <= 4; ++k) {
    const bool left = k % 2;
    slab(r, "Ledge", left ? 0.f : 16.f, left ? 6.f : 22.f, 4.5f * static_cast<float>(k), 0.5f);
  }
}

}  // namespace

Arena arena_second(int n) {
  switch (n) {
    case 11: return {lava_lift, {Vec2{-10, 0}, Vec2{10, 0}, Vec2{-15, 0}, Vec2{15, 0}}};
    case 12: return {vanishing_rows, {Vec2{-9, 0}, Vec2{9, 0}, Vec2{-3, 0}, Vec2{3, 0}}};
    case 13: return {bumpers, {Vec2{-6, 0}, Vec2{6, 0}, Vec2{-16, 0}, Vec2{16, 0}}};
    case 14: return {trampolines, {Vec2{-10, 0}, Vec2{10, 0}, Vec2{-15, 0}, Vec2{15, 0}}};
    case 15: return {seesaw, {Vec2{-9, 0}, Vec2{9, 0}, Vec2{-15, 0}, Vec2{15, 0}}};
    case 16: return {tall, {Vec2{-6, 0}, Vec2{6, 0}, Vec2{-12, 0}, Vec2{12, 0}}};
    case 17: return {stairs, {Vec2{-8, 1}, Vec2{8, 1}, Vec2{-4, 0}, Vec2{4, 0}}};
    case 18: return {breakable_walls, {Vec2{-9, 0}, Vec2{9, 0}, Vec2{-14, 0}, Vec2{14, 0}}};
    case 19: return {repel, {Vec2{-11, 0}, Vec2{11, 0}, Vec2{-15, 0}, Vec2{15, 0}}};
    default: return {shaft, {Vec2{5, 0}, Vec2{17, 0}, Vec2{9, 0}, Vec2{13, 0}}};
  }
}

}  // namespace hf::assets::maps
