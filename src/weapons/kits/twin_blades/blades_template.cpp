/*
 * Assembles the twin blades kit as one object tree and names it in a kit record. The root is the
 * first blade and carries the controller and the throw; the second blade hangs under it with the
 * same parts. The charge indicator and the electric link are also built under the root. All of it
 * is handed to the controller, which later detaches the second blade, the indicator and the link's
 * parts.
 */
#include "weapons/kits/twin_blades/blades_template.h"

#include "assets/sounds/clips.h"
#include "assets/weapons/shot_parts.h"
#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/effects/colision_aera.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/twin_blades/blades_cont.h"

namespace hf {

using namespace blades_tuning;
using namespace assets;

// A static object, because the controller keeps its address in weapData after the build ends.
const WeaponData& blades_data() {
  static const WeaponData data{{kThrowSteps}, {kCooldown}, {kSteel}};
  return data;
}

namespace {

// A blade's local frame: the origin is the grip in the hand; the blade points up (+y).
const std::vector<Vec2>& blade_shape() {
  // The collider and the sprite share this outline, so the drawn blade matches the one that
  // collides. With kLength 0.85 the shoulders are at 0.70 and the point at 0.85.
  static const std::vector<Vec2> shape = {{-0.07f, 0.12f}, {0.07f, 0.12f}, {0.05f, kLength - 0.15f}, {0, kLength},
                                          {-0.05f, kLength - 0.15f}};
  return shape;
}

// Carries one blade's parts from add_blade to the controller's paired lists; it owns none of them.
struct Blade {
  Rigidbody2D* rb;
  HingeJoint2D* hinge;
  SpriteRenderer* sp;
  CollisionWeapon* cw;
  teleportable* marker;
};

// The object must already have a Rigidbody2D, as one from kit_root does; the pointer is used
// without a test.
Blade add_blade(GameObject* o) {
  Blade b{};
  b.rb = o->get_component<Rigidbody2D>();
  b.rb->set_angular_drag(1);
  auto* c = o->add_component<PolygonCollider2D>();
  c->set_points(blade_shape());
  b.hinge = o->add_component<HingeJoint2D>();
  b.hinge->set_anchor({0, 0});
  b.hinge->set_use_limits(true);
  b.hinge->set_limits(-kHingeLimit, kHingeLimit);
  b.sp = add_sprite(o, "Blade", {0, 0}, {1, 1}, kSteel, kKitSorting);
  b.sp->shape = SpriteShape::Polygon;
  b.sp->points = blade_shape();
  SpriteRenderer* guard = add_sprite(o, "Guard", {0, 0.1f}, {0.3f, 0.07f}, kHilt, kKitSorting + 1);
  guard->shape = SpriteShape::RoundedBox;
  guard->corner_radius = 0.03f;
  SpriteRenderer* hilt = add_sprite(o, "Hilt", {0, 0}, {0.07f, 0.2f}, kHilt, kKitSorting + 1);
  hilt->shape = SpriteShape::RoundedBox;
  b.cw = add_hit_detector(o, kBlade);
  b.marker = o->add_component<teleportable>();
  b.marker->set_enabled(false);
  return b;
}

GameObject* build_blades(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("TwinBlades", parent, kMass);
  GameObject* second = kit_root("TwinBlade2", root, kMass);
  const Blade b1 = add_blade(root), b2 = add_blade(second);

  GameObject* indic = e.create_object("ChargeIndicator", root);
  auto* follow = indic->add_component<suiveur>();
  follow->delay = kIndicatorAbove;
  follow->speed = 10;
  SpriteRenderer* glow = add_sprite(indic, "Charge", {0, 0}, {1, 1}, Color{0, 0, 0, 1}, kEffectSorting);
  glow->shape = SpriteShape::Circle;

  const assets::ElectricLink link = assets::build_electric_link(root, kElecDamage, kSpark, 0.1f, false);
  LineRenderer* line = link.line;
  GameObject* area_o = link.area;
  Effect* eff = area_o->get_component<Effect>();

  auto* cont = root->add_component<BladesCont>();
  // In the paired lists index 0 is the root blade and index 1 the second. The controller uses one
  // index for joint, body, marker and hand, so a swapped entry would pull a blade to the wrong
  // hand.
  cont->hjs = {Ref<HingeJoint2D>(b1.hinge), Ref<HingeJoint2D>(b2.hinge)};
  cont->limbJoints = {{b1.hinge, OwnerLimb::Hand1}, {b2.hinge, OwnerLimb::Hand2}};
  cont->layerParts = {second};
  cont->sp = {Ref<SpriteRenderer>(b1.sp), Ref<SpriteRenderer>(b2.sp)};
  cont->spIndic = glow;
  cont->colWeap = {Ref<CollisionWeapon>(b1.cw), Ref<CollisionWeapon>(b2.cw)};
  cont->rbBlades = {Ref<Rigidbody2D>(b1.rb), Ref<Rigidbody2D>(b2.rb)};
  cont->telep = {Ref<teleportable>(b1.marker), Ref<teleportable>(b2.marker)};
  cont->Indic = follow;
  cont->Line = line;
  cont->elec = area_o;
  cont->retrunspeed = kReturn;
  cont->eff = eff;
  cont->elecLine = clip(ClipRole::Shield);
  cont->weapData = &blades_data();

  auto* throw_ab = root->add_component<BladesAbility>();
  throw_ab->blades = cont;
  throw_ab->lance = clip(ClipRole::Throw);
  throw_ab->LaunchSpeed = kLaunchSpeed;
  throw_ab->set_enabled(false);
  cont->DashAttack = throw_ab;
  return root;
}

}  // namespace

namespace kits {
// A const at namespace scope is local to its source file by default; this declaration lets other
// files link to the record.
extern const KitRecord twin_blades;
const KitRecord twin_blades{9, "Twin blades", {kTwinBladesKitTemplate, build_blades}, {}};
}  // namespace kits

}  // namespace hf
