/*
 * Builds the shuriken, the light sabre and the lollipop with the projectiles and effects they use,
 * then ties them to a carrier. The effects are made during the build as children of the weapon,
 * mostly switched off, and their references are stored in the weapon's component. bind runs later,
 * finds that component on the root, and adds the references that depend on the fighter, such as
 * the torso and the hands. If the component is missing, bind leaves everything as it was.
 */
#include "assets/legacy/sabre_templates.h"

#include "arena/destroy_in_time.h"
#include "assets/effects/effect_templates.h"
#include "assets/legacy/legacy_parts.h"
#include "assets/sounds/clips.h"
#include "assets/weapons/shot_parts.h"
#include "core/layers.h"
#include "core/names.h"
#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/teleportable.h"
#include "weapons/legacy/lollipop.h"
#include "weapons/legacy/shuriken_sabre.h"

namespace hf::assets::legacy {

namespace {
constexpr Color kSteel{0.78f, 0.8f, 0.86f};
constexpr Color kDark{0.2f, 0.2f, 0.24f};
constexpr Color kGlow{0.45f, 0.85f, 1};

// Makes a ready light that starts hidden. It returns the object, not the renderer, so the holder
// can show or hide it with set_active.
GameObject* mark(GameObject* parent, const char* name, Vec2 at, float size, Color c) {
  SpriteRenderer* s = add_sprite(parent, name, at, {size, size}, c, kKitSorting + 3);
  s->shape = SpriteShape::Circle;
  s->game_object()->set_active(false);
  return s->game_object();
}
}  // namespace

namespace shuriken {

GameObject* build(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root(kTemplate, parent, kMass);
  root->add_component<CircleCollider2D>()->set_radius(kRadius);
  root->add_component<HingeJoint2D>()->set_anchor({0, 0});
  add_star(root, kRadius, kSteel, kKitSorting);
  add_hit_detector(root, kStarHit);
  SpriteRenderer* ready = indicator(root, {0, 0}, 0.1f);
  // Placed at 0.32, the dot's inner edge is 0.28 from the centre, clear of the star's 0.22 radius,
  // so the star doesn't cover it.
  SpriteRenderer* level = add_sprite(root, "Level", {0, 0.32f}, {0.08f, 0.08f}, Color{1, 0.85f, 0.2f}, kKitSorting + 2);
  level->shape = SpriteShape::Circle;
  GameObject* fire = e.create_object("Fire", root);
  steady_trail(fire, Color{1, 0.45f, 0.1f}, 80, 2, 0.2f);
  fire->set_active(false);

  auto* s = root->add_component<Shuriken>();
  s->sk.maniment = kManiment;
  s->poolSize = kPool;
  // The star that gets copied is itself an instance of another template, kept under the root;
  // poolSize is the number of copies.
  s->Shurik = instance(kShurikenStarTemplate, root);
  s->symboleUlt = ready;
  s->PowerIndic = level;
  s->FireCooldownIndic = mark(root, "DashReady", {0, 0}, 0.3f, Color{1, 0.5f, 0.1f, 0.6f});
  s->fire = fire;
  s->PowerAbility = clip(ClipRole::Throw);
  s->PowerAbilityUltime = clip(ClipRole::Whoosh);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (Shuriken* s = root.get_component<Shuriken>()) {
    s->sk.drive_by(carrier, bot);
    s->PlayerParent = carrier.game_object();
    s->corps1 = carrier.corpsR.get();
  }
}

}  // namespace shuriken

namespace sabre {

namespace {
// A bolt of lightning along its own +y from where it is placed, for a few steps.
GameObject* lightning(GameObject* root) {
  GameObject* o = engine().create_object("Lightning", root);
  o->set_layer(layers::kTeamWeapon[0]);
  o->set_tag(strings::kTagWeapon);
  auto* rb = o->add_component<Rigidbody2D>();
  // A kinematic body is not moved by gravity or by contacts, so the bolt stays where it is placed
  // while it strikes.
  rb->set_body_type(BodyType::Kinematic);
  auto* box = o->add_component<BoxCollider2D>();
  box->set_size({0.3f, 6});
  // Moved up by half its height, the box runs from 0 to 6 on y. Turning the object therefore
  // swings the bolt about its foot, not its middle.
  box->set_offset({0, 3});
  SpriteRenderer* s = add_sprite(o, "Bolt", {0, 3}, {0.12f, 6}, Color{1, 1, 0.5f}, kEffectSorting);
  s->shape = SpriteShape::Box;
  add_hit_detector(o, kBoltHit);
  // Twelve steps, or 0.24 s at the 0.02 s step that the header's newton figures imply.
  o->add_component<DestroyInTime>()->timeToDesactive = kBoltLife;
  o->set_active(false);
  return o;
}
}  // namespace

GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = held_root(kTemplate, parent, kMass, {0.1f, kLength}, {0, kLength / 2});
  // The hilt ends at about y = 0.2, where the blade sprite begins: 1.1 long about 0.75, it runs
  // from 0.2 to 1.3, the end of the collider.
  add_sprite(root, "Hilt", {0, 0.08f}, {0.09f, 0.25f}, kDark, kKitSorting + 1);
  SpriteRenderer* blade = add_sprite(root, "Blade", {0, kLength / 2 + 0.1f}, {0.08f, kLength - 0.2f}, kGlow, kKitSorting);
  blade->shape = SpriteShape::RoundedBox;
  // Half the blade's 0.08 width, which makes its ends fully round.
  blade->corner_radius = 0.04f;
  add_hit_detector(root, kBladeHit);
  // Present from the start but disabled, so it takes no part until something enables it.
  root->add_component<teleportable>()->set_enabled(false);

