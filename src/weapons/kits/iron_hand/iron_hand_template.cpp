/*
 * Assembles the fist and registers it with four effect templates. Its tables have to agree with
 * the controller's code: the durations, cooldowns and colours of iron_hand_data follow the power
 * number, the effect list follows the indices that IronHandAbilities passes to make_effect, and
 * kEffects supplies a builder for each name in that list. The controller and its single ability
 * sit on the same root and share its body.
 */
#include "weapons/kits/iron_hand/iron_hand_template.h"

#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/iron_hand/iron_hand_cont.h"

namespace hf {

using namespace iron_hand_tuning;
using namespace assets;

const WeaponData& iron_hand_data() {
  // Read down the columns: power 0 runs 40 steps and cools for 110, power 1 runs 40 and cools for
  // 100, power 2 runs 20 and cools for 90.
  static const WeaponData data{
      {kFlameSteps, kThrustSteps, kLaserSteps},
      {kFlameCooldown, kThrustCooldown, kLaserCooldown},
      {iron_hand_power_colours().at(0), iron_hand_power_colours().at(1), iron_hand_power_colours().at(2)}};
  return data;
}

namespace {

const ParticleConteneur& iron_hand_effects() {
  // The order here differs from the power numbers: the fire shot sits second because power 0 uses
  // both of the first two entries.
  static const ParticleConteneur list{
      {kIronHandFlameTemplate, kIronHandFireTemplate, kIronHandThrustTemplate, kIronHandLaserTemplate}};
  return list;
}

// Local frame: the origin is the hand's centre in the cuff; the knuckles point along +x, the
// way the shots leave, the thumb on the +y side.
GameObject* build_iron_hand(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("IronHand", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(2);
  auto* fist = root->add_component<BoxCollider2D>();
  fist->set_size({0.46f, 0.36f});
  fist->set_offset({0.12f, 0});
  auto* hinge = root->add_component<HingeJoint2D>();
  // The grip lies 0.05 off the fist's axis, so the controller has to mirror it when the fist turns
  // left.
  hinge->set_anchor(kGrip);

  // The fist is one picture: its parts flip with it.
  SpriteRenderer* skin = add_sprite(root, "Fist", {0, 0}, {1, 1}, Color::rgb8(120, 126, 138), kKitSorting);
  skin->shape = SpriteShape::Polygon;
  skin->points = {{-0.12f, -0.16f}, {0.3f, -0.18f}, {0.36f, -0.08f}, {0.36f, 0.1f}, {0.26f, 0.2f}, {0.12f, 0.24f},
                  {-0.12f, 0.16f}};
  SpriteRenderer* cuff = add_sprite(root, "Cuff", {-0.13f, 0}, {0.12f, 0.38f}, Color::rgb8(70, 74, 86), kKitSorting + 1);
  cuff->shape = SpriteShape::RoundedBox;
  cuff->corner_radius = 0.03f;
  for (int k = 0; k < 3; ++k) {
    SpriteRenderer* knuckle = add_sprite(root, "Knuckle", {0.32f, -0.11f + 0.1f * static_cast<float>(k)}, {0.09f, 0.08f},
                                         Color::rgb8(160, 166, 178), kKitSorting + 1);
    knuckle->shape = SpriteShape::Circle;
  }
  // Its height of 0.09 is read in InitWeapon and changes sign with the facing.
  SpriteRenderer* gem = add_sprite(root, "Indicator", {0.08f, 0.09f}, {0.13f, 0.13f}, iron_hand_power_colours().at(0),
                                   kKitSorting + 2);
  gem->shape = SpriteShape::Circle;

  auto* cw = add_hit_detector(root, kFist);
  auto* cont = root->add_component<IronHandCont>();
  cont->hj = hinge;
  cont->Rb = rb;
  cont->maniement = kManiement;
  cont->weapData = &iron_hand_data();
  cont->sp = {Ref<SpriteRenderer>(gem)};
  cont->spSkin = skin;
  cont->colWeap = {Ref<CollisionWeapon>(cw)};

  auto* powers = root->add_component<IronHandAbilities>();
  powers->arme = root;
  powers->rb = rb;
  powers->fire = clip(ClipRole::Explosion);
  powers->laser = clip(ClipRole::Whoosh);
  powers->fireSpeed = kFireSpeed;
  powers->laserSpeed = kLaserSpeed;
  powers->ListPrefabEffect = &iron_hand_effects();
  cont->Abilities = {Ref<ABILITY_CLASS>(powers)};
  return root;
}

}  // namespace

namespace kits {
namespace {
// Lambdas without captures convert to plain function pointers, so shared builders that also need a
// name and a tuning fit the one-argument build slot.
constexpr TemplateDef kEffects[] = {
    {kIronHandFlameTemplate, [](GameObject* p) { return build_blast_template(p, kIronHandFlameTemplate, kFlame); }},
    {kIronHandFireTemplate, [](GameObject* p) { return build_bolt(p, kIronHandFireTemplate, kFire); }},
    {kIronHandThrustTemplate, [](GameObject* p) { return build_blast_template(p, kIronHandThrustTemplate, kThrustJet); }},
    {kIronHandLaserTemplate, [](GameObject* p) { return build_bolt(p, kIronHandLaserTemplate, kLaser); }},
};
}  // namespace
// A const at namespace scope is private to its source file by default; this declaration gives the
// record external linkage.
extern const KitRecord iron_hand;
const KitRecord iron_hand{36, "Iron hand", {kIronHandKitTemplate, build_iron_hand}, kEffects};
}  // namespace kits

}  // namespace hf
