/*
 * Builds the axe kit and the three effects its abilities spawn, and publishes them in one kit
 * record. The kit's root carries the blade, with the controller and the abilities on it, while the
 * handle is a second body under it that BattleAxedCont::InitWeapon later moves out. Abilities find
 * their effects through the template names in the small lists, so these names must also stand in
 * kEffects. Abilities, durations, cooldowns and colours share one index: 0 punch, 1 throw, 2 wind.
 */
#include "weapons/kits/battle_axe/battle_axe_template.h"

#include "arena/destroy_in_time.h"
#include "assets/sounds/clips.h"
#include "core/layers.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/effects/electric.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/battle_axe/battle_axe_abilities.h"
#include "weapons/kits/battle_axe/battle_axe_cont.h"

namespace hf {

using namespace battle_axe_tuning;
using namespace assets;

// Built on the first call and kept until the program ends, because the controller stores its
// address, not a copy.
const WeaponData& battle_axe_data() {
  static const WeaponData data{{kDurations[0], kDurations[1], kDurations[2]},
                               {kCooldowns[0], kCooldowns[1], kCooldowns[2]},
                               {kColours[0], kColours[1], kColours[2]}};
  return data;
}

const ColorSheme& battle_axe_palette() {
  static const ColorSheme palette{{kColours[0], kColours[1], kColours[2]}};
  return palette;
}

namespace {

const ParticleConteneur& punch_effects() {
  static const ParticleConteneur list{{kBattleAxePunchTemplate}};
  return list;
}
const ParticleConteneur& wave_effects() {
  static const ParticleConteneur list{{kBattleAxeWaveTemplate}};
  return list;
}
const ParticleConteneur& wind_effects() {
  static const ParticleConteneur list{{kBattleAxeWindTemplate}};
  return list;
}

// Local frame: the origin is the grip in the hand; the handle runs along +x to a double-bit
// head whose cutting edges face +x. The head's bits lie either side of the handle, so that the
// skin showing the facing side flips without the colliders changing.
constexpr float kHeadX = kHandleLength;

const std::vector<Vec2>& head_shape() {
  static const std::vector<Vec2> shape = {{kHeadX - 0.17f, 0.5f}, {kHeadX + 0.17f, 0.5f}, {kHeadX + 0.3f, 0},
                                          {kHeadX + 0.17f, -0.5f}, {kHeadX - 0.17f, -0.5f}, {kHeadX - 0.25f, 0}};
  return shape;
}
// One half of the head as a collider; side is 1 or -1 and mirrors it across the handle. With 1 it
// covers y from 0.04 to 0.46, so the two halves leave a gap of 0.08 along the handle's axis.
std::vector<Vec2> bit(float side) {
  return {{kHeadX - 0.13f, 0.04f * side}, {kHeadX + 0.13f, 0.04f * side}, {kHeadX + 0.25f, 0.46f * side},
          {kHeadX - 0.25f, 0.46f * side}};
}

GameObject* build_battle_axe(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("BattleAxe", parent, kBladeMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(1);
  for (float side : {1.0f, -1.0f}) root->add_component<PolygonCollider2D>()->set_points(bit(side));
  SpriteRenderer* head = add_sprite(root, "Head", {0, 0}, {1, 1}, kColours[0], kKitSorting + 1);
  head->shape = SpriteShape::Polygon;
  head->points = head_shape();
  SpriteRenderer* skin = add_sprite(root, "Edge", {0, 0}, {1, 1}, Color::rgb8(225, 232, 240), kKitSorting + 2);
  skin->shape = SpriteShape::Polygon;
  // The bright edge lies on the upper half only, y from 0.02 to 0.46. The controller's flip_y
  // moves it to the lower half, which is what shows the side the axe faces.
  skin->points = {{kHeadX + 0.1f, 0.46f}, {kHeadX + 0.2f, 0.46f}, {kHeadX + 0.32f, 0.02f}, {kHeadX + 0.22f, 0.02f}};
  auto* blade_joint = root->add_component<HingeJoint2D>();
  blade_joint->set_anchor({kHeadX - 0.2f, 0});
  blade_joint->set_use_limits(true);
  // Equal limits of zero leave the hinge no angle to turn through, so blade and handle move as one
  // rigid piece. The body at the other end is set in InitWeapon, once the handle has been
  // detached.
  blade_joint->set_limits(0, 0);
  auto* blade_cw = add_hit_detector(root, kBlade);
  auto* blade_marker = root->add_component<teleportable>();

  GameObject* handle = kit_root("BattleAxeHandle", root, kHandleMass);
  auto* handle_rb = handle->get_component<Rigidbody2D>();
  auto* shaft = handle->add_component<BoxCollider2D>();
  shaft->set_size({kHandleLength, 0.1f});
  // The centre is at 1.15 * 0.5 - 0.05 = 0.525, so the shaft runs from x = -0.05, just behind the
  // hand, to 1.10, well inside the head, which starts at 0.90.
  shaft->set_offset({kHandleLength * 0.5f - 0.05f, 0});
  auto* hinge = handle->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});
  hinge->set_use_limits(true);
  hinge->set_limits(-kHingeLimit, kHingeLimit);
  SpriteRenderer* wood = add_sprite(handle, "Shaft", {kHandleLength * 0.5f - 0.05f, 0}, {kHandleLength, 0.1f},
                                    Color::rgb8(122, 82, 48), kKitSorting);
  wood->shape = SpriteShape::RoundedBox;
  wood->corner_radius = 0.04f;
  SpriteRenderer* grip = add_sprite(handle, "Grip", {0, 0}, {0.3f, 0.13f}, Color::rgb8(60, 40, 30), kKitSorting + 1);
  grip->shape = SpriteShape::RoundedBox;
  grip->corner_radius = 0.05f;
  auto* handle_cw = add_hit_detector(handle, kHandle);
  auto* handle_marker = handle->add_component<teleportable>();

