/*
 * Assembles three weapons as object trees and ties a finished one to the fighter who carries it. A
 * build opens an engine build scope, makes the root, hangs sprites on it, then adds the weapon's
 * script and fills its fields with the parts. Whatever belongs to a fighter is left empty there,
 * and bind fills it in afterwards. Bind finds the script by its type on the root and does nothing
 * when there is none. It has to run after build, and again for a new carrier, because the
 * references it stores belong to one fighter.
 */
#include "assets/legacy/body_templates.h"

#include "assets/legacy/legacy_parts.h"
#include "assets/sounds/clips.h"
#include "fighter/balance.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/physics/effector.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/legacy/baton.h"
#include "weapons/legacy/boot.h"
#include "weapons/legacy/gauntlet.h"

namespace hf::assets::legacy {

namespace {
constexpr Color kWood{0.5f, 0.32f, 0.16f};
constexpr Color kLeather{0.35f, 0.22f, 0.12f};
constexpr Color kRed{0.85f, 0.15f, 0.12f};

ParticleSystem* flame_trail(GameObject* o, Color c) { return steady_trail(o, c, 50, 2, 0.12f); }
}  // namespace

namespace staff {

GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = held_root(kTemplate, parent, kMass, {kLength, 0.08f}, {0, 0});
  // Stretches x alone, so x sizes and positions on the staff are local units while y stays in
  // metres. At the rest scale of 5.01 the 0.3 pole is about 1.5 m long, and an end cap 0.02 wide
  // shows as 0.1 m.
  root->transform().set_local_scale(Vec3{baton::kRestLength, 1, 1});
  add_sprite(root, "Pole", {0, 0}, {kLength, 0.07f}, kWood, kKitSorting);
  add_sprite(root, "End1", {kLength / 2, 0}, {0.02f, 0.09f}, kLeather, kKitSorting + 1);
  add_sprite(root, "End2", {-kLength / 2, 0}, {0.02f, 0.09f}, kLeather, kKitSorting + 1);
  // The width is divided by the rest scale to cancel the root's stretch, which keeps the mark a
  // 0.12 m circle at rest. At another x scale it becomes an ellipse. Its x position is not
  // divided: 0.09 local units put it about 0.45 m from the middle.
  SpriteRenderer* ready = add_sprite(root, "Ready", {kLength * 0.3f, 0.06f}, {0.12f / baton::kRestLength, 0.12f},
                                     Color::white(), kKitSorting + 2);
  ready->shape = SpriteShape::Circle;

  auto* s = root->add_component<baton>();
  s->sk.maniment = kManiment;
  s->speed = kSpeed;
  s->pushForce = kPushForce;
  // No hinge is added in this function; the lookup relies on held_root having put one on the root.
  s->jointMain1 = root->get_component<HingeJoint2D>();
  s->dataWeapon = add_hit_detector(root, kStaffHit);
  s->ImageIsReady = ready;
  s->Contact = {clip(ClipRole::Hit), clip(ClipRole::Clash)};
  s->PowerAbility = clip(ClipRole::Whoosh);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (baton* s = root.get_component<baton>()) {
    s->sk.drive_by(carrier, bot);
    // Index 0 and index 1 are the fighter's two hand bodies, so the staff is bound to both hands,
    // unlike a weapon that needs its holder alone.
    s->main1 = carrier.mainsR[0].get();
    s->main2 = carrier.mainsR[1].get();
    s->corps1 = carrier.corpsR.get();
    s->corps2 = carrier.RelativeCorpsPoint.get();
    s->tete = carrier.tete.get();
  }
}

}  // namespace staff

