/*
 * Builds the held shield as one object with its body, collider, hinge, sprites, three abilities
 * and controller, and puts it in a kit record. The abilities are made first and the controller
 * last; then the two that need the controller get a reference back to it. The ability order, 0
 * grow, 1 throw, 2 charge, ties the tables in shield_data() and shield_palette() to the
 * controller's Abilities list, so a change to one must be made in the others.
 */
#include "weapons/kits/shield/shield_template.h"

#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/aim_dash.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/shield/shield_cont.h"

namespace hf {

using namespace shield_tuning;
using namespace assets;

const WeaponData& shield_data() {
  // Built on the first call and kept for the rest of the run, because the controller holds its
  // address.
  static const WeaponData data{{kDurations[0], kDurations[1], kDurations[2]},
                               {kCooldowns[0], kCooldowns[1], kCooldowns[2]},
                               {kColours[0], kColours[1], kColours[2]}};
  return data;
}

const ColorSheme& shield_palette() {
  static const ColorSheme palette{{kColours[0], kColours[1], kColours[2]}};
  return palette;
}

namespace {

const ParticleConteneur& charge_effects() {
  static const ParticleConteneur list{{kShieldTrailTemplate}};
  return list;
}

// Local frame: the origin is the hand's centre; the round shield is held just over it.
GameObject* build_shield(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Shield", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(2);
  auto* disc = root->add_component<CircleCollider2D>();
  disc->set_radius(kRadius);
  disc->set_offset({0, kHoldY});
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});
  hinge->set_use_limits(true);
  hinge->set_limits(-kHingeLimit, kHingeLimit);

  // The rim is 0.84 m wide and the face 0.714 m, so a grey ring of 0.063 m shows round the face.
  // The rising sorting numbers put face, band and boss over it in turn.
  SpriteRenderer* rim = add_sprite(root, "Rim", {0, kHoldY}, {kRadius * 2, kRadius * 2}, Color::rgb8(120, 124, 136),
                                   kKitSorting);
  rim->shape = SpriteShape::Circle;
  SpriteRenderer* face = add_sprite(root, "Face", {0, kHoldY}, {kRadius * 1.7f, kRadius * 1.7f}, kColours[0],
                                    kKitSorting + 1);
  face->shape = SpriteShape::Circle;
  SpriteRenderer* cross = add_sprite(root, "Band", {0, kHoldY}, {kRadius * 1.7f, 0.08f}, Color::rgb8(120, 124, 136),
                                     kKitSorting + 2);
  cross->shape = SpriteShape::Box;
  SpriteRenderer* boss = add_sprite(root, "Boss", {0, kHoldY}, {0.2f, 0.2f}, Color::rgb8(220, 224, 232), kKitSorting + 3);
  boss->shape = SpriteShape::Circle;
  auto* cw = add_hit_detector(root, kRim);
  auto* marker = root->add_component<teleportable>();
  // Off while the shield is held; ShieldLaunch switches it on for the flight and off at the catch.
  marker->set_enabled(false);

  auto* grow = root->add_component<ShieldGrow>();
  grow->rbshield = rb;
  grow->grow = clip(ClipRole::Shield);
  grow->speedDash = kGrowPush;
  grow->ExpandRatio = kExpandRatio;
  auto* launch = root->add_component<ShieldLaunch>();
  launch->rbshield = rb;
  launch->Launch = clip(ClipRole::Throw);
  launch->telep = marker;
  launch->speedLaunch = kLaunchImpulse;
  launch->newMass = kFlightMass;
  auto* charge = root->add_component<KitDash>();
  charge->arme = root;
  charge->rb = rb;
  charge->clip = clip(ClipRole::Whoosh);
  charge->speedDash = kChargeImpulse;
  charge->ListPrefabEffect = &charge_effects();
  // All left switched on: they start with the kit (see KitAbility::start).

  auto* cont = root->add_component<ShieldCont>();
  cont->hj = hinge;
  cont->Rb = rb;
  cont->maniement = kManiement;
  cont->weapData = &shield_data();
  cont->colSch = &shield_palette();
  // The face is the one sprite handed to the controller, so rim, band and boss keep their colours.
  cont->sp = {Ref<SpriteRenderer>(face)};
  cont->colWeap = {Ref<CollisionWeapon>(cw)};
  cont->Abilities = {Ref<ABILITY_CLASS>(grow), Ref<ABILITY_CLASS>(launch), Ref<ABILITY_CLASS>(charge)};
  // Without these links ShieldLaunch could neither release the hinge nor find the hand to pull
  // towards.
  grow->shield = cont;
  launch->shield = cont;
  return root;
}

}  // namespace

namespace kits {
namespace {
constexpr TemplateDef kEffects[] = {
    {kShieldTrailTemplate, [](GameObject* p) { return build_team_trail(p, kShieldTrailTemplate, kDurations[2]); }},
};
}  // namespace
// A const at namespace scope has internal linkage by default; this declaration lets other source
// files link to the record.
extern const KitRecord shield;
const KitRecord shield{45, "Shield", {kShieldKitTemplate, build_shield}, kEffects};
}  // namespace kits

}  // namespace hf
