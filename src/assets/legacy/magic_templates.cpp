/*
 * Builds the wand, the harp, the card deck and the scythe, along with the crates, teleport balls
 * and flames they release. Those spawned bodies start from body_part, which gives each a
 * Rigidbody2D and an Effect and switches it off; the makers then add colliders, sprites and
 * behaviour and list the harmful parts with the Effect. Each weapon build stores its spares in the
 * script's fields, and bind later connects the script to the carrier. Parts are built on team 0's
 * layers and get their real team when the weapon is mounted.
 */
#include "assets/legacy/magic_templates.h"

#include "assets/legacy/legacy_parts.h"
#include "assets/sounds/clips.h"
#include "core/layers.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/physics/effector.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/effects/colision_aera.h"
#include "weapons/effects/followers.h"
#include "weapons/effects/portals.h"
#include "weapons/framework/effect.h"
#include "weapons/legacy/baguette.h"
#include "weapons/legacy/cards.h"
#include "weapons/legacy/faux.h"

namespace hf::assets::legacy {

namespace {
constexpr Color kWood{0.5f, 0.32f, 0.16f};
constexpr Color kSteel{0.72f, 0.75f, 0.8f};

// A spawned body on team 0's thrown-part layer (it meets the map and the fighters), bound by
// its Effect; switched off.
GameObject* body_part(GameObject* parent, const char* name, float mass, float gravity) {
  GameObject* o = engine().create_object(name, parent);
  // Index 0 is only a starting point: mount() moves the layer to the carrier's team.
  o->set_layer(layers::kTeamThird[0]);
  auto* rb = o->add_component<Rigidbody2D>();
  rb->set_mass(mass);
  rb->set_gravity_scale(gravity);
  // Each body_part has an Effect, which is why the makers below fetch it without a null check. The
  // object lists itself there too.
  o->add_component<Effect>()->GameObjlayer.emplace_back(o);
  // Switched off before the callers add colliders and scripts, so the part is inactive while the
  // rest of it is put together.
  o->set_active(false);
  return o;
}

// An area that hurts every team but its owner's, bound by the object's Effect.
ColisionAera* hurt_area(GameObject* o, float damage, bool on) {
  // The area can be created disabled and with no damage, for a script to fill in and enable later,
  // as the flame does. An object without an Effect still gets its area, but nothing lists it.
  auto* area = o->add_component<ColisionAera>();
  area->DAMAGE = damage;
  area->ContactRed = true;
  area->set_enabled(on);
  if (auto* eff = o->get_component<Effect>()) eff->colAera.emplace_back(area);
  return area;
}
}  // namespace

namespace wand {

namespace {
GameObject* crate(GameObject* parent) {
  GameObject* o = body_part(parent, "Crate", kCrateMass, 1);
  o->add_component<BoxCollider2D>()->set_size({kCrateSize, kCrateSize});
  SpriteRenderer* sp = o->add_component<SpriteRenderer>();
  sp->size = {kCrateSize, kCrateSize};
  sp->color = Color{0.6f, 0.42f, 0.2f};
  sp->sorting_order = kEffectSorting - 2;
  // A slat as long as the crate's side, turned 45 degrees, stops short of the corners, since a
  // square's diagonal is about 1.41 times its side.
  add_sprite(o, "Slat", {0, 0}, {kCrateSize, 0.08f}, kWood, kEffectSorting - 1)->transform().set_local_rotation(45);
  // The detector is listed with the crate's Effect, so that Effect can reach it.
  o->get_component<Effect>()->colWeap.emplace_back(add_hit_detector(o, kCrateHit));
  return o;
}

// The teleport: a small heavy ball that carries its owner to where it is on its 34th step.
GameObject* teleporter(GameObject* parent) {
  GameObject* o = body_part(parent, "Teleport", kTeleportMass, 1);
  o->add_component<CircleCollider2D>()->set_radius(0.2f);
  SpriteRenderer* sp = o->add_component<SpriteRenderer>();
  sp->shape = SpriteShape::Circle;
  sp->size = {0.4f, 0.4f};
  sp->color = Color{1, 0, 1, 0.8f};
  sp->sorting_order = kEffectSorting;
  auto* t = o->add_component<teleport>();
  // The Effect that body_part added, so the teleport script and the ball share one.
  t->data = o->get_component<Effect>();
  t->yVeloce = 3;
  // The arrival burst has a child object of its own, apart from the ball's sprite and collider.
  GameObject* spark = engine().create_object("Arrival", o);
  t->exp = spark->add_component<ParticleSystem>();
  t->exp->config = burst(Color{1, 0, 1}, 24, 4, 0.4f, 0.08f);
  return o;
}

// One build for both weapons: the harp differs in its stick colour, its flag and the two fields
// set near the end. The grip is at the origin, so box and stick are centred at half the length and
// run from the hand to the tip.
GameObject* build(GameObject* parent, const char* name, bool harp) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = held_root(name, parent, kMass, {kLength, 0.08f}, {kLength / 2, 0});
  SpriteRenderer* stick = add_sprite(root, "Stick", {kLength / 2, 0}, {kLength, 0.07f}, harp ? Color{0.9f, 0.75f, 0.3f} : kWood, kKitSorting);
  stick->shape = SpriteShape::Capsule;
  // An empty object at the far end of the stick. The star and the trail hang on it, and the script
  // gets it as Baguet, so moving or turning the tip takes both along.
  GameObject* tip = e.create_object("Tip", root);
  tip->transform().set_local_position(Vec3{kLength, 0, 0});
  SpriteRenderer* star = add_sprite(tip, "Star", {0, 0}, {0.18f, 0.18f}, Color::white(), kKitSorting + 1);
  star->shape = SpriteShape::Circle;
  steady_trail(tip, Color::white(), 40, 0.8f, 0.09f);

