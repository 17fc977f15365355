/*
 * Four weapons are put together in code here, each as a tree of bodies, colliders, joints and
 * sprites with one weapon script that holds references into the tree. A build function makes the
 * physical parts first and adds the script after them, because the script's fields are filled from
 * parts that must already exist. A bind function later finds that script under a given root, hooks
 * it to the carrier and passes it the carrier's body parts, and does nothing when the script is
 * not there. Objects listed in sk.ob are the ones meant to live apart from the weapon, such as
 * blasts and waves.
 */
#include "assets/legacy/thrown_templates.h"

#include "assets/legacy/legacy_parts.h"
#include "assets/sounds/clips.h"
#include "core/layers.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/physics/effector.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/effects/colision_aera.h"
#include "weapons/effects/electric.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/teleportable.h"
#include "weapons/legacy/blade.h"
#include "weapons/legacy/boomerang.h"
#include "weapons/legacy/bouclier.h"
#include "weapons/legacy/double_axe.h"

namespace hf::assets::legacy {

namespace {
constexpr Color kWood{0.5f, 0.32f, 0.16f};
constexpr Color kSteel{0.72f, 0.75f, 0.8f};
constexpr Color kSpark{0.5f, 0.9f, 1};

// A thrown part is marked for portals only while it is away.
void away_marker(GameObject* o) { o->add_component<teleportable>()->set_enabled(false); }

// The size is given before the turn, so a long part is authored upright and laid down with 90
// degrees. The double axe's handle is 0.08 by 0.9 and ends up 0.9 m long along x, over its
// collider.
SpriteRenderer* capsule(GameObject* root, const char* name, Vec2 at, Vec2 size, Color c, float degrees = 0) {
  SpriteRenderer* s = add_sprite(root, name, at, size, c, kKitSorting);
  s->shape = SpriteShape::Capsule;
  s->transform().set_local_rotation(degrees);
  return s;
}

// Gives the object rather than the body, for scripts whose bras field takes an object. An empty
// hand slot yields null, which the bind functions store as it is.
GameObject* hand_of(PlayerDirection& carrier) {
  Rigidbody2D* hand = carrier.mainsR[0].get();
  return hand ? hand->game_object() : nullptr;
}
}  // namespace

namespace double_axe {

namespace {
// The wind: an area along the object's -y that pushes the other teams by the script's force.
GameObject* build_wind(GameObject* parent) {
  GameObject* o = engine().create_object("Wind", parent);
  o->set_layer(layers::kTeamWeapon[0]);
  auto* eff = o->add_component<Effect>();
  eff->GameObjlayer.emplace_back(o);
  auto* box = o->add_component<BoxCollider2D>();
  box->set_size({2.2f, kWindReach});
  // The box is centred half its length down, so the wind starts at the object's origin: with a
  // reach of 5 the centre is at -2.5 and the area runs from 0 to -5.
  box->set_offset({0, -kWindReach / 2});
  box->set_trigger(true);
  auto* ae = o->add_component<AreaEffector2D>();
  ae->set_force_angle(90);  // a negative force blows along -y
  ae->set_collider_mask(layers::mask(11) | layers::mask(22) | layers::mask(23));
  eff->areaEff.emplace_back(ae);
  add_sprite(o, "Air", {0, -kWindReach / 2}, {2.2f, kWindReach}, Color{0.6f, 1, 0.6f, 0.18f}, kEffectSorting);
  // Left inactive, so a newly built axe carries no blowing area until the object is switched on.
  o->set_active(false);
  return o;
}
}  // namespace

GameObject* build(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  // The handle's collider is centred at 0.45 and 0.9 long, so it runs from the grip at the origin
  // to x = 0.9, exactly where the head is placed below.
  GameObject* root = held_root(kTemplate, parent, kHandleMass, {kHandle, 0.08f}, {kHandle / 2, 0});
  auto* grip = root->get_component<HingeJoint2D>();
  grip->set_use_limits(true);
  grip->set_limits(-60, 60);
  capsule(root, "Handle", {kHandle / 2, 0}, {0.08f, kHandle}, kWood, 90);
  add_hit_detector(root, kHandleHit);
  away_marker(root);

  GameObject* head = kit_root("AxeHead", root, kHeadMass);
  head->transform().set_local_position(Vec3{kHandle, 0, 0});
  head->add_component<BoxCollider2D>()->set_size({0.3f, 0.8f});
  // The head has its own body, so this hinge ties it to the handle. The limits leave it 10 degrees
  // of rocking each way, against 60 for the grip.
  auto* lame = head->add_component<HingeJoint2D>();
  lame->set_connected_body(root->get_component<Rigidbody2D>());
  lame->set_use_limits(true);
  lame->set_limits(-10, 10);
  capsule(head, "BladeUp", {0.05f, 0.22f}, {0.34f, 0.4f}, kSteel);
  capsule(head, "BladeDown", {0.05f, -0.22f}, {0.34f, 0.4f}, kSteel);
  SpriteRenderer* indic = indicator(head, {0, 0}, 0.14f);
  add_hit_detector(head, kHeadHit);
  away_marker(head);
  // A second collider on the head, apart from its solid box: a trigger that starts disabled. Its
  // radius comes from kShockWave, so retuning the blast resizes this area as well.
  auto* wave_area = head->add_component<CircleCollider2D>();
  wave_area->set_radius(kShockWave.radius);
  wave_area->set_trigger(true);
  wave_area->set_enabled(false);

  // The script sits on the head, not on the root, which is why bind has to search the children.
  auto* s = head->add_component<DoubleAxe>();
  head->add_component<macheElec>()->axe = s;
  s->sk.maniment = kManiment;
  s->rbSword = head->get_component<Rigidbody2D>();
  // Two fields differ only in their first letter: manche is the handle's body, Manche its object.
  s->manche = root->get_component<Rigidbody2D>();
  s->Manche = root;
  s->jointArme = root->get_component<HingeJoint2D>();
  s->jointLame = lame;
  s->IndicColor = indic;
  s->electricChocWave = wave_area;
  s->ElectricWaveEffect = waiting_blast(root, "ShockWave", kShockWave);
  s->Vent = build_wind(root);
  // Taken from the wind object just stored, so Vent must be set before this line.
  s->WindParam = s->Vent->get_component<AreaEffector2D>();
  s->axePunch = waiting_blast(root, "Punch", kPunch);
  // The list copies the three references as they stand now, so it has to follow their assignments.
  s->sk.ob = {s->ElectricWaveEffect, s->Vent, s->axePunch};
  s->PowerAbility = clip(ClipRole::Throw);
  s->PowerPunch = clip(ClipRole::Hit);
  s->PowerWind = clip(ClipRole::Whoosh);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (auto* s = root.get_component_in_children<DoubleAxe>(true)) {
    s->sk.drive_by(carrier, bot);
    s->bras = hand_of(carrier);
  }
}

}  // namespace double_axe

namespace blades {

namespace {
// Shared by both blades. The object must already have its body, which is used unchecked. The blade
// extends along +x from the hinge at the origin: centre 0.3, length 0.6.
GameObject* blade_shape(GameObject* o) {
  o->get_component<Rigidbody2D>()->set_angular_drag(0.5f);
  auto* box = o->add_component<BoxCollider2D>();
  box->set_size({kLength, 0.12f});
  box->set_offset({kLength / 2, 0});
  capsule(o, "Edge", {kLength / 2, 0}, {0.12f, kLength}, kSteel, 90);
  add_sprite(o, "Hilt", {0.04f, 0}, {0.1f, 0.2f}, kWood, kKitSorting + 1);
  add_hit_detector(o, kBladeHit);
  away_marker(o);
  return o;
}
}  // namespace

GameObject* build(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root(kTemplate, parent, kMass);
  root->add_component<HingeJoint2D>()->set_anchor({0, 0});
  blade_shape(root);
  // The second blade is a child but has a body and a hinge of its own, so the pair weighs 0.5 kg
  // in all. It starts turned 35 degrees about the shared grip point.
  GameObject* second = kit_root("Blade2", root, kMass);
  second->transform().set_local_rotation(35);
  second->add_component<HingeJoint2D>()->set_anchor({0, 0});
  blade_shape(second);
  SpriteRenderer* charge = indicator(root, {kLength * 0.6f, 0}, 0.3f);

  // One link supplies both the drawn line and the damaging area, and the script receives the two
  // separately.
  const ElectricLink link = build_electric_link(root, kElecDamage, kSpark, 0.08f, true);

  auto* s = root->add_component<blade>();
  s->sk.maniment = kManiment;
  s->speed = kSpeed;
  s->retrunspeed = kReturnSpeed;
  s->bl_1 = root->get_component<Rigidbody2D>();
  s->bl_2 = second->get_component<Rigidbody2D>();
  s->Grab1 = root->get_component<HingeJoint2D>();
  s->Grab2 = second->get_component<HingeJoint2D>();
  // The first blade, which is the root, is the body that the common weapon part works on.
  s->sk.rb = s->bl_1;
  s->indic_1 = charge;
  s->Line = link.line;
  s->elec = link.area;
  s->lance = clip(ClipRole::Throw);
  s->elecLine = clip(ClipRole::Shield);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (blade* s = root.get_component<blade>()) {
    s->sk.drive_by(carrier, bot);
    s->bras = carrier.mainsR[0].get();
    // The second hinge could not be connected in build, where no carrier is known yet. It gets the
    // same hand body that the script keeps as bras.
    if (HingeJoint2D* g = s->Grab2.get()) g->set_connected_body(carrier.mainsR[0].get());
  }
}

}  // namespace blades

namespace boomerang {

GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = kit_root(kTemplate, parent, kMass);
  root->get_component<Rigidbody2D>()->set_angular_drag(0.2f);
  auto* box = root->add_component<BoxCollider2D>();
  box->set_size({kArm, 0.1f});
  box->set_offset({kArm / 2, 0});
  root->add_component<HingeJoint2D>()->set_anchor({0, 0});
  capsule(root, "Wing1", {kArm / 2, 0}, {0.1f, kArm}, kWood, 90);
  add_hit_detector(root, kHeldHit);
  away_marker(root);
  // The other wing, which changes layer with it.
  GameObject* other = engine().create_object("Wing2", root);
  // Unlike the second of the two blades, this wing is given no mass, body or hinge. Its box starts
  // at the same origin as the first one and is turned 100 degrees, so the wings meet at the grip.
  other->set_layer(layers::kTeamWeapon[0]);
  other->transform().set_local_rotation(100);
  auto* box2 = other->add_component<BoxCollider2D>();
  box2->set_size({kArm, 0.1f});
  box2->set_offset({kArm / 2, 0});
  capsule(other, "Wing", {kArm / 2, 0}, {0.1f, kArm}, kWood, 90);

