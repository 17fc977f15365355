/*
 * Builds the larger moving props: rows of platforms, lifts, tilting bars, a wheel, a saw, a press
 * and rocks. Their start positions mostly come from the constants of the components that move
 * them, so that a prop stands where its first tween expects it. Tweened heights are local, which
 * is why lifts, press and rocks get a holder that fixes their place on the map while the child
 * moves inside it. Those builders return the moving child, not the holder.
 */
#include "assets/props/tweened_props.h"

#include <string>

#include "arena/block_manager.h"
#include "arena/lean_move_platform.h"
#include "arena/move_plat.h"
#include "arena/press_crush.h"
#include "arena/rock_moving.h"
#include "arena/turning_props.h"
#include "assets/props/prop_parts.h"
#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace hf::assets::props {

namespace {

constexpr float kPlatformThickness = 0.8f;
const Color kSawColour{0.80f, 0.82f, 0.86f, 1};
const Color kEye = Color::white();
const Color kPupil = Color::black();

// The blade drawn over a lethal disc: a toothed star, a hub, and a notch that shows the spin.
void saw_face(GameObject* saw, float radius) {
  auto* teeth = saw->add_component<SpriteRenderer>();
  teeth->shape = SpriteShape::Polygon;
  // The tips reach exactly the lethal disc's edge, with the notches inside it: for a radius of 2
  // the outline runs between 1.64 and 2. The drawn blade therefore never sticks out of what kills.
  teeth->points = star(12, radius * 0.82f, radius);
  teeth->color = kSawColour;
  teeth->sorting_order = kHazardSorting;
  auto* hub = sprite(saw, "Hub", {}, {radius * 0.5f, radius * 0.5f}, colours::kHazard, kHazardSorting + 1);
  hub->shape = SpriteShape::Circle;
  // Spans 0.3 to 0.7 of the radius, clear of the hub, which ends at 0.25. Being off centre, it
  // makes the turning visible.
  sprite(saw, "Notch", {radius * 0.5f, 0}, {radius * 0.4f, radius * 0.12f}, colours::kMetal, kHazardSorting + 1);
}

}  // namespace

GameObject* build_block_manager(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = holder(parent, "BlockManager", {});
  auto* m = root->add_component<BlockManager>();
  // The table's order ties each field to a place: the row picks kRowY and the column picks
  // kColumnX, so columns go left, right, second left, second right, middle. Moving an entry would
  // hand the manager a platform standing in another one's spot. For example, rows[1][4] is
  // platformTopMidV2, named Top14.
  Ref<GameObject>* rows[3][5] = {
      {&m->platformTopLeft, &m->platformTopRight, &m->platformTopLeftTwo, &m->platformTopRightTwo, &m->platformTopMid},
      {&m->platformTopLeftV2, &m->platformTopRightV2, &m->platformTopLeftTwoV2, &m->platformTopRightTwoV2,
       &m->platformTopMidV2},
      {&m->platformTopLeftV3, &m->platformTopRightV3, &m->platformTopLeftTwoV3, &m->platformTopRightTwoV3,
       &m->platformTopMidV3}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 5; ++c)
      *rows[r][c] = platform(root, "Top" + std::to_string(r) + std::to_string(c),
                             {block_rows::kColumnX[c], block_rows::kRowY[r]}, block_rows::kSize);
  return root;
}

GameObject* build_move_plat_infini(GameObject* parent, Vec2 origin, float width) {
  Engine::BuildScope scope(engine());
  GameObject* h = holder(parent, "MovePlatInfini", origin);
  // Starts at the top of its travel, measured from the holder at origin.
  GameObject* p = platform(h, "Platform", {0, MovePlatInfini::kHighY}, {width, kPlatformThickness});
  p->add_component<MovePlatInfini>();
  return p;
}

GameObject* build_move_plat_lava(GameObject* parent, Vec2 origin, float width) {
  Engine::BuildScope scope(engine());
  GameObject* h = holder(parent, "MovePlatLava", origin);
  // Same layout as build_move_plat_infini, but the start height must come from MovePlatLava, whose
  // component moves this one.
  GameObject* p = platform(h, "Platform", {0, MovePlatLava::kHighY}, {width, kPlatformThickness});
  p->add_component<MovePlatLava>();
  return p;
}

GameObject* build_lean_move_platform(GameObject* parent, float y) {
  Engine::BuildScope scope(engine());
  GameObject* root = holder(parent, "LeanMovePlatform", {});
  auto* m = root->add_component<LeanMovePlatform>();
  const Vec2 size{6, kPlatformThickness};
  // Both sides start at the x positions of entry 1 of kSteps, not entry 0. The root is at the
  // parent's origin, so these and y are in the parent's frame.
  m->platformLeft = platform(root, "Left", {LeanMovePlatform::kSteps[1].left, y}, size);
  m->platformRight = platform(root, "Right", {LeanMovePlatform::kSteps[1].right, y}, size);
  return root;
}