  auto* s = root->add_component<Baguette>();
  s->harp = harp;
  s->sk.maniment = kManiment;
  s->arrow = pool(kPool, [&](int) { return build_bolt(root, "Bolt", kBolt); });
  s->caisse = pool(kPool, [&](int) { return crate(root); });
  s->Teleportation = pool(kPool, [&](int) { return teleporter(root); });
  // The inner call joins bolts and crates and the outer one appends the teleports, so the list
  // holds three pools of kPool objects in that order.
  s->sk.ob = joined(joined(s->arrow, s->caisse), s->Teleportation);
  s->Baguet = tip;
  // Only the harp hands its star to the script and sets a starting power. The wand keeps the
  // script's defaults for both fields.
  if (harp) {
    s->image = star;
    s->StatePower = Baguette::kAttack;
  }
  s->PowerAbilityAttack = clip(ClipRole::Whoosh);
  s->PowerAbilityShield = clip(ClipRole::Shield);
  s->PowerAbilityTeleport = clip(ClipRole::Throw);
  return root;
}
}  // namespace

GameObject* build_wand(GameObject* parent) { return build(parent, kTemplate, false); }
GameObject* build_harp(GameObject* parent) { return build(parent, kHarpTemplate, true); }

// Serves the wand and the harp alike, as both roots carry a Baguette.
void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (Baguette* s = root.get_component<Baguette>()) s->sk.drive_by(carrier, bot);
}

}  // namespace wand

namespace cards {

// The box is 0.3 m wide and centred at 0.15 m, so the deck starts at the grip and reaches 0.3 m
// out.
GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = held_root(kTemplate, parent, kMass, {0.3f, 0.42f}, {0.15f, 0});
  add_sprite(root, "Deck", {0.15f, 0}, {0.3f, 0.42f}, Color{0.95f, 0.95f, 0.95f}, kKitSorting);
  SpriteRenderer* pip = add_sprite(root, "Pip", {0.15f, 0}, {0.14f, 0.14f}, Color::white(), kKitSorting + 1);
  pip->shape = SpriteShape::Circle;

  auto* s = root->add_component<Cards>();
  s->sk.maniment = kManiment;
  s->speed = kSpeed;
  s->CardOne = build_bolt(root, "Card", kCard);
  // Sized first so that slot 0 exists when it is assigned; kPool must be at least 1. After the
  // build only that slot holds a card, and the other slots are empty references.
  s->Cardstr.assign(kPool, Ref<GameObject>{});
  s->Cardstr[0] = s->CardOne;
  s->image = pip;
  s->shoot = clip(ClipRole::Throw);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (Cards* s = root.get_component<Cards>()) s->sk.drive_by(carrier, bot);
}

}  // namespace cards