  auto* s = root->add_component<Boomerang>();
  s->sk.maniment = kManiment;
  s->speed = kSpeed;
  s->retrunspeed = kReturnSpeed;
  s->BoomGrab = root->get_component<HingeJoint2D>();
  s->AutreBoomerang = other;
  s->explosion = build_flash(root, "Impact", FlashTuning{0.6f, 12, Color{1, 0.8f, 0.4f}, 16});
  // Filled only once the impact exists, since the list takes the reference's present value.
  s->sk.ob = {s->explosion};
  s->PowerAbility = clip(ClipRole::Throw);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (Boomerang* s = root.get_component<Boomerang>()) {
    s->sk.drive_by(carrier, bot);
    s->bras = hand_of(carrier);
  }
}

}  // namespace boomerang

namespace shield {

GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = held_root(kTemplate, parent, kMass, kSize, {0.1f, 0});
  // The picture uses the collider's own size and offset, so the two coincide: x from 0.02 to 0.18
  // and y from -0.4 to 0.4. Change them together.
  capsule(root, "Face", {0.1f, 0}, kSize, kSteel);
  add_sprite(root, "Boss", {0.12f, 0}, {0.08f, 0.3f}, kWood, kKitSorting + 1);
  SpriteRenderer* ready = indicator(root, {0.14f, 0.22f}, 0.12f);
  add_hit_detector(root, kShieldHit);
  away_marker(root);

  auto* s = root->add_component<Bouclier>();
  s->sk.maniment = kManiment;
  s->hinge = root->get_component<HingeJoint2D>();
  // Shockwave is the travelling object and ShockWave, set below, is a sound. Only the case of one
  // letter separates them.
  s->Shockwave = build_bolt(root, "ShockWave", kWave);
  s->sk.ob = {s->Shockwave};
  s->ImageIsReady = ready;
  s->PowerAbility = clip(ClipRole::Shield);
  s->ShockWave = clip(ClipRole::Explosion);
  s->Woos = clip(ClipRole::Whoosh);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (Bouclier* s = root.get_component<Bouclier>()) {
    s->sk.drive_by(carrier, bot);
    s->Bras = carrier.BrasR[0].get();
    // The forearm field is given the slot that the other weapons here use as the hand. All three
    // parts are passed on unchecked, so a missing one reaches the script as null.
    s->avantBras = carrier.mainsR[0].get();
    s->Corps = carrier.corpsR.get();
  }
}

}  // namespace shield

}  // namespace hf::assets::legacy