GameObject* build_lean_rotate(GameObject* parent, Vec2 pivot, float length, bool clockwise_first) {
  Engine::BuildScope scope(engine());
  // The box is centred on its object, so placing the object at the pivot makes the bar turn about
  // its middle.
  GameObject* p = platform(parent, clockwise_first ? "LeanRotateRight" : "LeanRotateArround", pivot,
                           {length, kPlatformThickness}, colours::kMetal);
  auto* bolt = sprite(p, "Pivot", {}, {0.5f, 0.5f}, colours::kPlatformLip, kPropSorting + 2);
  bolt->shape = SpriteShape::Circle;
  if (clockwise_first)
    p->add_component<LeanRotateRight>();
  else
    p->add_component<LeanRotateArround>();
  return p;
}

GameObject* build_rotation_middle(GameObject* parent, Vec2 centre, float length) {
  Engine::BuildScope scope(engine());
  // The wheel has no collider or sprite itself; turning it carries both arms, which keep their
  // fixed right angle.
  GameObject* wheel = holder(parent, "RotationMiddle", centre);
  platform(wheel, "ArmA", {}, {length, kPlatformThickness}, colours::kMetal);
  platform(wheel, "ArmB", {}, {length, kPlatformThickness}, colours::kMetal)->transform().set_local_rotation(90);
  wheel->add_component<RotationMiddle>();
  return wheel;
}

GameObject* build_saw(GameObject* parent, Vec2 centre, float radius) {
  Engine::BuildScope scope(engine());
  // The collider is a circle, so the spin changes only the picture and the lethal area stays the
  // same.
  GameObject* saw = lethal_disc(parent, "Saw", centre, radius);
  saw_face(saw, radius);
  saw->add_component<SawRotateItself>();
  return saw;
}

GameObject* build_press_crush(GameObject* parent, float x, float width) {
  Engine::BuildScope scope(engine());
  GameObject* h = holder(parent, "PressCrush", {x, 0});
  // The crusher's origin sits 0.92 m under its underside, so that at the bottom of its fall
  // the underside meets the ground at y 0. It starts at the top.
  GameObject* press = holder(h, "Press", {0, PressCrush::kTopY});
  // Heights inside the press are counted from its underside. With base at 0.92, the lethal edge
  // fills 0.92 to 1.42 and the body 1.42 to 4.42, so the edge is the first part to meet whatever
  // is below.
  const float base = -PressCrush::kBottomY, height = 3;
  GameObject* body = platform(press, "Body", {0, base + 0.5f + height / 2}, {width, height}, colours::kMetal);
  // Replaces the ground tag that platform() set; the terrain layer stays.
  body->set_tag(strings::kTagBlock);
  sprite(press, "Stripe", {0, base + 0.5f + height * 0.6f}, {width, 0.3f}, Color{0.95f, 0.78f, 0.1f, 1},
         kPropSorting + 2);
  // Overhangs the body by 0.1 m on both sides. It is a child of the press, so it falls with it.
  GameObject* edge = lethal_box(press, "EndGame", {0, base + 0.25f}, {width + 0.2f, 0.5f});
  auto* crush = press->add_component<PressCrush>();
  crush->endGame = edge;
  return press;
}

GameObject* build_rock(GameObject* parent, float x, int which) {
  Engine::BuildScope scope(engine());
  GameObject* h = holder(parent, "Rock" + std::to_string(which), {x, 0});
  GameObject* rock = holder(h, "Rock", {0, Rock1Moving::kUpY});
  // At the bottom of its fall (y 0.8) the rock's underside meets the ground at y 0.
  const Vec2 size{2.4f, 2.4f};
  // With kDownY at 0.8 this is 1.2 - 0.8 = 0.4: at the bottom the box is centred at 1.2 and its
  // underside is at 0.
  const float centre = size.y / 2 - Rock1Moving::kDownY;
  rock->set_tag(strings::kTagGround);
  rock->set_layer(layers::kTerrain);
  auto* box = rock->add_component<BoxCollider2D>();
  box->set_size(size);
  // The same offset as the body sprite's, so collider and picture stay together around an origin
  // that is not their centre.
  box->set_offset({0, centre});
  auto* body = sprite(rock, "Body", {0, centre}, size, colours::kRock, kPropSorting);
  body->shape = SpriteShape::RoundedBox;
  body->corner_radius = 0.4f;
  for (float ex : {-0.5f, 0.5f}) {
    auto* eye = sprite(rock, "Eye", {ex, 0.22f}, {0.42f, 0.42f}, kEye, kPropSorting + 1);
    eye->shape = SpriteShape::Circle;
    auto* pupil = sprite(rock, "Pupil", {ex, 0.2f}, {0.16f, 0.16f}, kPupil, kPropSorting + 2);
    pupil->shape = SpriteShape::Circle;
  }
  // The eyelids: one object over both eyes, open when raised.
  GameObject* lids = holder(rock, "Eyelids", {0, Rock1Moving::kLidsOpenY});
  for (float ex : {-0.5f, 0.5f}) sprite(lids, "Lid", {ex, 0}, {0.5f, 0.24f}, colours::kRock, kPropSorting + 3);
  // Any number other than 1 or 2 gives the third rock. All of them start from Rock1Moving's
  // heights, whichever component is added here.
  switch (which) {
    case 1: rock->add_component<Rock1Moving>()->paupieresRock1 = lids; break;
    case 2: rock->add_component<Rock2Moving>()->paupieresRock = lids; break;
    default: rock->add_component<Rock3Moving>()->paupieresRock = lids; break;
  }
  return rock;
}

}  // namespace hf::assets::props
