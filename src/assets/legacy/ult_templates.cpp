/*
 * Seven weapons with strong special attacks are built and bound here: guitar, iron hand, lamp,
 * stone gauntlet, pickaxe, ice cream and katana. Each build starts from a held root, draws the
 * weapon, adds its script and then creates the attack objects the script will use. Attacks that
 * must move on their own pass through out, which enters them in the script's sk.ob list, whereas
 * jets and flames stay children and follow the weapon. Binding hooks the script to the carrier;
 * some scripts also get a body, the team side or a scene object that is known only then.
 */
#include "assets/legacy/ult_templates.h"

#include "arena/meteore_apparition.h"
#include "assets/legacy/legacy_parts.h"
#include "assets/sounds/clips.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/physics/effector.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/effects/ground_traps.h"
#include "weapons/kits/bomb/bomb_template.h"
#include "weapons/legacy/guitarre.h"
#include "weapons/legacy/ice_cream.h"
#include "weapons/legacy/infinity_gauntlet.h"
#include "weapons/legacy/iron_hand.h"
#include "weapons/legacy/katana.h"
#include "weapons/legacy/lamp.h"
#include "weapons/legacy/pioche.h"

namespace hf::assets::legacy {

namespace {
constexpr Color kDark{0.22f, 0.23f, 0.26f};
constexpr Color kSteel{0.7f, 0.72f, 0.78f};
constexpr Color kGold{0.95f, 0.75f, 0.2f};

// A jet or flame that rides on the weapon (a child, switched off): a stream of particles.
GameObject* riding_jet(GameObject* root, const char* name, Color c, Vec2 at) {
  // The object comes back inactive and is not entered in any list, so whoever calls this keeps it
  // as a child that moves with the weapon.
  GameObject* o = engine().create_object(name, root);
  o->transform().set_local_position(Vec3{at, 0});
  steady_trail(o, c, 80, 4, 0.25f);
  o->set_active(false);
  return o;
}

// An object of its own in world space once the script starts: built off, then detached.
template <class T>
T* out(std::vector<Ref<GameObject>>& ob, T* o) {
  // A null object is returned as it came and leaves no entry, so the list never gains an empty one
  // here. Handing the pointer back lets one line both register the object and assign it to a
  // script field.
  if (o) ob.emplace_back(o);
  return o;
}
}  // namespace

namespace guitar {

GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  // The collider is centred at 0.45 of the length, so it runs from 5% behind the grip to 95% of
  // the length. The drawn neck goes on to the full length.
  GameObject* root = held_root(kTemplate, parent, kMass, {kLength, 0.3f}, {kLength * 0.45f, 0});
  add_sprite(root, "Body", {kLength * 0.25f, 0}, {0.45f, 0.4f}, Color{0.8f, 0.2f, 0.15f}, kKitSorting);
  add_sprite(root, "Neck", {kLength * 0.7f, 0}, {kLength * 0.6f, 0.08f}, Color{0.4f, 0.25f, 0.12f}, kKitSorting);
  SpriteRenderer* symbol = indicator(root, {kLength * 0.25f, 0}, 0.14f);
  auto* s = root->add_component<Guitarre>();
  s->sk.maniment = kManiment;
  // The script must exist before this, because out writes into its list. Entries stand in call
  // order: laser, up blast, note.
  s->Laser = out(s->sk.ob, build_bolt(root, "GuitarLaser", kLaser));
  s->UpSouffle = out(s->sk.ob, waiting_blast(root, "UpBlast", kUpBlast));
  s->RandomAttackNote = out(s->sk.ob, waiting_blast(root, "Note", kNote));
  s->symboleUlt = symbol;
  s->PowerAbilityATTACK = clip(ClipRole::Explosion);
  s->PowerAbilityMONTE = clip(ClipRole::Whoosh);
  s->PowerAbilitySTAGNE = clip(ClipRole::Shield);
  return root;
}

// No body part has to be handed over for the guitar, so the shared helper does the whole hookup.
// The lamp and the pickaxe do the same.
void bind(GameObject& root, PlayerDirection& carrier, bool bot) { drive<Guitarre>(root, carrier, bot); }

}  // namespace guitar

