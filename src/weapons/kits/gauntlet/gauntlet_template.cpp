/*
 * Builds the gauntlet as one object with a body, a hinge, its sprites, a controller and a single
 * ability, and wires them to each other. The controller gets the timing data and the ability; the
 * ability gets the body it recoils with, the spawn point and the list of effect templates. The
 * record at the end offers the kit's builder and the builders of its five effects under one
 * number.
 */
#include "weapons/kits/gauntlet/gauntlet_template.h"

#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/gauntlet/gauntlet_cont.h"

namespace hf {

using namespace gauntlet_tuning;
using namespace assets;

// There is one entry for all five powers, so each has the same 20 steps of duration and 90 of
// cooldown. The static lives until the program ends, which keeps the pointer stored in weapData
// valid.
const WeaponData& gauntlet_data() {
  static const WeaponData data{{kDuration}, {kCooldown}, {Color::white()}};
  return data;
}

namespace {

// The position in this list is the power's number. GauntletPower looks for a Rigidbody2D on
// entries 1 and 4, so the two bolts must stay there, and gauntlet_power_colours follows the same
// order.
const ParticleConteneur& gauntlet_effects() {
  static const ParticleConteneur list{
      {kGauntletBlastTemplate, kGauntletBoltTemplate, kGauntletFieldTemplate, kGauntletWaveTemplate, kGauntletRayTemplate}};
  return list;
}

// Local frame: the origin is the hand's centre, inside the cuff; the fist points up (+y), the
// way the shots leave it.
constexpr Vec2 kKnuckles{0, 0.48f};

GameObject* build_gauntlet(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Gauntlet", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(2);
  auto* fist = root->add_component<BoxCollider2D>();
  // With the offset below, the box runs from y = 0.18 - 0.26 = -0.08 to 0.44. The spawn point at
  // 0.48 is thus 0.04 beyond it.
  fist->set_size({0.44f, 0.52f});
  fist->set_offset({0, 0.18f});
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});

  SpriteRenderer* cuff = add_sprite(root, "Cuff", {0, -0.03f}, {0.46f, 0.26f}, Color::rgb8(70, 74, 86), kKitSorting);
  cuff->shape = SpriteShape::RoundedBox;
  cuff->corner_radius = 0.05f;
  SpriteRenderer* glove = add_sprite(root, "Fist", {0, 0.23f}, {0.44f, 0.39f}, Color::rgb8(200, 164, 60), kKitSorting + 1);
  glove->shape = SpriteShape::RoundedBox;
  glove->corner_radius = 0.08f;
  // The thumb turns with the aim.
  SpriteRenderer* thumb = add_sprite(root, "Thumb", {0, 0}, {1, 1}, Color::rgb8(176, 140, 48), kKitSorting + 2);
  thumb->shape = SpriteShape::Polygon;
  thumb->points = {{0.13f, 0.1f}, {0.29f, 0.13f}, {0.29f, 0.34f}, {0.16f, 0.31f}};
  // Starts in the colour of power 0 and is the one sprite handed to the controller in sp.
  SpriteRenderer* gem = add_sprite(root, "Gem", {0, 0.21f}, {0.2f, 0.2f}, gauntlet_power_colours().at(0), kKitSorting + 3);
  gem->shape = SpriteShape::Circle;
  GameObject* spawn = e.create_object("Spawn", root);
  spawn->transform().set_local_position(Vec3{kKnuckles, 0});

  auto* cw = add_hit_detector(root, kFist);
  auto* cont = root->add_component<GauntletCont>();
  cont->firesAgainstAim = true;
  cont->hj = hinge;
  cont->Rb = rb;
  cont->maniement = kManiement;
  cont->weapData = &gauntlet_data();
  cont->sp = {Ref<SpriteRenderer>(gem)};
  cont->facing = {Ref<SpriteRenderer>(thumb)};
  cont->colWeap = {Ref<CollisionWeapon>(cw)};

  auto* power = root->add_component<GauntletPower>();
  power->arme = root;
  // The same body the controller holds, so the recoil moves the whole gauntlet.
  power->rb = rb;
  power->SpawnPoint = spawn;
  power->ability = clip(ClipRole::Throw);
  power->SpeedBullet = kSpeedBullet;
  power->SpeedRay = kSpeedRay;
  power->recoilForce = kRecoil;
  power->Recoil = true;
  power->ListPrefabEffect = &gauntlet_effects();
  // Left switched on: it starts with the kit (see KitAbility::start).
  cont->Abilities = {Ref<ABILITY_CLASS>(power)};
  return root;
}

}  // namespace

namespace kits {
namespace {
// Powers 0, 2 and 3 share one builder and powers 1 and 4 another; only name and tuning differ.
constexpr TemplateDef kEffects[] = {
    {kGauntletBlastTemplate, [](GameObject* p) { return build_blast_template(p, kGauntletBlastTemplate, kBlast); }},
    {kGauntletBoltTemplate, [](GameObject* p) { return build_bolt(p, kGauntletBoltTemplate, kBolt); }},
    {kGauntletFieldTemplate, [](GameObject* p) { return build_blast_template(p, kGauntletFieldTemplate, kField); }},
    {kGauntletWaveTemplate, [](GameObject* p) { return build_blast_template(p, kGauntletWaveTemplate, kWave); }},
    {kGauntletRayTemplate, [](GameObject* p) { return build_bolt(p, kGauntletRayTemplate, kRay); }},
};
}  // namespace
// A const at namespace scope is private to its source file unless declared extern first; without
// this line other files could not link to the record.
extern const KitRecord gauntlet;
const KitRecord gauntlet{38, "Gauntlet", {kGauntletKitTemplate, build_gauntlet}, kEffects};
}  // namespace kits

}  // namespace hf
