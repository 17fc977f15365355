/*
 * Lance, knife, paintbrush and yo-yo are assembled here as trees of bodies, joints and sprites,
 * and later attached to a fighter. Building lays out the weapon around a grip at the origin, then
 * adds the script and fills its references, so parts come before the script fields that point to
 * them. Binding looks up the script on the root, hooks it to the carrier and supplies the parts of
 * the fighter that it works with. The yo-yo differs in having no grip: its disc is free, and only
 * the cord joined in bind ties it to the hand.
 */
#include "assets/legacy/thrust_templates.h"

#include "assets/effects/effect_templates.h"
#include "assets/legacy/legacy_parts.h"
#include "assets/sounds/clips.h"
#include "assets/weapons/shot_parts.h"
#include "core/layers.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/physics/effector.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/effect.h"
#include "weapons/legacy/stick_thrust.h"

namespace hf::assets::legacy {

namespace {
constexpr Color kWood{0.55f, 0.36f, 0.18f};
constexpr Color kSteel{0.82f, 0.84f, 0.9f};
constexpr Color kDark{0.2f, 0.2f, 0.24f};

// A grip at the origin whose hinge holds the hand end fixed, so that an anchor slid along the
// weapon moves the weapon, not the hand.
HingeJoint2D* fixed_grip(GameObject* root) {
  // The root must already have its hinge; none is created here.
  auto* hinge = root->get_component<HingeJoint2D>();
  // Automatic configuration is turned off first, since it would otherwise work out the connected
  // anchor anew and undo the zero set next.
  hinge->set_auto_configure_connected_anchor(false);
  hinge->set_connected_anchor({0, 0});
  return hinge;
}

// A push away from `o` that spares the carrier's side once the mount has bound it.
void side_knock_back(GameObject* o, PointEffector2D** effector, CircleCollider2D** reach) {
  // The push gets a child object of its own, so its effector, circle and Effect stay off the
  // weapon's root. Both results go back through the pointers, which must not be null.
  GameObject* push = engine().create_object("KnockBack", o);
  *effector = knock_back(push, reach);
  // Authored as team 0's: the bodies of the other three teams.
  (*effector)->set_collider_mask(layers::mask(layers::kTeamBody[1]) | layers::mask(layers::kTeamBody[2]) |
                                 layers::mask(layers::kTeamBody[3]));
  push->add_component<Effect>()->PointEff.emplace_back(*effector);
}
}  // namespace

namespace lance {

GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  // Butt 0.2 m behind the grip, point along -y.
  GameObject* root = held_root(kTemplate, parent, kMass, {0.1f, kLength}, {0, 0.2f - kLength / 2});
  // With a length of 1.7 the shaft's centre lies at y = -0.65, so it runs from +0.2 at the butt to
  // -1.5 at the far end.
  fixed_grip(root);
  add_sprite(root, "Shaft", {0, 0.2f - kLength / 2}, {0.07f, kLength}, kWood, kKitSorting);
  SpriteRenderer* point = add_sprite(root, "Point", {0, 0.2f - kLength}, {0.22f, 0.35f}, kSteel, kKitSorting + 1);
  point->shape = SpriteShape::Polygon;
  // Corners are relative to the sprite's centre, which sits on the shaft's end at -1.5. The tip is
  // therefore drawn at about -1.67, a little past the collider.
  point->points = {{-0.11f, 0.17f}, {0.11f, 0.17f}, {0, -0.17f}};
  add_sprite(root, "Guard", {0, -0.15f}, {0.24f, 0.06f}, kDark, kKitSorting + 1);
  SpriteRenderer* ready = indicator(root, {0, 0.15f}, 0.12f);
  add_hit_detector(root, kPointHit);