namespace iron_hand {

GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = held_root(kTemplate, parent, kMass, {kLength, 0.3f}, {kLength * 0.4f, 0});
  SpriteRenderer* fist = add_sprite(root, "Fist", {kLength * 0.45f, 0}, {kLength, 0.32f}, Color{0.75f, 0.15f, 0.1f},
                                    kKitSorting);
  fist->shape = SpriteShape::RoundedBox;
  add_sprite(root, "Palm", {kLength * 0.8f, 0}, {0.1f, 0.22f}, kGold, kKitSorting + 1);
  SpriteRenderer* indic = indicator(root, {kLength * 0.4f, 0}, 0.12f);
  auto* s = root->add_component<IronHand>();
  s->sk.maniment = kManiment;
  s->Flamme = out(s->sk.ob, waiting_blast(root, "Flame", kFlame));
  s->FlammeEffect = out(s->sk.ob, build_bolt(root, "FlamePuff", kPuff));
  // Not passed through out, unlike the flame, its puff and the laser: the jet has to stay on the
  // hand to push from it. It sits slightly behind the grip, at x = -0.05.
  s->Propulsion = riding_jet(root, "Jet", Color{1, 0.7f, 0.2f}, {-0.05f, 0});
  s->Laser = out(s->sk.ob, build_bolt(root, "HandLaser", kLaser));
  s->Indic = indic;
  s->PowerAbilityFire = clip(ClipRole::Explosion);
  s->PowerAbilityFly = clip(ClipRole::Whoosh);
  s->PowerAbilityLaser = clip(ClipRole::Shield);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (IronHand* s = root.get_component<IronHand>()) {
    s->sk.drive_by(carrier, bot);
    // Flight needs the fighter's torso as well as the hand, so this weapon has a bind of its own
    // instead of the shared helper.
    s->Corps = carrier.corpsR.get();
  }
}

}  // namespace iron_hand

namespace lamp {

GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = held_root(kTemplate, parent, kMass, {kRadius * 2.5f, kRadius * 1.4f}, {kRadius, 0});
  SpriteRenderer* pot = add_sprite(root, "Pot", {kRadius, 0}, {kRadius * 2.5f, kRadius * 1.4f}, kGold, kKitSorting);
  pot->shape = SpriteShape::RoundedBox;
  // The spout is drawn from 2 to 3.2 radii and the pot ends at 2.25, so they overlap by a quarter
  // radius and show no gap. The green jet starts at 3 radii, just inside the spout's end.
  add_sprite(root, "Spout", {kRadius * 2.6f, 0.05f}, {kRadius * 1.2f, 0.07f}, kGold, kKitSorting);
  SpriteRenderer* indic = indicator(root, {kRadius, 0}, 0.13f);
  auto* s = root->add_component<Lamp>();
  s->sk.maniment = kManiment;
  s->speed1 = kSpeed1;
  s->speed2 = kSpeed2;
  s->vol = kVolume;
  s->red = out(s->sk.ob, build_bolt(root, "RedOrb", kRed));
  // The green power rides on the lamp as a child, while the red and violet orbs are separate
  // objects listed in sk.ob.
  s->green = riding_jet(root, "GreenJet", Color{0.3f, 1, 0.4f}, {kRadius * 3, 0});
  s->violet = out(s->sk.ob, build_bolt(root, "VioletOrb", kViolet));
  s->Indic = indic;
  s->PowerAbilityFire = clip(ClipRole::Explosion);
  s->PowerAbilityFly = clip(ClipRole::Whoosh);
  s->PowerAbilityLaser = clip(ClipRole::Shield);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) { drive<Lamp>(root, carrier, bot); }

}  // namespace lamp

