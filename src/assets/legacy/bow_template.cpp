/*
 * Assembles the bow as an object tree and ties it to a fighter. Build makes the body, the two
 * limbs, the string's anchor points and line and one arrow, then hands them to the Arc script,
 * which is added once those parts exist. Bind later gives the script its carrier, both hands and
 * one arm, so it must follow build and be repeated for a new carrier.
 */
#include "assets/legacy/bow_template.h"

#include "assets/sounds/clips.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/legacy/arc.h"

namespace hf::assets::legacy::bow {

namespace {
constexpr Color kWood{0.55f, 0.33f, 0.16f};
constexpr Color kString{0.92f, 0.9f, 0.82f};
constexpr float kBow = 0.14f;  // how far the middle of the bow stands in front of its ends, metres

// One half of the bow: a limb from the grip's front to one end.
void add_limb(GameObject* root, const char* name, float sign) {
  const Vec2 from{kBow, 0}, to{0, sign * kHalfHeight};
  const Vec2 mid = (from + to) * 0.5f;
  const Vec2 d = to - from;
  // As long as the gap it spans: for the upper limb d is (-0.14, 0.45), so the sprite is about
  // 0.47 m long and centred at (0.07, 0.225).
  SpriteRenderer* sp = add_sprite(root, name, mid, {0.06f, d.length()}, kWood, kKitSorting);
  sp->shape = SpriteShape::Capsule;
  // Turns radians into degrees, then takes off 90 because the sprite's long side lies along y, not
  // x. The upper limb's direction is about 107 degrees, so it is turned by about 17 and leans back
  // from the grip to its end.
  sp->transform().set_local_rotation(std::atan2(d.y, d.x) * 57.29578f - 90);
}
}  // namespace

GameObject* build(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root(kTemplate, parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(0.5f);
  auto* box = root->add_component<BoxCollider2D>();
  box->set_size({0.08f, kHalfHeight * 2});
  // One upright box stands in for the bent limbs. It is centred halfway between the ends at x = 0
  // and the front at 0.14, and covers x from 0.03 to 0.11.
  box->set_offset({kBow * 0.5f, 0});
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});

  add_limb(root, "UpperLimb", 1);
  add_limb(root, "LowerLimb", -1);
  SpriteRenderer* indicator = add_sprite(root, "Ready", {kBow, 0}, {0.12f, 0.12f}, Color::white(), kKitSorting + 1);
  indicator->shape = SpriteShape::Circle;

  GameObject* top = e.create_object("StringTop", root);
  // The string's ends share kHalfHeight with the limbs, so they stay on the limb tips if the bow's
  // size changes.
  top->transform().set_local_position(Vec3{0, kHalfHeight, 0});
  GameObject* bottom = e.create_object("StringBottom", root);
  bottom->transform().set_local_position(Vec3{0, -kHalfHeight, 0});
  GameObject* string = e.create_object("String", root);
  auto* line = string->add_component<LineRenderer>();
  // Three points allow one bend, between the two ends. They start at zero, and nothing in build
  // places them.
  line->positions.assign(3, Vec3{});
  line->start_width = line->end_width = 0.02f;
  line->start_color = line->end_color = kString;
  line->sorting_order = kKitSorting - 1;

  GameObject* arrow = build_bolt(root, "Arrow", kArrow);

  auto* arc = root->add_component<Arc>();
  arc->sk.maniment = kManiment;
  arc->Speed = kSpeed;
  arc->dash = kDash;
  // Makes room for six arrows but fills slot 0 alone; the other five are empty references, so code
  // that walks the list must allow for them.
  arc->SuperBullet.assign(kPool, Ref<GameObject>{});
  arc->SuperBullet[0] = arrow;
  arc->ArcFil = line;
  arc->AttachFil1 = top;
  arc->AttachFil2 = bottom;
  arc->BrasCorrection = hinge;
  arc->gunsprite = indicator;
  arc->PowerAbility = clip(ClipRole::Throw);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  Arc* arc = root.get_component<Arc>();
  if (!arc) return;
  arc->sk.drive_by(carrier, bot);
  arc->dir = &carrier;
  arc->AvantBras = carrier.mainsR[0].get();
  arc->AvantBras2 = carrier.mainsR[1].get();
  arc->Bras = carrier.BrasR[1].get();
}

}  // namespace hf::assets::legacy::bow
