/*
 * Builds the template objects for what weapons spawn: shots, traps, portals, ink, cards and the
 * like. A helper makes the root with its look and an Effect, and the builder then adds the
 * behaviour and connects its fields. Parts that depend on the owner's team are also entered in the
 * Effect's lists, which is how they can be bound later. Each builder ends by switching its root
 * off. One table pairs names with builders and feeds both the registration and the list of names.
 */
#include "assets/effects/effect_templates.h"

#include "arena/destroy_in_time.h"
#include "assets/sounds/clips.h"
#include "assets/weapons/kit_parts.h"
#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/effects/cards.h"
#include "weapons/effects/colision_aera.h"
#include "weapons/effects/electric.h"
#include "weapons/effects/followers.h"
#include "weapons/effects/ground_traps.h"
#include "weapons/effects/ink.h"
#include "weapons/effects/portals.h"
#include "weapons/effects/small_effect_parts.h"
#include "weapons/effects/thrown_shots.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/team_colour.h"

namespace hf::assets {

using namespace effect_tuning;

namespace {

// A spawned object's root: team 0's weapon layer, a body, a round sprite and the binding.
struct Root {
  GameObject* o;
  // Null for roots from trap_root and mark_root, which have no body, so test it before reusing a
  // root in a shared helper.
  Rigidbody2D* rb;
  Effect* eff;
  SpriteRenderer* sp;
};

// The common start for anything that flies or falls. A trigger passes through what it touches,
// while a solid shot collides; with gravity 0 it keeps its line. The layer defaults to team 0's
// weapons, and some builders choose another.
Root shot_root(const std::string& name, GameObject* parent, float radius, Color c, bool trigger, float gravity,
               int layer = layers::kTeamWeapon[0]) {
  GameObject* o = engine().create_object(name, parent);
  o->set_layer(layer);
  auto* rb = o->add_component<Rigidbody2D>();
  rb->set_mass(0.5f);
  rb->set_gravity_scale(gravity);
  auto* cc = o->add_component<CircleCollider2D>();
  cc->set_radius(radius);
  cc->set_trigger(trigger);
  auto* sp = o->add_component<SpriteRenderer>();
  sp->shape = SpriteShape::Circle;
  // Width is twice the radius, so the picture matches the collider. Builders that change the shape
  // afterwards leave the round collider as it is.
  sp->size = {radius * 2, radius * 2};
  sp->color = c;
  sp->sorting_order = kEffectSorting;
  auto* eff = o->add_component<Effect>();
  // Objects carrying a team layer are entered in this list; one left out would be unknown to the
  // binding.
  eff->GameObjlayer.emplace_back(o);
  return {o, rb, eff, sp};
}

// A static trap lying where it is placed: a trigger box on team 0's weapon layer.
Root trap_root(const std::string& name, GameObject* parent, Vec2 size, Color c) {
  // Without a Rigidbody2D the trap has a static collider, so neither gravity nor a hit can move
  // it.
  GameObject* o = engine().create_object(name, parent);
  o->set_layer(layers::kTeamWeapon[0]);
  auto* box = o->add_component<BoxCollider2D>();
  box->set_size(size);
  box->set_trigger(true);
  auto* sp = o->add_component<SpriteRenderer>();
  sp->size = size;
  sp->color = c;
  sp->sorting_order = kEffectSorting;
  auto* eff = o->add_component<Effect>();
  eff->GameObjlayer.emplace_back(o);
  return {o, nullptr, eff, sp};
}

// A marker without a body: a see-through disc and the binding.
Root mark_root(const std::string& name, GameObject* parent, float diameter, Color c) {
  // Has no collider and no team layer, and so makes no entry in GameObjlayer. It can be seen but
  // not touched.
  GameObject* o = engine().create_object(name, parent);
  auto* eff = o->add_component<Effect>();
  auto* sp = o->add_component<SpriteRenderer>();
  sp->shape = SpriteShape::Circle;
  sp->size = {diameter, diameter};
  sp->color = c;
  sp->sorting_order = kEffectSorting;
  return {o, nullptr, eff, sp};
}

// Adds the component that ends an object after a number of steps. Builders that store the timer in
// a field must call this first and fetch it afterwards.
void life(GameObject* o, int steps) { o->add_component<DestroyInTime>()->timeToDesactive = steps; }

// A burst of sparks left behind (detached by its owner), switched off until shown.
ParticleSystem* spark_burst(GameObject* parent, const std::string& name, Color c) {
  GameObject* o = engine().create_object(name, parent);
  auto* ps = o->add_component<ParticleSystem>();
  ps->config = burst(c, 24, 4, 0.4f, 0.12f);
  // The burst has a short life of its own, so it can end by itself after it has been detached from
  // its owner.
  life(o, 40);
  o->set_active(false);
  return ps;
}

// A hidden explosion on its owner's Effect. Callers vary the radius, damage and colour; the other
// hit values are the same for all of them.
GameObject* blast(GameObject* parent, const std::string& name, float radius, float damage, Color c, Effect* eff) {
  BlastTuning t;
  t.radius = radius;
  t.hit = {damage, 20, 30, 25, 20};
  t.colour = c;
  GameObject* b = build_blast(parent, name, t, eff);
  b->set_active(false);
  return b;
}

// Adds a damage zone that starts disabled, so it does no harm until its owner switches it on. It
// is also listed with the Effect, which the ContactRed setting relies on.
ColisionAera* area(GameObject* o, Effect* eff, float damage) {
  auto* a = o->add_component<ColisionAera>();
  a->DAMAGE = damage;
  a->ContactRed = true;  // every team but the owner's, once bound
  a->set_enabled(false);
  eff->colAera.emplace_back(a);
  return a;
}

// The last step of every builder. The root goes off while the children keep their own setting, so
// parts meant to wait must be switched off separately.
GameObject* done(GameObject* root) {
  root->set_active(false);
  return root;
}

// ---- followers -------------------------------------------------------------------------

GameObject* build_homing(GameObject* parent) {
  // Floats without gravity as a trigger, so it can pass through things while Follow steers it. The
  // zone and the effector are shared between Follow and the Effect: one uses them, the other binds
  // them.
  Root r = shot_root(kHomingTemplate, parent, 0.25f, Color{1, 0.55f, 0.1f}, true, 0);
  auto* f = r.o->add_component<Follow>();
  f->rb = r.rb;
  f->eff = r.eff;
  f->ca = area(r.o, r.eff, 0);
  f->ae = r.o->add_component<AreaEffector2D>();
  f->ae->set_collider_mask(layers::mask(11) | layers::mask(22) | layers::mask(23));
  f->cc = r.o->get_component<CircleCollider2D>();
  r.eff->areaEff.emplace_back(f->ae);
  life(r.o, kEffectLife);
  return done(r.o);
}

// Purely a picture that follows: it has no body, no Effect and no timer, so whoever spawns it has
// to end it.
GameObject* build_trail_indicator(GameObject* parent) {
  GameObject* o = engine().create_object(kTrailIndicatorTemplate, parent);
  auto* sp = o->add_component<SpriteRenderer>();
  sp->shape = SpriteShape::Circle;
  sp->size = {0.3f, 0.3f};
  sp->color = Color{1, 1, 1, 0.8f};
  sp->sorting_order = kEffectSorting;
  auto* s = o->add_component<suiveur>();
  s->delay = 1.6f;
  s->speed = 8;
  return done(o);
}

GameObject* build_missile(GameObject* parent) {
  Root r = shot_root(kSteeredMissileTemplate, parent, 0.2f, Color{0.9f, 0.9f, 0.2f}, false, 0);
  r.sp->shape = SpriteShape::Box;
  // Only the look becomes a long box; the collider remains a circle of radius 0.2.
  r.sp->size = {0.6f, 0.2f};
  auto* m = r.o->add_component<JoystickFollow>();
  m->rb = r.rb;
  m->sprite = r.sp;
  m->effData = r.eff;
  // The detector goes into colWeap so that its hits can be credited to the owner.
  r.eff->colWeap.emplace_back(add_hit_detector(r.o, {0.05f, 10, 20, 15, 10}));
  life(r.o, kEffectLife);
  return done(r.o);
}

GameObject* build_ring(GameObject* parent) {
  Root m = mark_root(kBurstRingTemplate, parent, 1.2f, Color{1, 1, 1, 0.35f});
  GameObject* ring = m.o;
  Effect* eff = m.eff;
  // The shot is a child of the ring but has an Effect of its own, and its hit detector is entered
  // there and not in the ring's.
  Root shot = shot_root("RingShot", ring, 0.15f, Color{1, 0.3f, 0.9f}, false, 0);
  shot.rb->set_mass(kRingShotMass);
  shot.eff->colWeap.emplace_back(add_hit_detector(shot.o, {0.04f, 10, 15, 12, 10}));
  life(shot.o, 60);
  // This one shot is the pattern for the ring and must not fly by itself, so it stays off.
  shot.o->set_active(false);
  auto* p = ring->add_component<projAutour>();
  // Makes kRingShots empty slots and puts the pattern in the first. Code that walks the list has
  // to expect null in the others until they are filled.
  p->proj.assign(kRingShots, nullptr);
  p->proj[0] = shot.rb;
  p->eff = eff;
  p->explose = clip(ClipRole::Whoosh);
  return done(ring);
}

// One builder for three templates. Type 0 bobs, type 1 orbits and type 2 darts, and max means
// something different for each: a limit when bobbing, a turn when orbiting, and 0 for the dart.
GameObject* build_mover(GameObject* parent, const char* name, int type, float acc, float max) {
  Root r = shot_root(name, parent, 0.2f, type == 2 ? Color{0.3f, 1, 1} : Color{0.6f, 0.6f, 1}, true, 0);
  // Kinematic, so moveObj alone decides the path and collisions or forces cannot push it off.
  r.rb->set_body_type(BodyType::Kinematic);
  auto* m = r.o->add_component<moveObj>();
  m->Type = type;
  m->acc = acc;
  m->MAXNUM = max;
  m->rb = r.rb;
  m->eff = r.eff;
  // The dart is the one type with a burst; for the others expl stays unset.
  if (type == 2) m->expl = spark_burst(r.o, "DartSpark", Color{0.3f, 1, 1})->game_object();
  life(r.o, kEffectLife);
  return done(r.o);
}

// ---- portals and teleports -------------------------------------------------------------

GameObject* build_portal_pair(GameObject* parent) {
  // Both portals share the Effect on this parent, so binding it once gives them the same owner.
  GameObject* pair = engine().create_object(kPortalPairTemplate, parent);
  auto* eff = pair->add_component<Effect>();
  Portal* portals[2] = {};
  const Color look[2] = {Color{0.2f, 0.6f, 1}, Color{1, 0.55f, 0.1f}};
  for (int i = 0; i < 2; ++i) {
    GameObject* o = engine().create_object(i == 0 ? "PortalIn" : "PortalOut", pair);
    o->set_layer(layers::kTeamWeapon[0]);
    // The portals stand 4 to the left and right of the pair's origin and 1.5 above it, so they
    // open 8 apart.
    o->transform().set_local_position(Vec3{i == 0 ? -4.0f : 4.0f, 1.5f, 0});
    o->add_component<Rigidbody2D>()->set_body_type(BodyType::Kinematic);
    auto* cc = o->add_component<CircleCollider2D>();
    cc->set_radius(0.8f);
    cc->set_trigger(true);
    auto* sp = o->add_component<SpriteRenderer>();
    sp->shape = SpriteShape::Circle;
    sp->size = {1.6f, 1.6f};
    sp->color = look[i];
    sp->outline_width = 0.15f;
    sp->outline_color = look[i];
    sp->sorting_order = kEffectSorting;
    // A grey disc one order above the portal, smaller than it, so the coloured rim still shows who
    // is closed. It stays hidden until needed.
    SpriteRenderer* closed = add_sprite(o, "Closed", {}, {1.2f, 1.2f}, Color{0.3f, 0.3f, 0.3f, 0.8f}, kEffectSorting + 1);
    closed->shape = SpriteShape::Circle;
    closed->game_object()->set_active(false);
    auto* p = o->add_component<Portal>();
    p->timeToDesactive = kPortalLife;
    p->PortalFermer = closed->game_object();
    p->PowerAbility1 = clip(ClipRole::Whoosh);
    p->openSound = clip(ClipRole::Shield);
    p->DegatZone = area(o, eff, 0);
    eff->GameObjlayer.emplace_back(o);
    portals[i] = p;
  }
  // Linked after the loop, because each portal needs the other one to exist already.
  portals[0]->AutrePortal = portals[1]->game_object();
  portals[1]->AutrePortal = portals[0]->game_object();
  return done(pair);
}

GameObject* build_electric_trap(GameObject* parent) {
  Root r = trap_root(kElectricTrapTemplate, parent, {1.5f, 0.4f}, Color{0.4f, 0.9f, 1});
  // No timer is added here, unlike for most traps below, so nothing in this builder limits how
  // long it lies.
  r.o->add_component<electricity>()->PowerAbility1 = clip(ClipRole::Hit);
  return done(r.o);
}

GameObject* build_teleport(GameObject* parent) {
  Root m = mark_root(kTeleportTemplate, parent, 0.9f, Color{1, 0, 1, 0.5f});
  GameObject* o = m.o;
  Effect* eff = m.eff;
  auto* t = o->add_component<teleport>();
  t->data = eff;
  t->yVeloce = kTeleportExit;
  // The burst hangs below the marker and is hidden until an arrival shows it.
  t->exp = spark_burst(o, "Arrival", Color{1, 0, 1});
  return done(o);
}

GameObject* build_teleport_knife(GameObject* parent) {
  Root r = shot_root(kTeleportKnifeTemplate, parent, 0.15f, Color{0.8f, 0.8f, 0.9f}, true, 0);
  // The blade is drawn 0.5 long, yet it touches with the small circle of radius 0.15 from its
  // root.
  r.sp->shape = SpriteShape::Box;
  r.sp->size = {0.5f, 0.12f};
  auto* k = r.o->add_component<teleportKnife>();
  k->yVeloce = kTeleportExit;
  return done(r.o);
}

// ---- ink -------------------------------------------------------------------------------

GameObject* ink_piece(GameObject* blob, int i, Encre& ink) {
  // Each piece is a child of the blob and is registered in six lists of the Encre at once. The
  // lists run in parallel, so index 2 means the same piece in each, and a piece must be added to
  // all of them or to none.
  GameObject* o = engine().create_object("InkPiece" + std::to_string(i), blob);
  o->set_layer(layers::kProp);
  auto* rb = o->add_component<Rigidbody2D>();
  rb->set_mass(2);
  auto* box = o->add_component<BoxCollider2D>();
  box->set_size({1, 0.25f});
  auto* look = o->add_component<SpriteRenderer>();
  look->size = {1, 0.25f};
  // The plain ink look lies one order below the crate and the bar, so either of them covers it
  // when shown.
  look->sorting_order = kEffectSorting - 1;
  SpriteRenderer* crate = add_sprite(o, "Crate", {}, {1, 0.25f}, Color{0, 0.6f, 0.6f}, kEffectSorting);
  crate->outline_width = 0.05f;
  crate->outline_color = Color{0, 0.4f, 0.4f};
  SpriteRenderer* bar = add_sprite(o, "Bar", {}, {1, 0.1f}, Color{0.15f, 0.15f, 0.15f}, kEffectSorting);
  auto* shape = o->add_component<solidEncre>();
  shape->Box = crate;
  shape->barAcier = bar;
  shape->box = box;
  // The shape script waits until the ink turns solid.
  shape->set_enabled(false);
  auto* cw = add_hit_detector(o, {0.05f, 15, 25, 20, 15});
  // Has to come before the dits entry below, which fetches the timer that this call creates.
  life(o, kInkPieceLife);
  ink.Solid.emplace_back(o);
  ink.rbs.emplace_back(rb);
  ink.colWeaps.emplace_back(cw);
  ink.soldEncre.emplace_back(shape);
  ink.sps.emplace_back(look);
  ink.dits.emplace_back(o->get_component<DestroyInTime>());
  // Hidden until the blob releases it, so its timer is not used up while the blob is in flight.
  o->set_active(false);
  return o;
}

GameObject* build_ink_blob(GameObject* parent) {
  Root r = shot_root(kInkBlobTemplate, parent, 0.18f, Color{0.05f, 0.05f, 0.1f}, false, 0.6f);
  auto* line = r.o->add_component<LineRenderer>();
  line->start_width = line->end_width = 0.08f;
  line->start_color = line->end_color = Color{0.05f, 0.05f, 0.1f};
  line->sorting_order = kEffectSorting - 1;
  auto* ink = r.o->add_component<Encre>();
  ink->effec = r.eff;
  // The same collider and sprite that the root made are handed over, so the script acts on the
  // blob itself and not on a copy.
  ink->cc = r.o->get_component<CircleCollider2D>();
  ink->sp = r.sp;
  life(r.o, kInkBlobLife);
  ink->dit = r.o->get_component<DestroyInTime>();
  ink->PowerAbilityLink = clip(ClipRole::Whoosh);
  ink->PowerAbilitySolid = clip(ClipRole::Clash);
  ink->PowerAbilityCaisse = clip(ClipRole::Throw);
  // The pieces have no Effect of their own, so their hit detectors go into the blob's list.
  // Without this they would not be bound to the thrower.
  for (int i = 0; i < kInkPieces; ++i) r.eff->colWeap.emplace_back(ink_piece(r.o, i, *ink)->get_component<CollisionWeapon>());
  return done(r.o);
}

// ---- cards and stars -------------------------------------------------------------------

GameObject* build_card(GameObject* parent) {
  // Assembled by hand instead of through shot_root because a card needs a box collider and a
  // rounded look. It has to do the layer, the body and the GameObjlayer entry itself.
  GameObject* o = engine().create_object(kCardTemplate, parent);
  o->set_layer(layers::kTeamWeapon[0]);
  o->set_tag(strings::kTagWeapon);
  auto* rb = o->add_component<Rigidbody2D>();
  rb->set_mass(0.2f);
  rb->set_gravity_scale(0.2f);
  auto* box = o->add_component<BoxCollider2D>();
  box->set_size({0.3f, 0.42f});
  auto* sp = o->add_component<SpriteRenderer>();
  sp->shape = SpriteShape::RoundedBox;
  sp->size = {0.3f, 0.42f};
  sp->color = Color::white();
  sp->sorting_order = kEffectSorting;
  // One order above the white card, so the coloured face is visible in front of it.
  SpriteRenderer* face = add_sprite(o, "Face", {}, {0.2f, 0.3f}, Color{1, 0, 0}, kEffectSorting + 1);
  auto* eff = o->add_component<Effect>();
  eff->GameObjlayer.emplace_back(o);
  auto* c = o->add_component<carteTrow>();
  c->card = rb;
  c->cardl = face;
  c->bx = box;
  c->eff = eff;
  GameObject* trace = engine().create_object("Trace", o);
  auto* tps = trace->add_component<ParticleSystem>();
  tps->config = burst(Color{1, 0.2f, 0.2f}, 0, 0.3f, 0.3f, 0.08f);
  // Turns the one-off burst into a steady trail: 40 particles a second for as long as the object
  // is active.
  tps->config.rate_over_time = 40;
  tps->config.looping = true;
  c->Trace = trace;
  // The blast itself is built with damage 0; the zone added to the same object on the next line
  // carries kFlightDamage. Giving both a value would count a hit twice.
  c->explose = blast(o, "CardBlast", 0.12f, 0, Color{1, 0.3f, 0.2f}, eff);
  c->colArea = area(c->explose.get(), eff, carteTrow::kFlightDamage);
  auto* line = o->add_component<LineRenderer>();
  line->start_width = line->end_width = 0.05f;
  line->start_color = line->end_color = Color{0.2f, 1, 0.3f};
  // The link line is drawn only once the card is tied to something, so it starts disabled.
  line->set_enabled(false);
  c->lienO = line;
  // After leaving the card the two marks no longer follow its active state, so each is hidden on
  // its own. The card then reaches them just through telepSignal.
  for (int i = 0; i < 2; ++i) {
    SpriteRenderer* mark = add_sprite(o, "SwapMark" + std::to_string(i), {}, {0.8f, 0.8f}, Color{1, 0, 1, 0.5f}, kEffectSorting);
    mark->shape = SpriteShape::Circle;
    mark->game_object()->transform().set_parent(nullptr);  // the marks stay where they are put
    mark->game_object()->set_active(false);
    c->telepSignal[static_cast<size_t>(i)] = mark->game_object();
  }
  c->PowerAbilityAttack = clip(ClipRole::Explosion);
  c->PowerAbilityLien = clip(ClipRole::Whoosh);
  c->PowerAbilityTeleport = clip(ClipRole::Shield);
  return done(o);
}

GameObject* build_star(GameObject* parent) {
  Root r = shot_root(kShurikenStarTemplate, parent, 0.16f, Color{0.75f, 0.75f, 0.8f}, false, 0.3f);
  r.sp->shape = SpriteShape::Polygon;
  // Tips at a distance of 0.2 alternate with inner corners at 0.05, which makes a star with four
  // points. The collider stays a circle of radius 0.16, so the tips reach slightly past it.
  r.sp->points = {{0, 0.2f}, {0.05f, 0.05f}, {0.2f, 0}, {0.05f, -0.05f}, {0, -0.2f}, {-0.05f, -0.05f}, {-0.2f, 0}, {-0.05f, 0.05f}};
  r.o->set_tag(strings::kTagWeapon);
  auto* s = r.o->add_component<ColPerfect>();
  s->rb = r.rb;
  // One detector serves two readers: ColPerfect uses it directly, and the Effect lists it for
  // binding.
  s->colData = add_hit_detector(r.o, {0.04f, 10, 20, 15, 10});
  r.eff->colWeap.emplace_back(s->colData);
  life(r.o, kEffectLife);
  return done(r.o);
}

// ---- balls, peels, plasma ---------------------------------------------------------------

GameObject* build_ball(GameObject* parent) {
  Root r = shot_root(kBallTemplate, parent, 0.18f, Color{1, 0.2f, 0.2f}, false, 0.5f);
  auto* b = r.o->add_component<ball>();
  // Starts hidden and is meant to be detached, so the sparks can outlast the ball.
  b->shootExplosion = spark_burst(r.o, "BallBurst", Color{1, 0.2f, 0.2f});
  r.eff->colWeap.emplace_back(add_hit_detector(r.o, {0.04f, 10, 20, 15, 10}));
  life(r.o, kEffectLife);
  return done(r.o);
}

GameObject* build_banana(GameObject* parent) {
  // Falls with full gravity and is solid, so it comes to rest on the ground. It lies on the third
  // team layer instead of the weapon layer.
  Root r = shot_root(kBananaTemplate, parent, 0.2f, Color{1, 0.9f, 0.2f}, false, 1, layers::kTeamThird[0]);
  r.sp->shape = SpriteShape::Capsule;
  r.sp->size = {0.5f, 0.18f};
  auto* b = r.o->add_component<banana>();
  b->rb = r.rb;
  b->timeStun = kBananaStun;
  b->PowerAbility = clip(ClipRole::Whoosh);
  b->set_enabled(false);  // a peel nobody steps on stays
  return done(r.o);
}

GameObject* build_plasma(GameObject* parent) {
  Root r = shot_root(kPlasmaTemplate, parent, 0.2f, Color{0.5f, 1, 0.3f, 0.9f}, false, 0.4f);
  auto* p = r.o->add_component<plasma>();
  p->rb = r.rb;
  p->Joint = r.o->add_component<HingeJoint2D>();
  // The hinge exists from the start but is disabled; an active one would pin the plasma before it
  // has hit anything.
  p->Joint->set_enabled(false);
  life(r.o, kPlasmaLife);
  p->dit = r.o->get_component<DestroyInTime>();
  // The timer is added and then stopped, so the countdown does not begin at the throw but when the
  // script enables it. It is fetched after life() because that call creates it.
  p->dit->set_enabled(false);
  p->explosion = blast(r.o, "PlasmaBlast", 1.0f, 0.08f, Color{0.5f, 1, 0.3f}, r.eff);
  p->SoundEnd = clip(ClipRole::Explosion);
  return done(r.o);
}

// ---- electric, paralysis, invisibility -----------------------------------------------------

GameObject* build_elec_blade(GameObject* parent) {
  // A tall, thin trigger of 0.25 by 1.4. The helper for traps suits it because the blade needs no
  // body of its own.
  Root r = trap_root(kElecBladeTemplate, parent, {0.25f, 1.4f}, Color{0.5f, 0.9f, 1});
  auto* b = r.o->add_component<elecBlade>();
  b->DAMAGE = kElecBladeDamage;
  b->Sound = true;
  b->ColSound1 = clip(ClipRole::Hit);
  b->elec = spark_burst(r.o, "Spark", Color{0.6f, 0.95f, 1})->game_object();
  life(r.o, kEffectLife);
  return done(r.o);
}

GameObject* build_paralyse_trap(GameObject* parent) {
  Root r = trap_root(kParalyseTrapTemplate, parent, {1.2f, 0.3f}, Color{0.9f, 0.8f, 0.2f});
  auto* d = r.o->add_component<disemblr>();
  d->PowerAbility = clip(ClipRole::Hit);
  d->effetLier = true;
  // Centred 0.6 up and 1.2 high, so the binding reaches from the trap's middle to 1.2 above it.
  SpriteRenderer* bind = add_sprite(r.o, "Binding", {0, 0.6f}, {0.9f, 1.2f}, Color{0.9f, 0.8f, 0.2f, 0.4f}, kEffectSorting);
  // The binding has its own 75 steps, separate from the life of the trap, and they matter only
  // once it is shown.
  bind->game_object()->add_component<DestroyInTime>()->timeToDesactive = 75;
  bind->game_object()->set_active(false);
  d->EffetLier = bind->game_object();
  life(r.o, kEffectLife);
  return done(r.o);
}

GameObject* build_bubble(GameObject* parent) {
  Root r = shot_root(kInvisBubbleTemplate, parent, 0.6f, Color{0.8f, 0.9f, 1, 0.35f}, true, 0);
  // Kinematic and a trigger, so the bubble neither falls nor blocks fighters who enter it.
  r.rb->set_body_type(BodyType::Kinematic);
  auto* b = r.o->add_component<dividBullet>();
  b->cc = r.o->get_component<CircleCollider2D>();
  b->eff = r.eff;
  b->set_enabled(false);
  life(r.o, kEffectLife);
  return done(r.o);
}

// ---- ground effects and traps -----------------------------------------------------------

GameObject* build_seed(GameObject* parent) {
  Root r = shot_root(kMountainSeedTemplate, parent, 0.15f, Color{0.55f, 0.4f, 0.25f}, true, 1);
  // The mountain waits as a hidden child of the seed. Its script and its timer sit on it and not
  // on the seed, so the two lives are counted apart.
  GameObject* mountain = engine().create_object("Mountain", r.o);
  // The triangle is one unit high and raised by half a unit, so its base lies at the mountain's
  // origin. Scaling the mountain then makes it rise from the ground instead of growing into it.
  SpriteRenderer* peak = add_sprite(mountain, "Peak", {0, 0.5f}, {1, 1}, Color{0.5f, 0.38f, 0.25f}, kEffectSorting - 1);
  peak->shape = SpriteShape::Polygon;
  peak->points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
  auto* m = mountain->add_component<Montagne>();
  m->Maxtaille = kMountainMax;
  m->rationTaille = kMountainRatio;
  m->rationGrossi = kMountainDamping;
  m->HasSound = true;
  m->PowerAbility = clip(ClipRole::Clash);
  life(mountain, kMountainLife);
  mountain->set_active(false);
  // A separate hit belonging to the seed's Effect, so what the rising mountain strikes counts for
  // the thrower.
  GameObject* hit = blast(r.o, "MountainHit", 0.9f, 0.07f, Color{0.6f, 0.45f, 0.3f}, r.eff);
  auto* app = r.o->add_component<MontagneApp>();
  app->Montagne = mountain;
  app->MontagneCollision = hit;
  life(r.o, kEffectLife);
  return done(r.o);
}

GameObject* build_cage_marker(GameObject* parent) {
  // The falling marker and the cage are two bodies on different layers: the marker finds the
  // place, the cage does the catching.
  Root r = shot_root(kCageMarkerTemplate, parent, 0.15f, Color{0.8f, 0.8f, 0.8f}, true, 1, layers::kTeamThird[0]);
  GameObject* cage = engine().create_object("Cage", r.o);
  cage->set_layer(layers::kTeamWeapon[0]);
  auto* crb = cage->add_component<Rigidbody2D>();
  crb->set_mass(6);
  crb->set_gravity_scale(0);
  const float w = 2.2f, h = 2.4f, bar = 0.12f;
  // The walls stand at x -1.1 and 1.1 and the roof at y 1.2, with no floor, so the cage can come
  // down over a fighter. The parts have no bodies of their own; their colliders belong to the
  // cage's body and move as one.
  for (float x : {-w / 2, w / 2}) {
    GameObject* side = engine().create_object("Side", cage);
    side->transform().set_local_position(Vec3{x, 0, 0});
    side->add_component<BoxCollider2D>()->set_size({bar, h});
    side->add_component<SpriteRenderer>()->size = {bar, h};
    side->get_component<SpriteRenderer>()->color = Color{0.5f, 0.5f, 0.55f};
    side->get_component<SpriteRenderer>()->sorting_order = kEffectSorting;
  }
  GameObject* top = engine().create_object("Top", cage);
  top->transform().set_local_position(Vec3{0, h / 2, 0});
  top->add_component<BoxCollider2D>()->set_size({w, bar});
  auto* tsp = top->add_component<SpriteRenderer>();
  tsp->size = {w, bar};
  tsp->color = Color{0.5f, 0.5f, 0.55f};
  tsp->sorting_order = kEffectSorting;
  cage->set_active(false);
  // This timer belongs to the cage, which is inactive, so it is separate from anything that
  // happens to the marker.
  life(cage, kEffectLife);
  auto* p = r.o->add_component<PrisonPoint>();
  p->rb = r.rb;
  p->Cage = crb;
  p->script = p;
  // Off at first, together with the hidden cage, until the marker has done its part.
  p->set_enabled(false);
  return done(r.o);
}

GameObject* build_mine(GameObject* parent) {
  Root r = shot_root(kMineTemplate, parent, 0.2f, Color::white(), false, 1, layers::kTeamThird[0]);
  auto* t = r.o->add_component<Trap>();
  t->sp = r.sp;
  t->ColorGrenade = Color{1, 0.15f, 0.1f};
  t->PowerAbility = clip(ClipRole::Button);
  // The explosion is built in advance and kept hidden, so setting off the mine just has to show
  // it.
  t->Explose = blast(r.o, "MineBlast", 1.3f, 0.1f, Color{1, 0.5f, 0.1f}, r.eff);
  // A child of the blast, so the push is active exactly while the blast is. Its radius of 1.6 is
  // larger than the 1.3 given to the blast, so bodies a little outside are still thrown.
  GameObject* push = engine().create_object("Push", t->Explose.get());
  auto* pc = push->add_component<CircleCollider2D>();
  pc->set_radius(1.6f);
  pc->set_trigger(true);
  t->explData = push->add_component<PointEffector2D>();
  t->Chang = true;
  t->magn = kMineForce;
  // The effector is also listed with the Effect, so the push is bound to the owner along with the
  // damage.
  r.eff->PointEff.emplace_back(t->explData);
  return done(r.o);
}

// ---- small parts -----------------------------------------------------------------------

GameObject* build_puff_leaver(GameObject* parent) {
  Root r = shot_root(kPuffLeaverTemplate, parent, 0.15f, Color{0.9f, 0.6f, 0.9f}, false, 0.5f);
  auto* a = r.o->add_component<activeWhenDesactivate>();
  ParticleSystem* puff = spark_burst(r.o, "Puff", Color{0.9f, 0.6f, 0.9f});
  puff->game_object()->add_component<DestroyInTime>()->timeToDesactive = 40;
  a->ObjectActivable = puff->game_object();
  a->sound = true;
  a->SoundEnd = clip(ClipRole::Whoosh);
  // The root ends after 80 steps, and it is the ending that activeWhenDesactivate answers with the
  // puff and the sound.
  life(r.o, 80);
  return done(r.o);
}

GameObject* build_thruster(GameObject* parent) {
  Root r = shot_root(kLiftedThrusterTemplate, parent, 0.25f, Color{1, 0.5f, 0.2f}, true, 0);
  r.rb->set_body_type(BodyType::Kinematic);
  r.o->add_component<PropulseurPosition>();
  life(r.o, kEffectLife);
  return done(r.o);
}

GameObject* build_bouncing_laser(GameObject* parent) {
  Root r = shot_root(kBouncingLaserTemplate, parent, 0.1f, Color{1, 0.1f, 0.3f}, false, 0, layers::kTeamThird[0]);
  // Full bounce and no friction, together with zero gravity, let the laser leave a wall as fast as
  // it came and at the mirrored angle.
  r.o->get_component<CircleCollider2D>()->set_bounciness(1);
  r.o->get_component<CircleCollider2D>()->set_friction(0);
  r.o->add_component<rebondLaser>()->ColisionSound = clip(ClipRole::Clash);
  life(r.o, kEffectLife);
  return done(r.o);
}

struct Entry {
  const char* name;
  // A plain function pointer. Lambdas without captures convert to it, as the three movers in the
  // table do; one that captures something would not compile here.
  GameObject* (*build)(GameObject*);
};

const std::vector<Entry>& entries() {
  // Built at the first call and then kept, so references to it stay valid. To add a template,
  // write its builder and add one row; registration and the name list follow in this order.
  static const std::vector<Entry> list{
      {kHomingTemplate, build_homing},
      {kTrailIndicatorTemplate, build_trail_indicator},
      {kSteeredMissileTemplate, build_missile},
      {kBurstRingTemplate, build_ring},
      {kBobTemplate, [](GameObject* p) { return build_mover(p, kBobTemplate, 0, kBobAcc, kBobMax); }},
      {kOrbitTemplate, [](GameObject* p) { return build_mover(p, kOrbitTemplate, 1, kOrbitAcc, kOrbitTurn); }},
      {kDartTemplate, [](GameObject* p) { return build_mover(p, kDartTemplate, 2, kDartAcc, 0); }},
      {kPortalPairTemplate, build_portal_pair},
      {kElectricTrapTemplate, build_electric_trap},
      {kTeleportTemplate, build_teleport},
      {kTeleportKnifeTemplate, build_teleport_knife},
      {kInkBlobTemplate, build_ink_blob},
      {kCardTemplate, build_card},
      {kShurikenStarTemplate, build_star},
      {kBallTemplate, build_ball},
      {kBananaTemplate, build_banana},
      {kPlasmaTemplate, build_plasma},
      {kElecBladeTemplate, build_elec_blade},
      {kParalyseTrapTemplate, build_paralyse_trap},
      {kInvisBubbleTemplate, build_bubble},
      {kMountainSeedTemplate, build_seed},
      {kCageMarkerTemplate, build_cage_marker},
      {kMineTemplate, build_mine},
      {kPuffLeaverTemplate, build_puff_leaver},
      {kLiftedThrusterTemplate, build_thruster},
      {kBouncingLaserTemplate, build_bouncing_laser},
  };
  return list;
}

}  // namespace

void register_effect_templates() {
  for (const Entry& e : entries()) {
    // Copied so that the stored lambda holds the function pointer itself and does not depend on
    // the loop's reference.
    auto build = e.build;
    engine().register_template(e.name, [build](GameObject* parent) {
      // Held for the whole build and released when the lambda returns, so everything the builder
      // creates falls inside it.
      Engine::BuildScope scope(engine());
      return build(parent);
    });
  }
}

const std::vector<const char*>& effect_template_names() {
  // Filled once from the table by a lambda that is called on the spot. The list can be const, and
  // its order matches the registration.
  static const std::vector<const char*> names = [] {
    std::vector<const char*> n;
    for (const Entry& e : entries()) n.push_back(e.name);
    return n;
  }();
  return names;
}

}  // namespace hf::assets