namespace stones {

GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = held_root(kTemplate, parent, kMass, {kRadius * 2, kRadius * 2}, {kRadius * 0.5f, 0});
  SpriteRenderer* glove = add_sprite(root, "Glove", {kRadius * 0.5f, 0}, {kRadius * 2, kRadius * 2}, kGold, kKitSorting);
  glove->shape = SpriteShape::RoundedBox;
  SpriteRenderer* glow = indicator(root, {kRadius * 0.5f, 0}, 0.3f);
  // The glow and the crystal share one centre, so their order matters: the 0.3 glow lies over the
  // glove, and the 0.14 crystal over the glow. With equal orders the crystal could vanish behind
  // it.
  glow->sorting_order = kKitSorting + 1;
  SpriteRenderer* crystal = indicator(root, {kRadius * 0.5f, 0}, 0.14f);
  crystal->sorting_order = kKitSorting + 2;
  auto* s = root->add_component<InfinityGauntlet>();
  s->sk.maniment = kManiment;
  s->Protection = out(s->sk.ob, waiting_blast(root, "Protection", kProtection));
  GameObject* hole = out(s->sk.ob, build_bolt(root, "BlackHole", kBlackHole));
  CircleCollider2D* reach = nullptr;
  // The knock-back helper supplies the point effector and its circle, and the hole's own tuning
  // then replaces the strength and the reach. The sign of kHolePull decides the direction: a
  // negative point force draws bodies in.
  PointEffector2D* pull = knock_back(hole, &reach);
  pull->set_force_magnitude(kHolePull);
  reach->set_radius(kHoleReach);
  s->TrouNoir = hole;
  GameObject* slow = out(s->sk.ob, waiting_blast(root, "SlowDown", kSlowDown));
  auto* field = slow->add_component<CircleCollider2D>();
  field->set_trigger(true);
  // The same radius as the blast, so the slowed zone stays as wide as the blast when kSlowDown is
  // retuned.
  field->set_radius(kSlowDown.radius);
  auto* brake = slow->add_component<AreaEffector2D>();
  // With no force the effector pushes nobody; its drag alone acts, which slows bodies inside the
  // field without steering them.
  brake->set_force_magnitude(0);
  brake->set_drag(kSlowDrag);
  s->Ralentissement = slow;
  s->Rayon = out(s->sk.ob, build_bolt(root, "Ray", kRay));
  s->ImageCrystale = crystal;
  s->ImageReflet = glow;
  s->PowerAbility = clip(ClipRole::Shield);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (InfinityGauntlet* s = root.get_component<InfinityGauntlet>()) {
    s->sk.drive_by(carrier, bot);
    s->DirCode = &carrier;
    const auto spawners = engine().find_objects_of_type<MeteoreApparition>();
    // The first spawner found is taken, or null if the scene has none. The search runs only at
    // bind time, so one that appears later is not picked up here.
    s->MeteorLOL = spawners.empty() ? nullptr : spawners.front();
  }
}

}  // namespace stones

namespace pickaxe {

GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = held_root(kTemplate, parent, kMass, {kLength, 0.1f}, {kLength * 0.5f, 0});
  add_sprite(root, "Handle", {kLength * 0.5f, 0}, {kLength, 0.08f}, Color{0.5f, 0.33f, 0.18f}, kKitSorting);
  add_sprite(root, "Head", {kLength, 0}, {0.12f, 0.6f}, kSteel, kKitSorting + 1);
  add_hit_detector(root, HitTuning{0.06f, 6, 6, 5, 4});
  GameObject* logo = engine().create_object("Logo", root);
  logo->transform().set_local_position(Vec3{kLength * 0.4f, 0.2f, 0});
  // Makes one icon at the logo's origin and switches it off. All three lie on the same spot, so
  // they would cover one another if shown together.
  auto icon = [&](const char* name, Color c) {
    SpriteRenderer* r = add_sprite(logo, name, {}, {0.16f, 0.16f}, c, kKitSorting + 2);
    r->game_object()->set_active(false);
    return r->game_object();
  };
  auto* s = root->add_component<Pioche>();
  s->sk.maniment = kManiment;
  s->Logo = logo;
  s->TntLogo = icon("TntIcon", Color{1, 0.2f, 0.1f});
  s->RockLogo = icon("RockIcon", Color{0.55f, 0.5f, 0.45f});
  s->PistonLogo = icon("PistonIcon", Color{0.7f, 0.75f, 0.85f});
  // Placed where the logo is, but as a child of the root, so hiding the logo does not hide the
  // reload mark.
  SpriteRenderer* reload = add_sprite(root, "Reload", {kLength * 0.4f, 0.2f}, {0.12f, 0.12f}, Color::white(), kKitSorting + 2);
  reload->shape = SpriteShape::Circle;
  reload->game_object()->set_active(false);
  s->symboleUlt = reload->game_object();
  s->Tnt = out(s->sk.ob, instance(kBombTemplate, root));
  // The bomb comes from a shared template, and its mass is changed on this copy only. When no copy
  // could be made, Tnt stays empty, the list gets no entry and this step is skipped.
  if (s->Tnt)
    if (auto* body = s->Tnt->get_component<Rigidbody2D>()) body->set_mass(kTntMass);
  s->Rock = out(s->sk.ob, build_bolt(root, "Rock", kRock));
  GameObject* piston = out(s->sk.ob, waiting_blast(root, "Piston", kPiston));
  s->Piston = piston;
  // The ram is a child of the piston, so it moves with it and is shown only while the piston is
  // active.
  s->PistonMovible = add_sprite(piston, "Ram", {}, {0.3f, 0.8f}, kSteel, kEffectSorting + 1)->game_object();
  s->PowerAbility = clip(ClipRole::Throw);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) { drive<Pioche>(root, carrier, bot); }

}  // namespace pickaxe

