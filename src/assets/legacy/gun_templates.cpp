/*
 * Assembles four weapons that launch something (gun, sniper, portal gun and potion) and ties them
 * to a fighter. Each build makes a root with a hinge at the grip, adds sprites, creates the
 * projectiles in advance and stores them in the script, so firing can reuse existing objects. The
 * script's sk.ob list is put together after the objects it names. Bind completes the weapon for
 * one carrier: gun and portal gun need the shared drive helper alone, while sniper and potion also
 * take parts of the fighter's body.
 */
#include "assets/legacy/gun_templates.h"

#include <array>

#include "assets/legacy/legacy_parts.h"
#include "assets/sounds/clips.h"
#include "fighter/balance.h"
#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/kits/bomb/bomb_template.h"
#include "weapons/kits/portal_gun/portal_gun_template.h"
#include "weapons/legacy/gun.h"
#include "weapons/legacy/portal_gun.h"
#include "weapons/legacy/potion.h"
#include "weapons/legacy/sniper.h"

namespace hf::assets::legacy {

namespace {
constexpr Color kDark{0.22f, 0.23f, 0.26f};
constexpr Color kSteel{0.55f, 0.57f, 0.62f};

// The weapon's own sprite on its root: the barrel that the scripts tint.
SpriteRenderer* own_sprite(GameObject* root, Vec2 size, SpriteShape shape) {
  // Returns the sprite so that a caller can replace the white: the potion does this for its glass.
  auto* s = root->add_component<SpriteRenderer>();
  s->shape = shape;
  s->size = size;
  s->color = Color::white();
  s->sorting_order = kKitSorting;
  return s;
}
}  // namespace

namespace gun {

GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  // The grip is the middle of the gun: its own sprite, the one it tints, is drawn about it.
  GameObject* root = held_root(kTemplate, parent, kMass, {kLength, 0.2f}, {});
  own_sprite(root, {kLength, 0.2f}, SpriteShape::Box);
  add_sprite(root, "Grip", {-0.12f, -0.14f}, {0.1f, 0.22f}, kDark, kKitSorting - 1);
  auto* s = root->add_component<Gun>();
  s->sk.maniment = kManiment;
  s->speed = kSpeed;
  s->Speed = kBulletSpeed;
  s->BulletSpeed = {kSideX, 0};
  // The index is ignored because the bullets are identical, down to their name. They can be told
  // apart by their place in the list alone.
  s->arrow = pool(kPool, [&](int) { return build_bolt(root, "Bullet", kBullet); });
  s->SuperBullet = build_bolt(root, "BigBullet", kBigBullet);
  s->SuperBullet1 = build_bolt(root, "BigBulletLeft", kBigBullet);
  s->SuperBullet2 = build_bolt(root, "BigBulletRight", kBigBullet);
  s->Fumer = build_flash(root, "Smoke", kSmoke);
  // The gun is centred on its grip, so its front edge is at half its length; 0.45 puts the smoke
  // just inside that edge.
  s->Fumer->transform().set_local_position(Vec3{kLength * 0.45f, 0.1f, 0});
  // Has to come after the pool and the three big bullets are stored, as it copies their references
  // into one list.
  s->sk.ob = joined(s->arrow, {s->SuperBullet, s->SuperBullet1, s->SuperBullet2});
  s->PowerAbility = clip(ClipRole::Whoosh);
  s->PowerAbilityBigShot = clip(ClipRole::Explosion);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) { drive<Gun>(root, carrier, bot); }

}  // namespace gun

namespace sniper {

GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  // The offset moves the body forward so that the hand holds it near the rear: it runs from 0.15
  // of its length behind the grip to 0.85 in front.
  GameObject* root = held_root(kTemplate, parent, kMass, {kLength, 0.16f}, {kLength * 0.35f, 0});
  add_sprite(root, "Barrel", {kLength * 0.35f, 0}, {kLength, 0.12f}, kDark, kKitSorting);
  add_sprite(root, "Stock", {-0.15f, -0.04f}, {0.35f, 0.2f}, Color{0.45f, 0.3f, 0.18f}, kKitSorting - 1);
  add_sprite(root, "Scope", {kLength * 0.3f, 0.12f}, {0.35f, 0.08f}, kSteel, kKitSorting + 1);
  SpriteRenderer* ready = indicator(root, {kLength * 0.1f, 0.12f}, 0.1f);
  add_hit_detector(root, kBody);
  GameObject* sight = engine().create_object("Sight", root);
  // Eight metres long and centred 4 m ahead, so the line begins exactly at the grip and turns
  // about it with its parent.
  add_sprite(sight, "Line", {4, 0}, {8, 0.03f}, Color{1, 0.2f, 0.2f, 0.5f}, kEffectSorting);
  // Switches off the parent object, which hides the line with it; activating the sight shows both.
  sight->set_active(false);
  auto* s = root->add_component<Sniper>();
  s->sk.maniment = kManiment;
  s->speed = kSpeed;
  s->Speed = kBulletSpeed;
  s->angleRot = kAngleRot;
  s->SuperBullet = build_bolt(root, "HeavyBullet", kBullet);
  s->sk.ob = {s->SuperBullet};
  // The hinge comes from held_root, as none is added here.
  s->main = root->get_component<HingeJoint2D>();
  s->viseur = sight;
  s->gunsprite = ready;
  s->rel = clip(ClipRole::Shield);
  s->PowerAbilityBigShot = clip(ClipRole::Explosion);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (Sniper* s = root.get_component<Sniper>()) {
    s->sk.drive_by(carrier, bot);
    s->c = carrier.corpsR.get();
  }
}

}  // namespace sniper