namespace boot {

GameObject* build(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = held_root(kTemplate, parent, kMass, {0.34f, 0.2f}, {0.08f, -0.04f});
  add_sprite(root, "Boot", {0.08f, -0.04f}, {0.34f, 0.2f}, kRed, kKitSorting);
  // Overlaps the bottom of the boot and reaches a little below it: the boot's lower edge is at
  // -0.14, while the sole runs from -0.105 down to -0.155.
  add_sprite(root, "Sole", {0.08f, -0.13f}, {0.36f, 0.05f}, kLeather, kKitSorting + 1);
  add_hit_detector(root, HitTuning{0.05f, 8, 7, 6, 5});
  GameObject* trail = e.create_object("Trail", root);
  flame_trail(trail, Color::white());

  auto* s = root->add_component<Boot>();
  s->speedYoyoPower = kKick;
  s->YOYO = trail;
  // The blast has to be stored before the knock-back is made, because knock_back is given this
  // very object.
  s->ExplosionYoyo = waiting_blast(root, "Kick", kBlast);
  // Filled by knock_back through its second argument. It starts as null so that KnockBackTaille
  // never receives an uninitialised pointer.
  CircleCollider2D* reach = nullptr;
  s->KnockBack = knock_back(s->ExplosionYoyo.get(), &reach);
  s->KnockBackTaille = reach;
  s->sk.ob = {s->ExplosionYoyo};
  s->PowerAbility = clip(ClipRole::Whoosh);
  s->PowerAbilityExplosion = clip(ClipRole::Explosion);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (Boot* s = root.get_component<Boot>()) {
    s->sk.drive_by(carrier, bot);
    s->sk.rb = carrier.corpsR.get();
    s->carrier = &carrier;
    s->vite = carrier.jambes[0].get();
    s->vite2 = carrier.jambes[1].get();
    // These three lists are copied whole, whatever their length, and assign replaces the old
    // contents, so binding again does not pile up a former carrier's parts. The two legs above are
    // taken by index and must exist.
    s->PiedScriptDesactive.assign(carrier.pieds.begin(), carrier.pieds.end());
    s->CorpsScriptDesactive.assign(carrier.corps.begin(), carrier.corps.end());
    s->JambeScriptDesactive.assign(carrier.jambes.begin(), carrier.jambes.end());
  }
}

}  // namespace boot

namespace gloves {

namespace {
SpriteRenderer* glove_shape(GameObject* o) {
  // Collider and sprite share kRadius, so the drawn disc matches what collides: radius 0.17 gives
  // a sprite 0.34 across. Change them together.
  o->add_component<CircleCollider2D>()->set_radius(kRadius);
  SpriteRenderer* sp = o->add_component<SpriteRenderer>();
  sp->shape = SpriteShape::Circle;
  sp->size = {kRadius * 2, kRadius * 2};
  sp->color = Color::white();
  sp->sorting_order = kKitSorting;
  add_hit_detector(o, kGloveHit);
  return sp;
}
GameObject* jet_flame(GameObject* glove) {
  GameObject* f = engine().create_object("Propulse", glove);
  flame_trail(f, Color{1, 0.6f, 0.1f});
  // The flame starts switched off and stays hidden until something activates it.
  f->set_active(false);
  return f;
}
}  // namespace

GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = kit_root(kTemplate, parent, kMass);
  root->add_component<HingeJoint2D>()->set_anchor({0, 0});
  SpriteRenderer* own = glove_shape(root);
  // The second glove is a child of the first but has its own mass and hinge, so it can be fixed to
  // the other hand. As a child it shares the root's active state and lifetime.
  GameObject* other = kit_root("OtherGlove", root, kMass);
  other->add_component<HingeJoint2D>()->set_anchor({0, 0});
  SpriteRenderer* theirs = glove_shape(other);

  auto* s = root->add_component<Gauntlet>();
  s->speed = kSpeed;
  s->speedMain = kSpeedMain;
  s->imageGant = own;
  s->autreImageGant = theirs;
  s->AutreGloves = other;
  s->Propulse1 = jet_flame(root);
  s->Propulse2 = jet_flame(other);
  s->PunchJet1 = build_bolt(root, "PunchJet1", kJet);
  s->PunchJet2 = build_bolt(root, "PunchJet2", kJet);
  CircleCollider2D* reach = nullptr;
  // Made for the first jet alone; the second gets no knock-back here.
  s->KnockBack = knock_back(s->PunchJet1.get(), &reach);
  s->KnockBackTaille = reach;
  s->BoomGrab = root->get_component<HingeJoint2D>();
  s->sk.ob = {s->PunchJet1, s->PunchJet2};
  s->PowerAbility = clip(ClipRole::Whoosh);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (Gauntlet* s = root.get_component<Gauntlet>()) {
    s->sk.drive_by(carrier, bot);
    s->Directionplayer = &carrier;
    Rigidbody2D* hand2 = carrier.mainsR[1].get();
    // A fighter may lack the second hand body. AutreMain is then null, and the glove below is left
    // where it is.
    s->AutreMain = hand2 ? hand2->game_object() : nullptr;
    if (GameObject* g = s->AutreGloves.get()) {
      // The glove is moved onto the hand before the hinge is connected, so the joint starts with
      // its two bodies together and not across whatever gap lay between them. The glove keeps its
      // own z, which leaves its depth unchanged.
      if (hand2) g->transform().set_position(Vec3{hand2->position(), g->transform().position().z});
      if (auto* h = g->get_component<HingeJoint2D>()) h->set_connected_body(hand2);
    }
  }
}

}  // namespace gloves

}  // namespace hf::assets::legacy