  auto* cont = root->add_component<BattleAxedCont>();
  // The controller's own hinge is the one at the grip, on the handle; the blade hangs on the hand
  // only through the handle.
  cont->hj = hinge;
  cont->Rb = rb;
  cont->rbManche = handle_rb;
  cont->bladeJoint = blade_joint;
  cont->maniement = kManiement;
  cont->weapData = &battle_axe_data();
  cont->colSch = &battle_axe_palette();
  cont->sp = head;
  cont->spSkin = skin;
  cont->spManche = grip;
  // The order matters: BattleAxedCont::set_damage writes the blade's damage to entry 0 and the
  // handle's to entry 1.
  cont->colWeap = {Ref<CollisionWeapon>(blade_cw), Ref<CollisionWeapon>(handle_cw)};
  cont->tele = {Ref<teleportable>(blade_marker), Ref<teleportable>(handle_marker)};
  cont->layerParts = {handle};

  auto* hit = root->add_component<BatteAxeHit>();
  hit->PowerPunch = clip(ClipRole::Hit);
  hit->speedDash = kPunchDash;
  hit->ListPrefabEffect = &punch_effects();
  auto* launch = root->add_component<BattleAxeLaunch>();
  launch->throwWeap = clip(ClipRole::Throw);
  launch->speedDash = kThrowImpulse;
  launch->ListPrefabEffect = &wave_effects();
  auto* wind = root->add_component<BattleAxeWind>();
  wind->wind = clip(ClipRole::Whoosh);
  wind->ListPrefabEffect = &wind_effects();
  for (BattleAxeAbility* a : std::initializer_list<BattleAxeAbility*>{hit, launch, wind}) {
    a->Axe = cont;
    a->rbAxe = rb;
    a->set_enabled(false);
  }
  // The position is the ability number. Index 1, for example, is the throw, with a duration of 60,
  // a cooldown of 100 and the second colour. Reordering this list means reordering the three
  // tuning arrays and checking redraw, which treats 1 and 2 specially.
  cont->Abilities = {Ref<ABILITY_CLASS>(hit), Ref<ABILITY_CLASS>(launch), Ref<ABILITY_CLASS>(wind)};
  root->add_component<macheElec>()->axe = launch;
  return root;
}

// The wind: an area along the object's -x that pushes the other teams' fighters that way,
// harder every step, with a stream of air.
GameObject* build_wind(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* o = e.create_object(kBattleAxeWindTemplate, parent);
  o->set_layer(layers::kTeamWeapon[0]);
  auto* eff = o->add_component<Effect>();
  eff->GameObjlayer.emplace_back(o);
  auto* box = o->add_component<BoxCollider2D>();
  box->set_size({5, 2.2f});
  // The offset is half the width, so the area reaches from x = -5 to 0 and starts at the object's
  // origin. Being a trigger, it gives the effector its region without stopping bodies.
  box->set_offset({-2.5f, 0});
  box->set_trigger(true);
  auto* ae = o->add_component<AreaEffector2D>();
  ae->set_collider_mask(layers::mask(11) | layers::mask(22) | layers::mask(23));
  eff->areaEff.emplace_back(ae);
  // No force is set on the effector here; windEffect receives it so that the push can grow while
  // the wind lasts.
  o->add_component<windEffect>()->ae = ae;
  GameObject* air = e.create_object("Air", o);
  air->transform().set_local_rotation(90);  // the stream leaves along -x
  auto* ps = air->add_component<ParticleSystem>();
  ParticleConfig& c = ps->config;
  c.start_color = kColours[2].with_alpha(0.7f);
  c.rate_over_time = 60;
  // At 6 to 10 per second for 0.3 to 0.5 seconds, a particle travels between 1.8 and 5, so the
  // visible stream ends within the 5 long push area.
  c.start_speed_min = 6;
  c.start_speed_max = 10;
  c.start_lifetime_min = 0.3f;
  c.start_lifetime_max = 0.5f;
  c.start_size_min = 0.06f;
  c.start_size_max = 0.14f;
  c.cone_angle = 14;
  c.cone_radius = 0.8f;
  c.color_over_lifetime = true;
  c.color_end = Color::white().with_alpha(0);
  c.sorting_order = kEffectSorting;
  o->add_component<DestroyInTime>()->timeToDesactive = kWindSteps;
  o->set_active(false);
  return o;
}

}  // namespace

namespace kits {
namespace {
// The lambdas fix the name and tuning, giving these builders the same signature as build_wind.
// Each name is used both as key and as argument and has to stay the same in both.
constexpr TemplateDef kEffects[] = {
    {kBattleAxePunchTemplate, [](GameObject* p) { return build_blast_template(p, kBattleAxePunchTemplate, kPunch); }},
    {kBattleAxeWaveTemplate, [](GameObject* p) { return build_blast_template(p, kBattleAxeWaveTemplate, kWave); }},
    {kBattleAxeWindTemplate, build_wind},
};
}  // namespace
// A const object at namespace scope is visible only in its own source file by default; this extern
// declaration first gives the record external linkage, so other files can refer to it.
extern const KitRecord battle_axe;
const KitRecord battle_axe{10, "Battle axe", {kBattleAxeKitTemplate, build_battle_axe}, kEffects};
}  // namespace kits

}  // namespace hf
