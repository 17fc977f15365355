/*
 * Assembles the katana with its flame and registers it with the trail of its dash. The two effects
 * take different routes: the flame is built as a child of the root and handed to the controller,
 * while the trail is only named in the dash's effect list and built through kEffects. The
 * controller and the dash share the root's body.
 */
#include "weapons/kits/katana/katana_template.h"

#include "assets/sounds/clips.h"
#include "assets/weapons/shot_parts.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/aim_dash.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/katana/katana_cont.h"

namespace hf {

using namespace katana_tuning;
using namespace assets;

const WeaponData& katana_data() {
  static const WeaponData data{{kDashSteps}, {kCooldown}, {kReady}};
  return data;
}

namespace {

const ParticleConteneur& katana_effects() {
  // Must name the template registered in kEffects; the dash keeps the address, so the list is
  // static.
  static const ParticleConteneur list{{kKatanaTrailTemplate}};
  return list;
}

// Local frame: the origin is the first hand on the grip, the second hand kGripGap below it;
// the blade rises (+y) from the guard to the point.
GameObject* build_katana(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Katana", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(2);
  auto* blade = root->add_component<BoxCollider2D>();
  blade->set_size({0.09f, kBlade});
  // Half the length plus 0.12 puts the box's lower end at y 0.12, just above the guard, and its
  // upper end at the point; the grip gets no collider.
  blade->set_offset({0, 0.12f + kBlade * 0.5f});
  auto* first = root->add_component<HingeJoint2D>();
  first->set_anchor({0, 0});
  auto* second = root->add_component<HingeJoint2D>();
  second->set_anchor({0, -kGripGap});

  SpriteRenderer* grip = add_sprite(root, "Grip", {0, -kGripGap * 0.5f}, {0.08f, kGripGap + 0.16f}, Color::rgb8(40, 30, 44),
                                    kKitSorting);
  grip->shape = SpriteShape::RoundedBox;
  grip->corner_radius = 0.03f;
  SpriteRenderer* guard = add_sprite(root, "Guard", {0, 0.1f}, {0.24f, 0.05f}, Color::rgb8(190, 150, 60), kKitSorting + 1);
  guard->shape = SpriteShape::RoundedBox;
  guard->corner_radius = 0.02f;
  SpriteRenderer* steel = add_sprite(root, "Blade", {0, 0}, {1, 1}, Color::rgb8(214, 222, 232), kKitSorting);
  steel->shape = SpriteShape::Polygon;
  // The blade is cut aslant: one side stops at 0.86 of the length and the other runs to its full
  // length, which makes the point.
  steel->points = {{-0.04f, 0.12f}, {0.045f, 0.12f}, {0.045f, 0.12f + kBlade * 0.86f}, {-0.04f, 0.12f + kBlade}};
  // The edge shows readiness.
  SpriteRenderer* edge = add_sprite(root, "Edge", {0.03f, 0.12f + kBlade * 0.45f}, {0.02f, kBlade * 0.86f}, kReady,
                                    kKitSorting + 1);

  GameObject* flame = build_blast_template(root, "Flame", kFlame);
  flame->transform().set_local_position(Vec3{0, 0.12f + kBlade * 0.6f, 0});

  auto* cw = add_hit_detector(root, kBladeHit);
  auto* cont = root->add_component<KatanaCont>();
  // Each joint is paired with the hand it is for: Hand1 at the origin, Hand2 kGripGap below it.
  cont->limbJoints = {{Ref<Joint2D>(first), OwnerLimb::Hand1}, {Ref<Joint2D>(second), OwnerLimb::Hand2}};
  cont->Rb = rb;
  cont->maniement = kManiment;
  cont->weapData = &katana_data();
  cont->sp = {Ref<SpriteRenderer>(edge)};
  cont->facing = {Ref<SpriteRenderer>(edge)};
  cont->colWeap = {Ref<CollisionWeapon>(cw)};
  cont->fire = flame->get_component<Effect>();

  auto* dash = root->add_component<KitDash>();
  dash->arme = root;
  dash->rb = rb;
  dash->clip = clip(ClipRole::Whoosh);
  dash->speedDash = kDashImpulse;
  dash->ListPrefabEffect = &katana_effects();
  cont->Abilities = {Ref<ABILITY_CLASS>(dash)};
  return root;
}

}  // namespace

namespace kits {
namespace {
// The trail takes kDashSteps too, so a change to the dash's active steps changes the trail with
// it.
constexpr TemplateDef kEffects[] = {
    {kKatanaTrailTemplate,
     [](GameObject* p) { return build_flash(p, kKatanaTrailTemplate, FlashTuning{0.5f, kDashSteps, Color{1, 0.6f, 0.3f}, 14}); }},
};
}  // namespace
extern const KitRecord katana;
const KitRecord katana{13, "Katana", {kKatanaKitTemplate, build_katana}, kEffects};
}  // namespace kits

}  // namespace hf
