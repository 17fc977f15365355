/*
 * Builds the boomerang as one body with two polygon arms and a hinge, and registers it with its
 * explosion. build_boomerang() wires the parts: the controller gets the hinge, body and detector,
 * the launch gets the controller, body and marker, and the controller is then given the launch.
 * The data and the effect list are function statics, so the pointers handed to the parts stay
 * valid.
 */
#include "weapons/kits/boomerang/boomerang_template.h"

#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/boomerang/boomerang_cont.h"

namespace hf {

using namespace boomerang_tuning;
using namespace assets;

const WeaponData& boomerang_data() {
  static const WeaponData data{{kFlightSteps}, {kCooldown}, {kWood}};
  return data;
}

namespace {

const ParticleConteneur& boomerang_effects() {
  static const ParticleConteneur list{{kBoomerangBlastTemplate}};
  return list;
}

// Local frame: the boomerang's origin, with the elbow above it; the hand grips the end of
// the long arm (the hinge's anchor, set by the facing).
constexpr Vec2 kElbow{0.3f, 0.15f};
// Both ends lie 0.65 to the side of the elbow and 0.55 below it, so the two arms come out equally
// long, about 0.85.
constexpr Vec2 kLongEnd{0.95f, -0.4f};
constexpr Vec2 kShortEnd{-0.35f, -0.4f};
constexpr float kHalfWidth = 0.1f;

// The four corners of an arm from the elbow to `end`, `kHalfWidth` either side.
std::vector<Vec2> arm(Vec2 end) {
  const Vec2 along = (end - kElbow).normalized();
  // The unit direction turned by a right angle and scaled to 0.1. The corners are returned in
  // order round the arm, so the outline does not cross itself. An `end` on the elbow itself would
  // give no direction to turn.
  const Vec2 side{-along.y * kHalfWidth, along.x * kHalfWidth};
  return {kElbow + side, end + side, end - side, kElbow - side};
}

GameObject* build_boomerang(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = kit_root("Boomerang", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(0.2f);
  for (Vec2 end : {kLongEnd, kShortEnd}) {
    auto* c = root->add_component<PolygonCollider2D>();
    c->set_points(arm(end));
    SpriteRenderer* s = add_sprite(root, "Arm", {0, 0}, {1, 1}, kWood, kKitSorting);
    s->shape = SpriteShape::Polygon;
    s->points = arm(end);
    const Vec2 mid = (kElbow + end) * 0.5f;
    SpriteRenderer* stripe = add_sprite(root, "Stripe", mid, {0.2f, 0.2f}, kStripe, kKitSorting + 1);
    stripe->shape = SpriteShape::Circle;
  }
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor(BoomerangCont::kGripRight);
  hinge->set_use_limits(true);
  hinge->set_limits(BoomerangCont::kAngleRight, BoomerangCont::kAngleRight);

  auto* cw = add_hit_detector(root, kHeld);
  auto* marker = root->add_component<teleportable>();
  marker->set_enabled(false);

  auto* cont = root->add_component<BoomerangCont>();
  cont->hj = hinge;
  cont->Rb = rb;
  cont->retrunspeed = kReturn;
  cont->weapData = &boomerang_data();
  cont->colWeap = {Ref<CollisionWeapon>(cw)};

  auto* launch = root->add_component<BoomerangLaunch>();
  launch->boomerang = cont;
  launch->rbBoomer = rb;
  launch->telep = marker;
  launch->launchBoomerang = clip(ClipRole::Whoosh);
  launch->LaunchSpeed = kLaunchSpeed;
  launch->ListPrefabEffect = &boomerang_effects();
  // Off until a throw: BoomerangCont takes an enabled launch as a flight and then leaves the
  // hinge's side alone.
  launch->set_enabled(false);
  cont->LaunchGrappin = launch;
  return root;
}

}  // namespace

namespace kits {
namespace {
constexpr TemplateDef kEffects[] = {
    {kBoomerangBlastTemplate, [](GameObject* p) { return build_blast_template(p, kBoomerangBlastTemplate, kBlast); }},
};
}  // namespace
// A const at namespace scope is private to its file unless declared extern; this line lets other
// files link to the record.
extern const KitRecord boomerang;
const KitRecord boomerang{5, "Boomerang", {kBoomerangKitTemplate, build_boomerang}, kEffects};
}  // namespace kits

}  // namespace hf
