/*
 * Builds the launcher with its grip, a resting hook that is only shown, and a flying hook with its
 * own body, rope and ability. The two hooks look alike and sit at the same point, so that a launch
 * can swap one for the other. The parts refer to each other, so the flying hook is built first and
 * gets its links to the resting hook and the controller afterwards.
 */
#include "weapons/kits/grappling_hook/grappin_template.h"

#include "assets/sounds/clips.h"
#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/grappling_hook/grappin_cont.h"

namespace hf {

using namespace grappin_tuning;
using namespace assets;

// One ability, so one entry in each list. The static outlives every kit that points to it.
const WeaponData& grappin_data() {
  static const WeaponData data{{kDuration}, {kCooldown}, {Color::white()}};
  return data;
}

namespace {

// Local frame: the kit is set 3.25 m below the hand, so its parts are authored that much
// above its origin; the grip is there and the launcher points up (+y) from it.
constexpr float kGrip = GrappinCont::kDrop;
// At y = 3.25 + 0.55 = 3.8, while the tube ends at 3.25 + 0.2 + 0.25 = 3.7. The claw's lowest
// point is 0.16 below its centre, at 3.64, so it still overlaps the tube.
constexpr Vec2 kMuzzle{0, kGrip + 0.55f};
// The two prongs point to +y, the side launchHook turns toward the aim, so they lead in flight.
const std::vector<Vec2> kHookShape = {{-0.2f, 0.12f}, {-0.06f, 0}, {0.06f, 0}, {0.2f, 0.12f}, {0.14f, -0.08f},
                                      {0, -0.16f}, {-0.14f, -0.08f}};

SpriteRenderer* hook_sprite(GameObject* o, Vec2 at) {
  SpriteRenderer* sp = add_sprite(o, "Claw", at, {1, 1}, kSteel, kKitSorting + 2);
  sp->shape = SpriteShape::Polygon;
  sp->points = kHookShape;
  return sp;
}

// Returns the hook switched off, with its body frozen and its collider, sprite and rope disabled.
// GrappinShot::activated switches the object on and launchHook enables the rest. The caller must
// still set colGrabStatic, spGrabStatic and grappin.
GameObject* build_hook(GameObject* kit, Rigidbody2D* launcher, GameObject* base) {
  Engine& e = engine();
  GameObject* o = e.create_object("Hook", kit);
  o->set_layer(layers::kTeamThird[0]);
  o->set_tag(strings::kTagWeapon);
  o->transform().set_local_position(Vec3{kMuzzle, 0});
  auto* rb = o->add_component<Rigidbody2D>();
  rb->set_mass(0.1f);
  rb->set_constraints(Constraints::FreezeAll);
  auto* col = o->add_component<CircleCollider2D>();
  col->set_radius(0.16f);
  col->set_enabled(false);
  GameObject* rope = e.create_object("Rope", o);  // the first child
  auto* line = rope->add_component<LineRenderer>();
  line->set_position_count(2);
  line->start_width = line->end_width = 0.04f;
  line->start_color = line->end_color = Color::rgb8(214, 196, 150);
  line->sorting_order = kKitSorting - 1;
  line->set_enabled(false);
  // After the rope, which is the hook's first child.
  SpriteRenderer* sp = hook_sprite(o, {0, 0});
  sp->set_enabled(false);
  auto* effect = o->add_component<Effect>();
  effect->GameObjlayer.emplace_back(o);
  auto* cw = add_hit_detector(o, kHook);
  effect->colWeap.emplace_back(cw);
  auto* shot = o->add_component<GrappinShot>();
  shot->rbStaticGrappin = launcher;
  shot->rbShotGrappin = rb;
  shot->BaseGrappin = base;
  shot->colGrabShoot = col;
  shot->spGrabShoot = sp;
  shot->speed = kHaul;
  shot->shootForce = kShootForce;
  shot->LaunchGrab = clip(ClipRole::Throw);
  shot->ImpactGrab = clip(ClipRole::Clash);
  o->set_active(false);
  return o;
}

GameObject* build_grappin(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("GrapplingHook", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(1);
  auto* body = root->add_component<BoxCollider2D>();
  body->set_size({0.22f, 0.5f});
  body->set_offset({0, kGrip + 0.2f});
  auto* grip = root->add_component<FixedJoint2D>();
  // With the automatic anchor off, the two anchors below decide the hold: the point 3.25 above the
  // kit's origin is tied to the origin of the connected body.
  grip->set_auto_configure_connected_anchor(false);
  grip->set_anchor({0, kGrip});
  grip->set_connected_anchor({0, 0});

  SpriteRenderer* handle = add_sprite(root, "Handle", {0.05f, kGrip - 0.02f}, {0.12f, 0.26f}, Color::rgb8(64, 48, 36), kKitSorting);
  handle->shape = SpriteShape::RoundedBox;
  handle->corner_radius = 0.04f;
  SpriteRenderer* tube = add_sprite(root, "Tube", {0, kGrip + 0.2f}, {0.22f, 0.5f}, Color::rgb8(70, 96, 84), kKitSorting + 1);
  tube->shape = SpriteShape::RoundedBox;
  tube->corner_radius = 0.05f;
  GameObject* resting = e.create_object("RestingHook", root);
  resting->transform().set_local_position(Vec3{kMuzzle, 0});
  // launchHook reads the start of a shot from this collider's transform and disables the collider
  // while the hook is out.
  auto* rest_col = resting->add_component<CircleCollider2D>();
  rest_col->set_radius(0.16f);
  SpriteRenderer* rest_sp = hook_sprite(resting, {0, 0});
  // Both the drawn end of the rope and the point Distance is measured from. It is at y = 3.65,
  // 0.15 below the muzzle, so a hook at rest is well within the home distance.
  GameObject* base = e.create_object("RopeBase", root);
  base->transform().set_local_position(Vec3{0, kGrip + 0.4f, 0});

  auto* cw = add_hit_detector(root, kLauncher);
  GameObject* hook = build_hook(root, rb, base);
  auto* shot = hook->get_component<GrappinShot>();
  shot->colGrabStatic = rest_col;
  shot->spGrabStatic = rest_sp;

  auto* cont = root->add_component<GrappinCont>();
  cont->fj = grip;
  cont->limbJoints = {{Ref<Joint2D>(grip), OwnerLimb::Attached}};
  cont->layerParts = {Ref<GameObject>(resting)};
  cont->Rb = rb;
  cont->weapData = &grappin_data();
  // Both hit detectors, the launcher's and the flying hook's, go to the one controller.
  cont->colWeap = {Ref<CollisionWeapon>(cw), Ref<CollisionWeapon>(hook->get_component<CollisionWeapon>())};
  // The ability sits on the hook's object, not on the root, so that it receives the hook's
  // collisions.
  cont->Abilities = {Ref<ABILITY_CLASS>(shot)};
  // Through this link the shot reaches the hand it hauls and the cooldown it clears; without it
  // the hook would still fly, but pull nothing.
  shot->grappin = cont;
  return root;
}

}  // namespace

namespace kits {
// Gives the const record external linkage, so that other files can refer to it.
extern const KitRecord grappling_hook;
// The effect list is empty because the hook is built as part of the kit, not from a template of
// its own.
const KitRecord grappling_hook{29, "Grappling hook", {kGrappinKitTemplate, build_grappin}, {}};
}  // namespace kits

}  // namespace hf
