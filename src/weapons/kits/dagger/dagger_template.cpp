/*
 * Builds the dagger kit object, its trail template and the record that lists both. build_dagger
 * makes the body, hinge, sprites and hit detector first, then the dash, then the controller, and
 * finally ties the last two to each other. The tuning data and the effect list are function
 * statics, so the pointers kept by the components stay valid.
 */
#include "weapons/kits/dagger/dagger_template.h"

#include "arena/destroy_in_time.h"
#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/kit_record.h"
#include "weapons/framework/team_colour.h"
#include "weapons/kits/dagger/dagger_cont.h"

namespace hf {

using namespace dagger_tuning;
using namespace assets;

// One duration and one cooldown serve both dashes, while DaggerCont::numberOfUlt picks the colour:
// entry 0 before the first dash of a pair, entry 1 before the second.
const WeaponData& dagger_data() {
  static const WeaponData data{{kDashSteps}, {kCooldown}, {kFirstDash, kSecondDash}};
  return data;
}

namespace {

const ParticleConteneur& dagger_effects() {
  static const ParticleConteneur list{{kDaggerTrailTemplate}};
  return list;
}

// Local frame: the origin is the hand's centre, where the hinge holds the grip; the blade
// points up (+y) from the guard.
constexpr float kGuardY = 0.12f;

GameObject* build_dagger(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = kit_root("Dagger", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(1);
  // With the guard at 0.12 and a blade of 0.7, the shoulders lie at 0.12 + 0.49 = 0.61 and the tip
  // at 0.82. Collider and sprite share these points, so the shape that strikes is the shape drawn.
  const std::vector<Vec2> blade_shape = {{-0.09f, kGuardY}, {0.09f, kGuardY}, {0.065f, kGuardY + kBladeLength * 0.7f},
                                         {0, kGuardY + kBladeLength}, {-0.065f, kGuardY + kBladeLength * 0.7f}};
  auto* blade = root->add_component<PolygonCollider2D>();
  blade->set_points(blade_shape);
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});
  hinge->set_use_limits(true);
  hinge->set_limits(-kHingeLimit, kHingeLimit);

  SpriteRenderer* grip = add_sprite(root, "Grip", {0, -0.02f}, {0.08f, 0.24f}, Color::rgb8(70, 44, 30), kKitSorting);
  grip->shape = SpriteShape::RoundedBox;
  grip->corner_radius = 0.03f;
  SpriteRenderer* guard = add_sprite(root, "Guard", {0, kGuardY}, {0.32f, 0.07f}, Color::rgb8(200, 170, 60), kKitSorting + 2);
  guard->shape = SpriteShape::RoundedBox;
  guard->corner_radius = 0.02f;
  // Sorted between the grip and the guard, so that the guard covers the foot of the blade.
  SpriteRenderer* blade_sp = add_sprite(root, "Blade", {0, 0}, {1, 1}, kFirstDash, kKitSorting + 1);
  blade_sp->shape = SpriteShape::Polygon;
  blade_sp->points = blade_shape;

  auto* cw = add_hit_detector(root, kBlade);

  // Before the controller: a dash runs its first step on the step after the release.
  auto* dash = root->add_component<DaggerDash>();
  dash->ListPrefabEffect = &dagger_effects();
  dash->dash = clip(ClipRole::Whoosh);
  dash->sp = blade_sp;
  dash->maniment = kDashManiment;
  // Left switched on: it starts with the kit (see KitAbility::start).

  auto* cont = root->add_component<DaggerCont>();
  cont->hj = hinge;
  cont->Rb = rb;
  cont->maniement = kManiment;
  cont->weapData = &dagger_data();
  cont->sp = {Ref<SpriteRenderer>(blade_sp)};
  cont->facing = {Ref<SpriteRenderer>(blade_sp)};
  cont->Abilities = {Ref<ABILITY_CLASS>(dash)};
  cont->colWeap = {Ref<CollisionWeapon>(cw)};
  // Set this late because the dash is added before the controller exists. Without the link,
  // DaggerDash::fixed_update counts down but throws nothing.
  dash->dagger = cont;
  return root;
}

}  // namespace

namespace kits {
namespace {
constexpr TemplateDef kEffects[] = {{kDaggerTrailTemplate, [](GameObject* p) { return build_team_trail(p, kDaggerTrailTemplate, kTrailSteps); }}};
}  // namespace
// A const at namespace scope has internal linkage by default; this declaration lets other source
// files refer to the record.
extern const KitRecord dagger;
const KitRecord dagger{1, "Dagger", {kDaggerKitTemplate, build_dagger}, kEffects};
}  // namespace kits

}  // namespace hf