  auto* s = root->add_component<Lance>();
  // The lance takes its strength through its own speed field, as the paintbrush and yo-yo do,
  // while the knife uses sk.maniment.
  s->speed = kSpeed;
  s->sk.rb = root->get_component<Rigidbody2D>();
  // The same hinge that fixed_grip prepared. With the hand end held at zero, a change of its
  // anchor shifts the lance along its length.
  s->JointManche = root->get_component<HingeJoint2D>();
  s->ImageIsReady = ready;
  s->PowerAbility = clip(ClipRole::Whoosh);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (Lance* s = root.get_component<Lance>()) {
    s->sk.drive_by(carrier, bot);
    s->corps1 = carrier.corpsR.get();
    s->corps2 = carrier.RelativeCorpsPoint.get();
    // With an empty arm slot bras keeps its earlier value instead of being set to null, unlike the
    // two bodies above.
    if (Rigidbody2D* arm = carrier.BrasR[0].get()) s->bras = arm->game_object();
  }
}

}  // namespace lance

namespace knife {

GameObject* build(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  // The collider spans x from 0.05 to 0.55. The drawn blade runs from 0.10 to 0.54, so moving one
  // means moving the other.
  GameObject* root = held_root(kTemplate, parent, kMass, {0.5f, 0.09f}, {0.3f, 0});
  add_sprite(root, "Handle", {0.02f, 0}, {0.16f, 0.07f}, kDark, kKitSorting);
  SpriteRenderer* blade = add_sprite(root, "Blade", {0.32f, 0}, {0.44f, 0.1f}, kSteel, kKitSorting);
  blade->shape = SpriteShape::Polygon;
  // The upper edge stays level up to 0.1 and then drops to the tip at 0.22, while the lower edge
  // slants all the way. The shape is not symmetric about x.
  blade->points = {{-0.22f, 0.05f}, {0.1f, 0.05f}, {0.22f, 0}, {-0.22f, -0.05f}};
  SpriteRenderer* ready = indicator(root, {0.02f, 0}, 0.08f);
  add_hit_detector(root, kBladeHit);
  GameObject* trace = e.create_object("Trace", root);
  steady_trail(trace, Color{0.9f, 0.9f, 1}, 60, 0.5f, 0.12f);

  auto* s = root->add_component<Knife>();
  s->sk.maniment = kManiment;
  s->ImageIsReady = ready;
  s->Trace = trace;
  // Filled by side_knock_back through their addresses, so the script fields can be set only after
  // that call.
  PointEffector2D* effector = nullptr;
  CircleCollider2D* reach = nullptr;
  side_knock_back(root, &effector, &reach);
  s->KnockBack = effector;
  s->KnockBackTaille = reach;
  s->PowerAbility = clip(ClipRole::Whoosh);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (Knife* s = root.get_component<Knife>()) {
    s->sk.drive_by(carrier, bot);
    s->corps = carrier.corpsR.get();
    s->PlayerParent = carrier.game_object();
  }
}

}  // namespace knife

