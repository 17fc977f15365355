/*
 * Builds the lance as one long body tied to two hands, with its gems, spark, controller and two
 * abilities, and publishes it with the trail and orb templates as a KitRecord. Index 0 means the
 * charge and index 1 the orb in the data, the gems and the ability list, and LanceCont relies on
 * that order. Positions are derived from kPoint and kButt, so a change of length moves the
 * collider, the head, the spark and the orb together.
 */
#include "weapons/kits/lance/lance_template.h"

#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/aim_dash.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/lance/lance_cont.h"

namespace hf {

using namespace lance_tuning;
using namespace assets;

const WeaponData& lance_data() {
  static const WeaponData data{{kChargeSteps, kOrbSteps}, {kChargeCooldown, kOrbCooldown}, {Color::white(), Color::white()}};
  return data;
}

namespace {

const ParticleConteneur& charge_effects() {
  static const ParticleConteneur list{{kLanceTrailTemplate}};
  return list;
}
const ParticleConteneur& orb_effects() {
  static const ParticleConteneur list{{kLanceOrbTemplate}};
  return list;
}

// Prepares a tie to a hand that isn't known yet: only the anchor and the length are set here, and
// limbJoints later names the limb. Automatic length is turned off so that the joint holds kTie
// instead of a length measured from where the bodies happen to stand.
DistanceJoint2D* tie(GameObject* root, Vec2 at) {
  auto* j = root->add_component<DistanceJoint2D>();
  j->set_anchor(at);
  j->set_auto_configure_distance(false);
  j->set_distance(kTie);
  return j;
}

// Local frame: the origin is the first hand; the point is along +x, the butt and the second
// hand behind it.
GameObject* build_lance(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Lance", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(3);
  // Light on gravity, so that the couple of the hands, not its weight, sets where it points.
  rb->set_gravity_scale(kGravity);
  auto* shaft = root->add_component<BoxCollider2D>();
  // The box is 2.45 + 0.45 = 2.9 m long and centred on x = 1.0, so it covers the lance from the
  // butt at -0.45 to the point at 2.45.
  shaft->set_size({kPoint + kButt, 0.1f});
  shaft->set_offset({(kPoint - kButt) * 0.5f, 0});
  DistanceJoint2D* first = tie(root, {0, 0});
  // The gap between the two ties is the lever arm for the opposite pushes of LanceCont; with both
  // ties at one place they could not turn the lance.
  DistanceJoint2D* second = tie(root, {-kHandGap, 0});

  // The wood ends 0.4 m short of the point, at x = 2.05, while the head begins at 1.95, so they
  // overlap by 0.1 m and leave no gap.
  SpriteRenderer* wood = add_sprite(root, "Shaft", {(kPoint - kButt) * 0.5f - 0.2f, 0}, {kPoint + kButt - 0.4f, 0.08f},
                                    Color::rgb8(150, 104, 60), kKitSorting);
  wood->shape = SpriteShape::RoundedBox;
  wood->corner_radius = 0.03f;
  SpriteRenderer* point = add_sprite(root, "Point", {0, 0}, {1, 1}, Color::rgb8(200, 206, 216), kKitSorting + 1);
  point->shape = SpriteShape::Polygon;
  // The sprite sits at the origin with unit size, so these corners are plain metres in the root's
  // frame.
  point->points = {{kPoint - 0.5f, -0.07f}, {kPoint, 0}, {kPoint - 0.5f, 0.07f}};
  SpriteRenderer* guard = add_sprite(root, "Vamplate", {0, 0}, {1, 1}, Color::rgb8(120, 40, 44), kKitSorting + 1);
  guard->shape = SpriteShape::Polygon;
  guard->points = {{0.12f, -0.2f}, {0.45f, -0.05f}, {0.45f, 0.05f}, {0.12f, 0.2f}};
  SpriteRenderer* charge_gem = add_sprite(root, "ChargeGem", {0.22f, 0.07f}, {0.08f, 0.08f}, LanceCont::kIdle, kKitSorting + 2);
  charge_gem->shape = SpriteShape::Circle;
  SpriteRenderer* orb_gem = add_sprite(root, "OrbGem", {0.22f, -0.07f}, {0.08f, 0.08f}, LanceCont::kIdle, kKitSorting + 2);
  orb_gem->shape = SpriteShape::Circle;
  // The spark hangs under an object of its own that is switched as a whole; it stays hidden until
  // show_ready finds the orb loaded.
  GameObject* electric = e.create_object("ElectricIndic", root);
  SpriteRenderer* spark = add_sprite(electric, "Spark", {kPoint - 0.1f, 0}, {0.3f, 0.3f}, Color{0.35f, 0.9f, 1, 0.6f},
                                     kEffectSorting);
  spark->shape = SpriteShape::Circle;
  electric->set_active(false);
  // The orb's frame: the orb appears 6.08 m back from it, at the point.
  GameObject* mount = e.create_object("OrbMount", root);
  // This puts the mount at x = 2.45 + 6.08 = 8.53, from which kOrbAt leads back to 2.45.
  mount->transform().set_local_position(Vec3{kPoint - LanceRotOrb::kOrbAt.x, 0, 0});

  auto* cw = add_hit_detector(root, kPointHit);
  auto* cont = root->add_component<LanceCont>();
  cont->limbJoints = {{Ref<Joint2D>(first), OwnerLimb::Hand1}, {Ref<Joint2D>(second), OwnerLimb::Hand2}};
  cont->Rb = rb;
  cont->maniment = kManiment;
  cont->weapData = &lance_data();
  // show_ready indexes this list by ability number, so the charge's gem has to come first.
  cont->sp = {Ref<SpriteRenderer>(charge_gem), Ref<SpriteRenderer>(orb_gem)};
  cont->ElectricIndic = electric;
  cont->colWeap = {Ref<CollisionWeapon>(cw)};

  auto* charge = root->add_component<KitDash>();
  charge->arme = root;
  charge->rb = rb;
  charge->clip = clip(ClipRole::Whoosh);
  charge->speedDash = kChargeImpulse;
  charge->ListPrefabEffect = &charge_effects();
  auto* spin = root->add_component<LanceRotOrb>();
  // The mount stands in for the lance here because kOrbAt is measured from it; the root would put
  // the orb far behind the hands.
  spin->arme = mount;
  spin->rb = rb;
  spin->electricOrb = clip(ClipRole::Shield);
  spin->ListPrefabEffect = &orb_effects();
  // LanceCont asks for ability 1 to learn whether the spin is running, so the orb has to stay
  // second.
  cont->Abilities = {Ref<ABILITY_CLASS>(charge), Ref<ABILITY_CLASS>(spin)};
  return root;
}

}  // namespace

namespace kits {
namespace {
// The trail takes kChargeSteps directly and follows a change to the charge's duration; kOrb holds
// its own numbers, apart from kOrbSteps.
constexpr TemplateDef kEffects[] = {
    {kLanceTrailTemplate,
     [](GameObject* p) { return build_flash(p, kLanceTrailTemplate, FlashTuning{0.5f, kChargeSteps, Color{1, 0.9f, 0.6f}, 14}); }},
    {kLanceOrbTemplate, [](GameObject* p) { return build_blast_template(p, kLanceOrbTemplate, kOrb); }},
};
}  // namespace
// Without this extern declaration the const record below would be visible in this source file
// alone.
extern const KitRecord lance;
const KitRecord lance{44, "Lance", {kLanceKitTemplate, build_lance}, kEffects};
}  // namespace kits

}  // namespace hf
