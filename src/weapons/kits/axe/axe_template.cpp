/*
 * Assembles the hand axe on a single root object: body, handle and blade colliders, head trigger,
 * hinge, sprites, ability and controller. The head trigger feeds AxeCol, which passes contacts to
 * AxeExplosion, and that ability reaches the axe's body through the controller. The blast is a
 * separate template, and the kit record at the end ties both together.
 */
#include "weapons/kits/axe/axe_template.h"

#include "assets/sounds/clips.h"
#include "core/layers.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/axe/axe_cont.h"
#include "weapons/kits/axe/axe_explosion.h"

namespace hf {

using namespace axe_tuning;
using namespace assets;

// The axe has one ability, so each list has a single entry, and index 0 is the one to ask for.
const WeaponData& axe_data() {
  static const WeaponData data{{kSlamSteps}, {kCooldown}, {Color{1, 0.85f, 0.35f}}};
  return data;
}

namespace {

const ParticleConteneur& axe_effects() {
  static const ParticleConteneur list{{kAxeBlastTemplate}};
  return list;
}

// Local frame: the origin is where the kit is mounted (the hand's centre); the fist, where
// the hinge holds the handle, is just below; the handle hangs down from it with the blade at
// its end pointing forward (+x).
constexpr Vec2 kFist{0, -0.18f};
// Works out to y = -0.18 - 0.85 + 0.12 = -0.91. The handle ends at -1.03, so the head's centre
// sits 0.12 m above its tip.
constexpr float kHeadY = kFist.y - kHandleLength + 0.12f;

GameObject* build_axe(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = kit_root("Axe", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(0.5f);

  auto* handle = root->add_component<BoxCollider2D>();
  handle->set_size({0.09f, kHandleLength});
  handle->set_offset({kFist.x, kFist.y - kHandleLength * 0.5f});
  const std::vector<Vec2> blade_shape = {{0.03f, kHeadY + 0.2f}, {0.36f, kHeadY + 0.27f}, {0.42f, kHeadY},
                                         {0.36f, kHeadY - 0.27f}, {0.03f, kHeadY - 0.2f}};
  // Collider and sprite use the same points, so the drawn blade and the solid one match; change
  // the outline in blade_shape only.
  auto* blade = root->add_component<PolygonCollider2D>();
  blade->set_points(blade_shape);
  // AxeCol reads this trigger's offset as the head's centre, so moving it also moves the
  // explosion. It reaches x = 0.22 + 0.26 = 0.48, slightly past the blade's edge at 0.42, and can
  // touch a surface before the solid blade does.
  auto* head = root->add_component<CircleCollider2D>();
  head->set_trigger(true);
  head->set_radius(0.26f);
  head->set_offset({0.22f, kHeadY});

  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor(kFist);
  hinge->set_use_limits(true);
  hinge->set_limits(-kHingeLimit, kHingeLimit);

  SpriteRenderer* handle_sp =
      add_sprite(root, "Handle", {kFist.x, kFist.y - kHandleLength * 0.5f}, {0.09f, kHandleLength},
                 Color::rgb8(120, 78, 44), kKitSorting);
  handle_sp->shape = SpriteShape::RoundedBox;
  handle_sp->corner_radius = 0.04f;
  // Placed at the origin with unit size because the points are already in the root's frame.
  SpriteRenderer* blade_sp = add_sprite(root, "Blade", {0, 0}, {1, 1}, axe_data().colour(0), kKitSorting + 1);
  blade_sp->shape = SpriteShape::Polygon;
  blade_sp->points = blade_shape;

  auto* cw = add_hit_detector(root, kBlade);

  auto* ability = root->add_component<AxeExplosion>();
  ability->ListPrefabEffect = &axe_effects();
  ability->explosion = clip(ClipRole::Explosion);
  // head_touched ignores contacts while the ability is disabled, so ordinary swings set off no
  // explosion.
  ability->set_enabled(false);
  // Must sit on the same object as the head trigger, since it searches its own object's colliders
  // for the centre.
  auto* col = root->add_component<AxeCol>();
  col->axeAbility = ability;

  auto* cont = root->add_component<AxeCont>();
  cont->hj = hinge;
  cont->rbAxe = rb;
  cont->maniment = kManiment;
  cont->weapData = &axe_data();
  cont->sp = blade_sp;
  cont->DashAttack = ability;
  cont->colWeap = {Ref<CollisionWeapon>(cw)};
  // Closes the loop between controller and ability, and can only be set once both exist. Without
  // it the slam would not push the axe, and the explosion would be made with no parent or body.
  ability->Axe = cont;
  return root;
}

// Fits build_blast to the one-argument builder that the template table takes.
GameObject* build_axe_blast(GameObject* parent) {
  Engine::BuildScope scope(engine());
  return build_blast(parent, "AxeBlast", kBlast, nullptr);
}

}  // namespace

namespace kits {
namespace {
constexpr TemplateDef kEffects[] = {{kAxeBlastTemplate, build_axe_blast}};
}  // namespace
// Gives the const record external linkage, so other source files can refer to it.
extern const KitRecord axe;
const KitRecord axe{2, "Axe", {kAxeKitTemplate, build_axe}, kEffects};
}  // namespace kits

}  // namespace hf