namespace scythe {

namespace {
// A flame: harmless until the scythe turns it loose, then it homes and hurts.
GameObject* flame(GameObject* parent) {
  GameObject* o = body_part(parent, "Flame", 0.2f, 0);
  // Replaces the thrown-part layer from body_part with the weapon layer. mount() still moves it to
  // the right team.
  o->set_layer(layers::kTeamWeapon[0]);
  auto* cc = o->add_component<CircleCollider2D>();
  cc->set_radius(0.3f);
  // As a trigger the flame overlaps what it meets instead of pushing against it.
  cc->set_trigger(true);
  SpriteRenderer* sp = o->add_component<SpriteRenderer>();
  sp->shape = SpriteShape::Circle;
  sp->size = {0.4f, 0.4f};
  sp->color = Color{1, 0.5f, 0.1f, 0.9f};
  sp->sorting_order = kEffectSorting;
  steady_trail(o, Color{1, 0.7f, 0.2f}, 30, 1, 0.1f);
  Effect* eff = o->get_component<Effect>();
  auto* ae = o->add_component<AreaEffector2D>();
  // Listed with the Effect as well as given to the Follow script below, so both hold the same
  // effector.
  eff->areaEff.emplace_back(ae);
  auto* f = o->add_component<Follow>();
  f->rb = o->get_component<Rigidbody2D>();
  f->eff = eff;
  // Zero damage and a disabled area, together with the disabled Follow, keep a flame harmless even
  // if its object is switched on. The script has to enable them.
  f->ca = hurt_area(o, 0, false);
  f->ae = ae;
  f->cc = cc;
  f->set_enabled(false);
  return o;
}
}  // namespace

// The collision box from held_root covers the pole only. The blade is a tilted sprite that hangs
// below it, while the hit detector sits on the root.
GameObject* build(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = held_root(kTemplate, parent, kMass, {kLength, 0.08f}, {kLength / 2, 0});
  SpriteRenderer* pole = add_sprite(root, "Pole", {kLength / 2, 0}, {kLength, 0.07f}, kWood, kKitSorting);
  pole->shape = SpriteShape::Capsule;
  SpriteRenderer* edge = add_sprite(root, "Blade", {kLength - 0.1f, -0.25f}, {0.1f, 0.6f}, kSteel, kKitSorting);
  edge->shape = SpriteShape::Capsule;
  edge->transform().set_local_rotation(-20);
  add_hit_detector(root, kBladeHit);
  SpriteRenderer* symbol = indicator(root, {kLength * 0.5f, 0.12f}, 0.16f);

  GameObject* ring = body_part(root, "Ring", 1, 0);
  ring->set_layer(layers::kTeamWeapon[0]);
  // Kinematic, so gravity and collisions do not move the ring; it goes only where code puts it.
  ring->get_component<Rigidbody2D>()->set_body_type(BodyType::Kinematic);
  auto* rc = ring->add_component<CircleCollider2D>();
  // The radius comes from the script's own constant, so the collider and the script's reckoning
  // cannot drift apart.
  rc->set_radius(Faux::kRingRadius);
  rc->set_trigger(true);
  ring->add_component<ParticleSystem>()->config = burst(Color{1, 0.6f, 0.2f}, 40, 12, 0.5f, 0.1f);

  auto* s = root->add_component<Faux>();
  s->sk.maniment = kManiment;
  s->ObjectEnvoi = ring;
  s->Fire = pool(kFlames, [&](int) { return flame(root); });
  // Only the ring is listed here. The flames are reached through Fire.
  s->sk.ob = {s->ObjectEnvoi};
  s->symboleUlt = symbol;
  s->PowerAbility = clip(ClipRole::Whoosh);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (Faux* s = root.get_component<Faux>()) s->sk.drive_by(carrier, bot);
}

}  // namespace scythe

}  // namespace hf::assets::legacy
