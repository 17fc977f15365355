#include "weapons/kits/scythe/scythe_template.h"

#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/aim_dash.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/scythe/scythe_cont.h"

namespace hf {

using namespace scythe_tuning;
using namespace assets;

const WeaponData& scythe_data() {
  static const WeaponData data{{kDashSteps}, {kCooldown}, {kReady}};
  return data;
}

namespace {

const ParticleConteneur& scythe_effects() {
  static const ParticleConteneur list{{kScytheTrailTemplate}};
  return list;
}

// Local frame: the origin is the grip in the hand; the shaft runs up (+y) to the blade. The
// blade is an object turned a quarter turn beside the top of the shaft: the turn moves it to
// the other side, where flipping it vertically mirrors its hook; its cutting box, the same
// either way round, goes with it. Unflipped it points left.
constexpr float kTopY = kHandleLength - kButt;

GameObject* build_scythe(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Scythe", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(1);
  rb->set_gravity_scale(kGravity);
  auto* shaft = root->add_component<BoxCollider2D>();
  shaft->set_size({0.08f, kHandleLength});
  shaft->set_offset({0, kHandleLength * 0.5f - kButt});
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor({kGripX, 0});
  hinge->set_use_limits(true);
  hinge->set_limits(-kHingeLimit, kHingeLimit);

  SpriteRenderer* handle = add_sprite(root, "Handle", {0, kHandleLength * 0.5f - kButt}, {0.08f, kHandleLength},
                                      Color::rgb8(110, 76, 44), kKitSorting);
  handle->shape = SpriteShape::RoundedBox;
  handle->corner_radius = 0.03f;
  SpriteRenderer* blade = add_sprite(root, "Blade", {kBladeX, kTopY}, {1, 1}, kReady, kKitSorting + 1);
  blade->transform().set_local_rotation(90);
  blade->shape = SpriteShape::Polygon;
  blade->flip_y = true;  // the template faces right
  // In the blade's own frame +y points away from the shaft (left, unflipped) and +x up; the
  // hook curls down at the far end.
  const float half = kBladeLength * 0.5f;
  blade->points = {{0.06f, -half}, {0.09f, 0}, {0.03f, half * 0.75f}, {-0.14f, half * 1.1f},
                   {-0.05f, half * 0.45f}, {-0.07f, 0}, {-0.06f, -half}};
  auto* cut = blade->game_object()->add_component<BoxCollider2D>();
  cut->set_size({0.18f, kBladeLength});
  GameObject* tip = e.create_object("Tip", root);
  tip->transform().set_local_position(Vec3{0, kTopY, 0});

  auto* cw = add_hit_detector(root, kBlade);
  // Before the controller: a dash takes its first step on the step after the release.
  auto* dash = root->add_component<KitDash>();
  dash->arme = root;
  dash->rb = rb;
  dash->SpawnPoint = tip;
  dash->clip = clip(ClipRole::Whoosh);
  dash->speedDash = kDashImpulse;
  dash->ListPrefabEffect = &scythe_effects();
  // Left switched on: it starts with the kit (see KitAbility::start).

  auto* cont = root->add_component<ScytheCont>();
  cont->hj = hinge;
  cont->Rb = rb;
  cont->weapData = &scythe_data();
  cont->sp = {Ref<SpriteRenderer>(blade)};
  cont->spIndic = blade;
  cont->spManche = handle;
  cont->colWeap = {Ref<CollisionWeapon>(cw)};
  cont->layerParts = {blade->game_object()};
  cont->Abilities = {Ref<ABILITY_CLASS>(dash)};
  return root;
}

}  // namespace

namespace kits {
namespace {
constexpr TemplateDef kEffects[] = {
    {kScytheTrailTemplate, [](GameObject* p) { return build_team_trail(p, kScytheTrailTemplate, kDashSteps); }},
};
}  // namespace
extern const KitRecord scythe;
const KitRecord scythe{19, "Scythe", {kScytheKitTemplate, build_scythe}, kEffects};
}  // namespace kits

}  // namespace hf