namespace portal_gun {

GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = held_root(kTemplate, parent, kMass, {kLength, 0.24f}, {kLength * 0.4f, 0});
  add_sprite(root, "Body", {kLength * 0.4f, 0}, {kLength, 0.26f}, Color{0.92f, 0.92f, 0.95f}, kKitSorting);
  add_sprite(root, "Tip", {kLength * 0.85f, 0}, {0.12f, 0.2f}, kDark, kKitSorting + 1);
  SpriteRenderer* ready = indicator(root, {kLength * 0.4f, 0}, 0.14f);
  add_hit_detector(root, kBody);
  auto* s = root->add_component<PortalGun>();
  s->sk.maniment = kManiment;
  s->speed = kSpeed;
  // The braces set both entries to null, so a portal that is not filled in can be recognised
  // below.
  std::array<Rigidbody2D*, 2> portals{};
  // The pair stays on the gun with its binding; its two portals move in world space.
  build_portal_shots(root, portals);
  // The conditional picks the field itself, so the assignment writes to it: portal 0 goes to
  // SuperBullet1 and portal 1 to SuperBullet2. A null body gives a null object and is not
  // dereferenced.
  for (int i = 0; i < 2; ++i)
    (i == 0 ? s->SuperBullet1 : s->SuperBullet2) = portals[i] ? portals[i]->game_object() : nullptr;
  s->sk.ob = {s->SuperBullet1, s->SuperBullet2};
  s->gunsprite = ready;
  s->PowerAbility1 = clip(ClipRole::Shield);
  s->PowerAbility2 = clip(ClipRole::Whoosh);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) { drive<PortalGun>(root, carrier, bot); }

}  // namespace portal_gun

namespace potion {

GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = kit_root(kTemplate, parent, kMass);
  root->add_component<CircleCollider2D>()->set_radius(kRadius);
  root->add_component<HingeJoint2D>()->set_anchor({0, 0});
  // The sprite's side is twice the collider's radius, so the drawn flask and its collider have the
  // same outline.
  SpriteRenderer* flask = own_sprite(root, {kRadius * 2, kRadius * 2}, SpriteShape::Circle);
  flask->color = Color{0.85f, 0.9f, 1, 0.8f};
  // Centred on the flask's upper rim, so half of its 0.14 height stands above the glass and half
  // overlaps it.
  add_sprite(root, "Neck", {0, kRadius}, {0.1f, 0.14f}, Color{0.85f, 0.9f, 1, 0.8f}, kKitSorting);
  // A separate sprite one layer above the glass, so the liquid can be coloured without changing
  // the flask.
  SpriteRenderer* liquid = add_sprite(root, "Liquid", {0, -0.03f}, {kRadius * 1.4f, kRadius * 1.4f}, Color::white(),
                                      kKitSorting + 1);
  liquid->shape = SpriteShape::Circle;
  auto* s = root->add_component<Potion>();
  s->sk.maniment = kManiment;
  s->Speed = kSpeed;
  // The pool holds bombs made from the bomb template, not bolts as in the other weapons.
  s->SuperBullet = pool(kPool, [&](int) { return waiting_bomb(kBombTemplate, root); });
  s->liquideSp = liquid;
  s->blurp = build_flash(root, "GrowPuff", kGrowPuff);
  s->explose = waiting_blast(root, "PunchBlast", kPunchBlast);
  // Lists the punch blast alone; the pooled bombs are reached through SuperBullet.
  s->sk.ob = {s->explose};
  s->Small = clip(ClipRole::Whoosh);
  s->Grow = clip(ClipRole::Shield);
  s->lance = clip(ClipRole::Throw);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (Potion* s = root.get_component<Potion>()) {
    s->sk.drive_by(carrier, bot);
    s->Tete = carrier.tete.get();
    s->CharData = carrier.CharData.get();
    // Takes exactly two feet and two body parts by index, so the carrier must have at least two of
    // each.
    s->pied = {carrier.pieds[0], carrier.pieds[1]};
    s->equi = {carrier.corps[0], carrier.corps[1]};
  }
}

}  // namespace potion

}  // namespace hf::assets::legacy
