/*
 * Assembles the crossbow with its string, sight and three kinds of bolt, and ties it to a fighter.
 * Build places named empty points on the root and gives them to the arbalet script, along with the
 * line, the sight and the bolts. The grip is the root's origin and the stock runs forward along x,
 * so positions are measured from the hand. Bind needs nothing from the fighter beyond what
 * drive_by takes.
 */
#include "assets/legacy/crossbow_template.h"

#include "assets/sounds/clips.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/legacy/arbalet.h"

namespace hf::assets::legacy::crossbow {

namespace {
constexpr Color kWood{0.45f, 0.28f, 0.14f};
constexpr Color kSteel{0.55f, 0.57f, 0.62f};
constexpr float kLimb = 0.35f;  // metres from the stock to each end of the bow

GameObject* point(GameObject* root, const char* name, Vec2 at) {
  GameObject* o = engine().create_object(name, root);
  // The position is relative to the root, so the point moves and turns with the weapon.
  o->transform().set_local_position(Vec3{at, 0});
  return o;
}
}  // namespace

GameObject* build(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root(kTemplate, parent, kMass);
  root->get_component<Rigidbody2D>()->set_angular_drag(0.5f);
  auto* box = root->add_component<BoxCollider2D>();
  box->set_size({kStock, 0.1f});
  // Half the stock's length forward puts the box's rear edge at the hinge: it covers x from 0 to
  // 0.7.
  box->set_offset({kStock * 0.5f, 0});
  root->add_component<HingeJoint2D>()->set_anchor({0, 0});
  add_sprite(root, "Stock", {kStock * 0.5f, 0}, {kStock, 0.1f}, kWood, kKitSorting);
  SpriteRenderer* limbs = add_sprite(root, "Limbs", {kStock - 0.08f, 0}, {0.06f, kLimb * 2}, kSteel, kKitSorting);
  limbs->shape = SpriteShape::Capsule;
  SpriteRenderer* loaded = add_sprite(root, "Loaded", {kStock * 0.4f, 0.08f}, {0.12f, 0.12f}, Color::white(), kKitSorting + 1);
  loaded->shape = SpriteShape::Circle;

  auto* arb = root->add_component<arbalet>();
  // The order matters, since the list carries no names: the two bow ends, then the string's middle
  // at rest, then drawn. With a 0.7 m stock the middle goes from x = 0.58 back to 0.2, a draw of
  // 0.38 m.
  arb->AttachFil = {point(root, "End0", {kStock - 0.08f, kLimb}), point(root, "End1", {kStock - 0.08f, -kLimb}),
                    point(root, "NockRest", {kStock - 0.12f, 0}), point(root, "NockDrawn", {0.2f, 0})};
  GameObject* string = e.create_object("String", root);
  auto* line = string->add_component<LineRenderer>();
  line->positions.assign(3, Vec3{});
  line->start_width = line->end_width = 0.02f;
  line->sorting_order = kKitSorting - 1;

  GameObject* sight = point(root, "Sight", {0, 0});
  // Sits on a child of the sight, so turning the sight swings the line around the grip. It covers
  // x from 0.4 to 2.0, and its alpha of 0 keeps it invisible until the colour is changed.
  SpriteRenderer* sight_sp = add_sprite(sight, "Line", {1.2f, 0}, {1.6f, 0.03f}, Color{1, 1, 0, 0}, kKitSorting - 2);

  GameObject* bolt = build_bolt(root, "Bolt", kBolt);
  GameObject* bomb_bolt = build_bolt(root, "BombBolt", kBombBolt);
  GameObject* multi_bolt = build_bolt(root, "MultiBolt", kMultiBolt);

  arb->sk.maniment = kManiment;
  arb->Speed = kSpeed;
  arb->SHOT_TIME = kShotTime;
  arb->angleRot = kAngleRot;
  // Five slots with one bolt in the first; the rest begin as empty references.
  arb->SuperBullet.assign(kPool, Ref<GameObject>{});
  arb->SuperBullet[0] = bolt;
  // The special bolts are handed over as rigid bodies, while the plain bolt above is handed over
  // as an object.
  arb->BulletUlt = bomb_bolt->get_component<Rigidbody2D>();
  arb->BulletUlt2 = multi_bolt->get_component<Rigidbody2D>();
  arb->ArcFil = line;
  arb->viseurPoint = sight;
  arb->viseur = sight_sp;
  arb->remove = {Ref<GameObject>(sight), Ref<GameObject>(multi_bolt)};
  arb->gunsprite = loaded;
  arb->shot = clip(ClipRole::Throw);
  arb->bomb = clip(ClipRole::Whoosh);
  arb->mult = clip(ClipRole::Whoosh);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (arbalet* arb = root.get_component<arbalet>()) arb->sk.drive_by(carrier, bot);
}

}  // namespace hf::assets::legacy::crossbow
