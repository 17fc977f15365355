/*
 * Assembles the star held in the hand, the two marks beside it, the throw and dash abilities and
 * the controller, then puts them in a kit record with two effect templates. Both abilities share
 * one body and one spawn point. The controller is made last and linked to both, and the dash gets
 * a reference back so that it can change the handling. Entry 0 is the throw and entry 1 the dash
 * in the tables, and the marks follow the same order.
 */
#include "weapons/kits/shuriken/shuriken_template.h"

#include "assets/sounds/clips.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/instante_projectil.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/shuriken/shuriken_cont.h"

namespace hf {

using namespace shuriken_tuning;
using namespace assets;

const WeaponData& shuriken_data() {
  // Entry 0 lasts 10 steps with a cooldown of 35, entry 1 lasts 18 with 90. activePower() sets the
  // cooldown at the release, so it overlaps the ability's own steps.
  static const WeaponData data{{kDurations[0], kDurations[1]}, {kCooldowns[0], kCooldowns[1]},
                               {Color::white(), Color::white()}};
  return data;
}

namespace {

const ParticleConteneur& star_effects() {
  static const ParticleConteneur list{{kShurikenKitStarTemplate}};
  return list;
}
const ParticleConteneur& fire_effects() {
  static const ParticleConteneur list{{kShurikenKitFireTemplate}};
  return list;
}

// Local frame: the origin is the hand's centre; the star is held just above it.
GameObject* build_shuriken(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Shuriken", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(2);
  auto* cc = root->add_component<CircleCollider2D>();
  // 0.176 m against the star's 0.22 m, so the star reaches a little past its collider.
  cc->set_radius(kStarRadius * 0.8f);
  cc->set_offset({0, kHoldY});
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});
  hinge->set_use_limits(true);
  hinge->set_limits(-kHingeLimit, kHingeLimit);

  GameObject* base = e.create_object("Base", root);
  base->transform().set_local_position(Vec3{0, kHoldY, 0});
  // Hiding the star after the third throw switches off this sprite alone; the collider on root
  // stays on until the dash.
  SpriteRenderer* star = add_star(base, kStarRadius, kSteel, kKitSorting);
  // Two marks beside the star: a small star while a throw comes next, a flame for the dash.
  std::array<GameObject*, 2> marks{};
  for (int i = 0; i < 2; ++i) {
    marks[static_cast<size_t>(i)] = e.create_object(i == 0 ? "ThrowNext" : "DashNext", root);
    marks[static_cast<size_t>(i)]->transform().set_local_position(Vec3{0.32f, kHoldY + 0.22f, 0});
  }
  add_star(marks[0], 0.09f, Color::white(), kKitSorting + 3);
  SpriteRenderer* flame = add_sprite(marks[1], "Flame", {0, 0}, {1, 1}, Color{1, 0.5f, 0.1f}, kKitSorting + 3);
  flame->shape = SpriteShape::Polygon;
  flame->points = {{0, 0.16f}, {0.07f, 0.02f}, {0.05f, -0.07f}, {0, -0.09f}, {-0.05f, -0.07f}, {-0.07f, 0.02f}};
  // The fighter's dash hides every sprite but the weapon's own.
  for (auto* s : root->get_components_in_children<SpriteRenderer>(true)) s->game_object()->set_tag(strings::kTagWeapon);
  // Both marks start hidden; ShurikenCont::start() then shows the one NumAbility names, the
  // throw's by default.
  for (GameObject* m : marks) m->set_active(false);
  GameObject* spawn = e.create_object("Spawn", root);
  spawn->transform().set_local_position(Vec3{0, kHoldY, 0});

  auto* cw = add_hit_detector(root, kInHand);

  auto* launch = root->add_component<InstanteProjectil>();
  launch->arme = root;
  launch->rb = rb;
  launch->SpawnPoint = spawn;
  launch->shot = clip(ClipRole::Throw);
  launch->bullets.resize(kPool);
  launch->SpeedBullet = kThrowImpulse;
  // An aim straight up has an angle of 90 degrees, so the turn of -90 brings the star to 0.
  launch->defaultRot = kThrowTurn;
  launch->parentWeap = false;
  launch->ListPrefabEffect = &star_effects();
  auto* dash = root->add_component<ShurikenFireDash>();
  dash->arme = root;
  dash->rb = rb;
  dash->SpawnPoint = spawn;
  dash->clip = clip(ClipRole::Whoosh);
  dash->speedDash = kDashImpulse;
  dash->cc = cc;
  dash->ListPrefabEffect = &fire_effects();
  // Both left switched on: they start with the kit (see KitAbility::start).

  auto* cont = root->add_component<ShurikenCont>();
  cont->hj = hinge;
  cont->Rb = rb;
  cont->maniement = kManiment;
  cont->weapData = &shuriken_data();
  cont->spBase = star;
  // show_next() relies on this order: index 0 is the throw's mark, index 1 the dash's.
  cont->indic = {Ref<GameObject>(marks[0]), Ref<GameObject>(marks[1])};
  cont->colWeap = {Ref<CollisionWeapon>(cw)};
  cont->Launch = launch;
  cont->FireDash = dash;
  dash->shuriken = cont;
  return root;
}

}  // namespace

namespace kits {
namespace {
constexpr TemplateDef kEffects[] = {
    {kShurikenKitStarTemplate, [](GameObject* p) { return build_bolt(p, kShurikenKitStarTemplate, kStar); }},
    {kShurikenKitFireTemplate, [](GameObject* p) { return build_blast_template(p, kShurikenKitFireTemplate, kFire); }},
};
}  // namespace
// Without this declaration the const record would have internal linkage, and other source files
// could not link to it.
extern const KitRecord shuriken;
const KitRecord shuriken{7, "Shuriken", {kShurikenKitTemplate, build_shuriken}, kEffects};
}  // namespace kits

}  // namespace hf