  auto* s = root->add_component<lightsab>();
  s->sk.maniment = kManiment;
  s->bc = root->get_component<BoxCollider2D>();
  // The lightning and punch lights share one spot and size at the grip and are told apart by
  // colour; the throw light sits at the blade's end.
  s->forceEclair = mark(root, "LightningReady", {0, 0}, 0.18f, Color{1, 1, 0.4f, 0.8f});
  s->forcePunch = mark(root, "PunchReady", {0, 0}, 0.18f, Color{0.5f, 0.8f, 1, 0.8f});
  s->forcethrow = mark(root, "ThrowReady", {0, kLength}, 0.16f, Color::white());
  s->forceEclairPower = lightning(root);
  GameObject* punch = build_bolt(root, "ForcePunch", kPunch);
  s->forcePunchPower = punch->get_component<Rigidbody2D>();
  // The same two objects are held in their own fields and in sk.ob, so replacing one means
  // changing both places.
  s->sk.ob = {s->forceEclairPower, punch};
  s->PowerAbility = clip(ClipRole::Whoosh);
  s->PowerAbilityElectric = clip(ClipRole::Shield);
  s->PowerAbilityForcePunch = clip(ClipRole::Throw);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (lightsab* s = root.get_component<lightsab>()) {
    s->sk.drive_by(carrier, bot);
    // Index 1, the second hand, where the other weapons here that take a hand use index 0.
    s->autreBras = carrier.mainsR[1].get();
  }
}

}  // namespace sabre

