/*
 * Builds the two weapons that trail a rope, a whip whose tip is a loose body and a hook thrown
 * from a held handle, and binds them to a carrier. Both builds draw their rope with the same line
 * helper and store the parts in the weapon's component, fouet or grappin. bind runs after build,
 * finds that component on the root and gives it the carrier and the object of the carrier's first
 * hand. Without the component, bind changes nothing.
 */
#include "assets/legacy/rope_templates.h"

#include "assets/legacy/legacy_parts.h"
#include "assets/sounds/clips.h"
#include "core/layers.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/physics/effector.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/effect.h"
#include "weapons/legacy/fouet.h"
#include "weapons/legacy/grappin.h"

namespace hf::assets::legacy {

namespace {
constexpr Color kLeather{0.35f, 0.22f, 0.12f};
constexpr Color kRope{0.82f, 0.74f, 0.55f};
constexpr Color kSteel{0.85f, 0.87f, 0.9f};
constexpr Color kDarkSteel{0.6f, 0.62f, 0.68f};

LineRenderer* rope(GameObject* parent, int points, float width) {
  GameObject* o = engine().create_object("Rope", parent);
  auto* line = o->add_component<LineRenderer>();
  // The points all start at zero, so the rope has no length until the weapon writes positions into
  // it.
  line->positions.assign(static_cast<size_t>(points), Vec3{});
  line->start_width = line->end_width = width;
  line->start_color = line->end_color = kRope;
  // One below the kit's own sorting, so the rope is drawn behind the weapon's parts.
  line->sorting_order = kKitSorting - 1;
  return line;
}
}  // namespace

namespace whip {

GameObject* build(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  // The tip is the weapon: it hangs on the rope, no joint holds it.
  GameObject* root = free_disc(kTemplate, parent, kMass, kRadius, kDrag);
  auto* rb = root->get_component<Rigidbody2D>();
  // The tip starts frozen on both axes and in rotation, so neither gravity nor a contact can carry
  // it off. yoyoPower below starts at kStartFrozen, the count for that wait.
  rb->set_constraints(Constraints::FreezeAll);
  // Sprites take a full width, hence twice the radius: 0.4 m across for a 0.2 m tip.
  SpriteRenderer* tip = add_sprite(root, "Tip", {0, 0}, {kRadius * 2, kRadius * 2}, kLeather, kKitSorting);
  tip->shape = SpriteShape::Circle;
  SpriteRenderer* ready = indicator(root, {0, 0}, kRadius);
  add_hit_detector(root, kTipHit);

  GameObject* trail = e.create_object("Trail", root);
  steady_trail(trail, Color::white(), 40, 1, 0.1f);
  GameObject* push = e.create_object("KnockBack", root);
  CircleCollider2D* reach = nullptr;
  // The call hands back two things, the effector as its result and its collider through reach; the
  // weapon needs both, for KnockBack and KnockBackTaille.
  PointEffector2D* effector = knock_back(push, &reach);
  // Masked against the carrier's side by the mount, like every spawned effect.
  push->add_component<Effect>()->PointEff.emplace_back(effector);
  GameObject* target = e.create_object("Target", root);

  auto* s = root->add_component<fouet>();
  s->speed = kSpeed;
  s->Cooldown = kReady;
  s->yoyoPower = kStartFrozen;
  s->sk.rb = rb;
  s->PositionCible = target;
  s->sk.ob = {target};
  s->filDuYoyo = rope(root, 4, 0.05f);
  s->YOYO = trail;
  s->KnockBack = effector;
  s->KnockBackTaille = reach;
  s->ImageIsReady = ready;
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (fouet* s = root.get_component<fouet>()) {
    s->sk.drive_by(carrier, bot);
    // When the carrier has no such hand body, Bras keeps the value it had.
    if (Rigidbody2D* hand = carrier.mainsR[0].get()) s->Bras = hand->game_object();
  }
}

}  // namespace whip

namespace hook {

namespace {
// A hook of three prongs at `at`: its collider and sprite; `body` gives it a body of its own.
GameObject* hook_part(GameObject* root, const char* name, Color c) {
  GameObject* o = engine().create_object(name, root);
  // Layer and tag are copied once, at this moment, so the root must have its final layer before a
  // hook part is made.
  o->set_layer(root->layer());
  o->set_tag(root->tag());
  o->transform().set_local_position(Vec3{0.42f, 0, 0});
  // The circle covers 0.22 to 0.62 m from the grip and so overlaps the handle, which ends at 0.37.
  o->add_component<CircleCollider2D>()->set_radius(0.2f);
  auto* sp = o->add_component<SpriteRenderer>();
  sp->shape = SpriteShape::Polygon;
  sp->size = {2, 2};
  sp->points = {{-0.06f, -0.05f}, {0.06f, -0.14f}, {0.02f, -0.03f}, {0.16f, 0}, {0.02f, 0.03f},
                {0.06f, 0.14f},   {-0.06f, 0.05f}};
  sp->color = c;
  sp->sorting_order = kKitSorting + 1;
  return o;
}
}  // namespace

GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = held_root(kTemplate, parent, kMass, {0.5f, 0.1f}, {0.12f, 0});
  // Home, the hook lies on its side's thrown-part layer.
  root->set_layer(layers::kTeamThird[0]);
  add_sprite(root, "Handle", {0.12f, 0}, {0.5f, 0.1f}, kLeather, kKitSorting);
  add_hit_detector(root, kHookHit);
  // The two parts share place, shape and collider and differ in colour. Both are left active here,
  // and grappin receives a reference to each.
  GameObject* resting = hook_part(root, "GrabStatic", kSteel);
  GameObject* flying = hook_part(root, "GrabShoot", kDarkSteel);

  auto* s = root->add_component<grappin>();
  s->speed = kSpeed;
  s->shoot = kShoot;
  s->Cooldown = kCooldown;
  s->GrabStatic = resting;
  s->GrabShoot = flying;
  s->filDuGrappin = rope(root, 2, 0.05f);
  // No hinge is added in this function, so this one has to come with the held root.
  s->BrasJoint = root->get_component<HingeJoint2D>();
  s->PowerAbility = clip(ClipRole::Throw);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (grappin* s = root.get_component<grappin>()) {
    s->sk.drive_by(carrier, bot);
    if (Rigidbody2D* hand = carrier.mainsR[0].get()) s->bras = hand->game_object();
  }
}

}  // namespace hook

}  // namespace hf::assets::legacy