namespace paintbrush {

GameObject* build(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  // The collider is centred at 0.55 and 1.3 long, from -0.1 to 1.2. The trail below is placed at
  // 1.2, right at its far end.
  GameObject* root = held_root(kTemplate, parent, kMass, {1.3f, 0.1f}, {0.55f, 0});
  add_sprite(root, "Handle", {0.5f, 0}, {1.1f, 0.06f}, kWood, kKitSorting);
  SpriteRenderer* tuft = add_sprite(root, "Tuft", {1.1f, 0}, {0.28f, 0.16f}, Color{0.15f, 0.1f, 0.35f}, kKitSorting + 1);
  tuft->shape = SpriteShape::Circle;
  SpriteRenderer* ready = indicator(root, {0.05f, 0}, 0.1f);
  add_hit_detector(root, kBrushHit);
  // The tie of a struck body to the brush; the blob switches it on.
  auto* tie = root->add_component<DistanceJoint2D>();
  // Off from the start, so the brush is tied to nothing until a body has been struck.
  tie->set_enabled(false);
  GameObject* trail = e.create_object("Trail", root);
  trail->transform().set_local_position(Vec3{1.2f, 0, 0});

  auto* s = root->add_component<Pinceau>();
  s->speed = kSpeed;
  s->sk.rb = root->get_component<Rigidbody2D>();
  s->ImageIsReady = ready;
  s->TrailBaguette = steady_trail(trail, Color{1, 1, 0, 1}, 40, 0.6f, 0.1f);
  s->Encre = instance(kInkBlobTemplate, root);
  // Heavy enough that the throw's 140 newton-seconds leave it at 50 m/s.
  if (GameObject* blob = s->Encre.get())
    if (auto* body = blob->get_component<Rigidbody2D>()) body->set_mass(kBlobMass);
  // Set after Encre, whose reference is copied here. If the blob could not be made, the list still
  // gets one empty entry.
  s->sk.ob = {s->Encre};
  s->PowerAbility = clip(ClipRole::Throw);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  // The brush needs no body part of the carrier, so the common hookup is all there is.
  if (Pinceau* s = root.get_component<Pinceau>()) s->sk.drive_by(carrier, bot);
}

}  // namespace paintbrush

namespace yoyo {

GameObject* build(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  // The yo-yo is the weapon: a disc on a cord that the hand holds at its length.
  GameObject* root = free_disc(kTemplate, parent, kMass, kRadius, kDrag);
  auto* rb = root->get_component<Rigidbody2D>();
  SpriteRenderer* disc = add_sprite(root, "Disc", {0, 0}, {kRadius * 2, kRadius * 2}, Color{0.85f, 0.2f, 0.3f}, kKitSorting);
  disc->shape = SpriteShape::Circle;
  SpriteRenderer* ready = indicator(root, {0, 0}, kRadius);
  add_hit_detector(root, kYoyoHit);
  auto* cord = root->add_component<DistanceJoint2D>();
  // The joint acts as a rope: slack while the disc is nearer than 4.5 m, and pulling only when it
  // would go beyond that.
  cord->set_max_distance_only(true);
  // Must be off for the set length to hold, or the joint would measure its own from where the
  // bodies happen to be.
  cord->set_auto_configure_distance(false);
  cord->set_distance(kCord);
  GameObject* trail = e.create_object("Trail", root);
  steady_trail(trail, Color::white(), 40, 0.8f, 0.12f);
  GameObject* line_object = e.create_object("Cord", root);
  auto* line = line_object->add_component<LineRenderer>();
  // The two ends of the cord exist from the beginning, both at zero, so the line has no length
  // until they are moved.
  line->positions.assign(2, Vec3{});
  line->start_width = line->end_width = 0.03f;
  line->start_color = line->end_color = Color{0.9f, 0.9f, 0.9f};
  line->sorting_order = kKitSorting - 1;

  auto* s = root->add_component<Yoyo>();
  s->speed = kSpeed;
  s->speedUlt = kSpeedUlt;
  s->sk.rb = rb;
  // Despite its name this field receives the trail's object, not the disc, which is the root
  // itself.
  s->YOYO = trail;
  s->filDuYoyo = line;
  s->ImageIsReady = ready;
  s->ExplosionYoyoCollider = build_blast_template(root, "YoyoBlast", kBlast);
  s->sk.ob = {s->ExplosionYoyoCollider};
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (Yoyo* s = root.get_component<Yoyo>()) {
    s->sk.drive_by(carrier, bot);
    s->Corps = carrier.corpsR.get();
    Rigidbody2D* hand = carrier.mainsR[0].get();
    if (hand) s->Bras = hand->game_object();
    // Only here does the cord get its other end, as build knows no hand. The hand is checked for
    // Bras, but the joint is given it either way.
    if (auto* cord = root.get_component<DistanceJoint2D>()) cord->set_connected_body(hand);
  }
}

}  // namespace yoyo

}  // namespace hf::assets::legacy