namespace lollipop {

GameObject* build(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  // A grip in the hand; the stick and the candy hang from it on hinges, authored pointing the
  // grip's way turned about, as the dash turns them.
  GameObject* root = held_root(kTemplate, parent, kMass, {0.2f, 0.08f}, {0, 0});
  GameObject* stick = kit_root("Stick", root, kStickMass);
  // Turned half round, the stick's +x is the grip's -x. The candy at 0.85 along the stick thus
  // lies at -0.85 from the grip.
  stick->transform().set_local_rotation(180);
  stick->add_component<BoxCollider2D>()->set_size({0.7f, 0.06f});
  stick->get_component<BoxCollider2D>()->set_offset({0.35f, 0});
  auto* stick_hinge = stick->add_component<HingeJoint2D>();
  stick_hinge->set_connected_body(root->get_component<Rigidbody2D>());
  stick_hinge->set_use_limits(true);
  // Looser than the candy's joint below: 15 here and 5 there let the candy stray at most 20 from
  // the grip's line.
  stick_hinge->set_limits(-15, 15);
  SpriteRenderer* stick_sprite = add_sprite(stick, "StickLook", {0.35f, 0}, {0.7f, 0.05f}, Color::white(), kKitSorting);
  GameObject* candy = kit_root("Candy", stick, kCandyMass);
  // Measured in the stick's space. With its 0.25 radius the candy covers 0.6 to 1.1 and overlaps
  // the last 0.1 of the 0.7 stick.
  candy->transform().set_local_position(Vec3{0.85f, 0, 0});
  candy->add_component<CircleCollider2D>()->set_radius(0.25f);
  auto* candy_hinge = candy->add_component<HingeJoint2D>();
  candy_hinge->set_connected_body(stick->get_component<Rigidbody2D>());
  candy_hinge->set_use_limits(true);
  candy_hinge->set_limits(-5, 5);
  SpriteRenderer* candy_sprite = add_sprite(candy, "Swirl", {0, 0}, {0.5f, 0.5f}, Color{0.6f, 0, 0}, kKitSorting + 1);
  candy_sprite->shape = SpriteShape::Circle;
  SpriteRenderer* centre = add_sprite(candy, "Centre", {0, 0}, {0.2f, 0.2f}, Color{1, 0.8f, 0.9f}, kKitSorting + 2);
  centre->shape = SpriteShape::Circle;
  // The damage is read from Lollipop itself, so the detector and the component start from one
  // number. The detector is kept for weapData.
  CollisionWeapon* hit = add_hit_detector(candy, HitTuning{Lollipop::kDamage, 14, 16, 12, 9});
  GameObject* punch = e.create_object("Punch", candy);
  steady_trail(punch, Color{1, 0.6f, 0.8f}, 70, 1.5f, 0.18f);
  // Both trails ride on the candy and start switched off; effectPunch and effectShot are the
  // handles for turning them on.
  punch->set_active(false);
  GameObject* shot = e.create_object("ShotCharge", candy);
  steady_trail(shot, Color{1, 1, 1}, 70, 0.5f, 0.15f);
  shot->set_active(false);
  GameObject* blast = build_blast_template(root, "CandyBlast", kBlast);
  if (auto* b = blast->get_component<Rigidbody2D>()) {
    // A dynamic body answers to an impulse through its mass, and with no gravity it keeps a
    // straight line after launch.
    b->set_body_type(BodyType::Dynamic);
    b->set_mass(kBlastMass);
    b->set_gravity_scale(0);
  }

  auto* s = root->add_component<Lollipop>();
  s->sk.maniment = kManiment;
  // The two lists run in opposite orders: index 0 is the stick in parts but the candy in
  // gunsprite. Keep that in mind before looping over both together.
  s->parts = {stick->get_component<Rigidbody2D>(), candy->get_component<Rigidbody2D>()};
  s->weapData = hit;
  s->gunsprite = {candy_sprite, stick_sprite};
  s->effectPunch = punch;
  s->effectShot = shot;
  s->blast = blast->get_component<Rigidbody2D>();
  s->remove = {blast};
  s->dashAbility = clip(ClipRole::Whoosh);
  s->prepShot = clip(ClipRole::Clash);
  s->Shot = clip(ClipRole::Explosion);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (Lollipop* s = root.get_component<Lollipop>()) {
    s->sk.drive_by(carrier, bot);
    s->PlayerParent = carrier.game_object();
    s->Corps = carrier.corpsR.get();
    s->Tete = carrier.tete.get();
    s->bras = carrier.BrasR[0].get();
    s->main = carrier.mainsR[0].get();
    // assign replaces the old contents, so binding again doesn't pile up feet or body parts from
    // an earlier carrier. Both lists are copies taken now and do not follow later changes to the
    // carrier's.
    s->pied.assign(carrier.pieds.begin(), carrier.pieds.end());
    s->equi.assign(carrier.corps.begin(), carrier.corps.end());
    s->Playdir = &carrier;
    s->CharData = carrier.CharData.get();
  }
}

}  // namespace lollipop

}  // namespace hf::assets::legacy