namespace ice_cream {

GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = held_root(kTemplate, parent, kMass, {kLength, 0.16f}, {kLength * 0.5f, 0});
  add_sprite(root, "Cone", {kLength * 0.4f, 0}, {kLength * 0.8f, 0.14f}, Color{0.85f, 0.6f, 0.3f}, kKitSorting);
  SpriteRenderer* scoop = add_sprite(root, "Scoop", {kLength, 0}, {0.26f, 0.26f}, Color{1, 0.8f, 0.9f}, kKitSorting + 1);
  // The round scoop is centred on the end of the collider, so it is drawn 0.13 m beyond it.
  scoop->shape = SpriteShape::Circle;
  SpriteRenderer* symbol = indicator(root, {kLength, 0}, 0.1f);
  symbol->sorting_order = kKitSorting + 2;
  auto* s = root->add_component<IceCream>();
  s->sk.maniment = kManiment;
  GameObject* spike = out(s->sk.ob, build_bolt(root, "Spike", kSpike));
  // An extra component on the bolt holds its growth settings. The bolt itself stays an ordinary
  // entry in sk.ob.
  auto* grow = spike->add_component<Montagne>();
  grow->Maxtaille = kGrowth;
  grow->rationGrossi = kDamping;
  // Here Montagne is a field holding the spike's object, while the type of the same name is the
  // component added to it above.
  s->Montagne = spike;
  s->symboleUlt = symbol;
  s->PowerAbility = clip(ClipRole::Throw);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (IceCream* s = root.get_component<IceCream>()) {
    s->sk.drive_by(carrier, bot);
    // The side is read once, at bind time: team 0 gives true, any other team false. A carrier that
    // changes team has to be bound again.
    s->isBlue = carrier.Team == 0;
  }
}

}  // namespace ice_cream

namespace katana {

GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  // The collider runs from 0.05 to 1.05 of the length, while the drawn blade covers 0.2 to 1.0.
  GameObject* root = held_root(kTemplate, parent, kMass, {kLength, 0.07f}, {kLength * 0.55f, 0});
  add_sprite(root, "Hilt", {0.05f, 0}, {0.25f, 0.07f}, kDark, kKitSorting);
  add_sprite(root, "Blade", {kLength * 0.6f, 0}, {kLength * 0.8f, 0.06f}, kSteel, kKitSorting);
  add_hit_detector(root, kBlade);
  SpriteRenderer* symbol = indicator(root, {0.2f, 0}, 0.09f);
  // The full name is required: inside this namespace a bare katana would mean the namespace
  // itself, not the script class.
  auto* s = root->add_component<::hf::katana>();
  s->sk.maniment = kManiment;
  // The fire sits at the middle of the drawn blade and stays on the sword, whereas the dragon
  // below is listed to leave it.
  s->fire = riding_jet(root, "BladeFire", Color{1, 0.4f, 0.1f}, {kLength * 0.6f, 0});
  s->Dragon = out(s->sk.ob, build_bolt(root, "Dragon", kDragon));
  s->symboleUlt = symbol;
  s->PowerAbility = clip(ClipRole::Whoosh);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (auto* s = root.get_component<::hf::katana>()) {
    s->sk.drive_by(carrier, bot);
    s->isBlue = carrier.Team == 0;
  }
}

}  // namespace katana

}  // namespace hf::assets::legacy
