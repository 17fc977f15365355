#include "weapons/kits/sword/sword_template.h"

#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/sword/sword_cont.h"

namespace hf {

using namespace sword_tuning;
using namespace assets;

const WeaponData& sword_data() {
  static const WeaponData data{{kDashSteps}, {kCooldown}, {Color::white()}};
  return data;
}

namespace {

const ParticleConteneur& sword_effects() {
  static const ParticleConteneur list{{kSwordTrailTemplate}};
  return list;
}

// The bar's light face and the rim around the blade, by team.
const ColorSheme& rim_palette() {
  static const ColorSheme palette = [] {
    ColorSheme p = team_palette();
    for (Color& c : p.Colors) c = Color{c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, 1};
    return p;
  }();
  return palette;
}

// Local frame, in sword units: the grip is at the origin, where the hinge holds it, and the
// blade points down (-y) from the guard.
GameObject* build_sword(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Sword", parent, kMass);
  root->transform().set_local_scale(Vec3{kScale, kScale, 1});
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(1);
  const std::vector<Vec2> blade = {{-0.13f, kGuardY}, {0.13f, kGuardY}, {0.11f, kBladeEnd + 0.3f}, {0, kBladeEnd},
                                   {-0.11f, kBladeEnd + 0.3f}};
  rb->game_object()->add_component<PolygonCollider2D>()->set_points(blade);
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});
  hinge->set_use_limits(true);
  hinge->set_limits(-kHingeLimit, kHingeLimit);

  SpriteRenderer* grip = add_sprite(root, "Grip", {0, 0.05f}, {0.12f, 0.42f}, Color::rgb8(60, 40, 30), kKitSorting);
  grip->shape = SpriteShape::RoundedBox;
  grip->corner_radius = 0.04f;
  SpriteRenderer* edge = add_sprite(root, "Blade", {0, 0}, {1, 1}, Color::rgb8(215, 222, 232), kKitSorting + 1);
  edge->shape = SpriteShape::Polygon;
  edge->points = blade;
  SpriteRenderer* rim = add_sprite(root, "Guard", {0, kGuardY}, {0.55f, 0.09f}, Color::white(), kKitSorting + 3);
  rim->shape = SpriteShape::RoundedBox;
  rim->corner_radius = 0.03f;
  // The bar hangs in a frame along the blade, so that its drawn positions fall on the blade.
  GameObject* gauge = e.create_object("Gauge", root);
  gauge->transform().set_local_position(Vec3{0, kGuardY - 0.35f, 0});
  SpriteRenderer* bar = add_sprite(gauge, "Bar", {0, 0}, {0.1f, 1}, Color::white(), kKitSorting + 2);
  draw_sword_bar(bar, 1);

  auto* cw = add_hit_detector(root, kBlade);

  // Before the controller: a dash takes its first step on the step after the release.
  auto* dash = root->add_component<SwordDash>();
  dash->ListPrefabEffect = &sword_effects();
  dash->rbSword = rb;
  dash->sp = bar;
  dash->dashSound = clip(ClipRole::Whoosh);
  dash->speedDash = kSpeedDash;

  auto* cont = root->add_component<SwordCont>();
  cont->hj = hinge;
  cont->weapData = &sword_data();
  cont->sp = {Ref<SpriteRenderer>(bar)};
  cont->colTeamIndic = &team_palette();
  cont->colTeam = &rim_palette();
  cont->spTeam = rim;
  cont->Abilities = {Ref<ABILITY_CLASS>(dash)};
  cont->DashAttack = dash;
  cont->colWeap = {Ref<CollisionWeapon>(cw)};
  dash->sword = cont;
  return root;
}

GameObject* build_trail(GameObject* parent) { return build_team_trail(parent, kSwordTrailTemplate, kDashSteps); }

}  // namespace

namespace kits {
namespace {
constexpr TemplateDef kEffects[] = {{kSwordTrailTemplate, build_trail}};
}  // namespace
extern const KitRecord sword;
const KitRecord sword{37, "Sword", {kSwordKitTemplate, build_sword}, kEffects};
}  // namespace kits

}  // namespace hf
