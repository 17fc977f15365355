/*
 * Builds the lamp as one physics body with a hinge for the hand, its sprites, a LampCont and a
 * LampAbilities, and publishes it with its three effect templates as a KitRecord. The powers are
 * told apart by position alone: steps, cooldowns, colours, effect names and clips are listed in
 * the order fire, glow, laser. Moving an entry in one list means moving it in the others and in
 * the switch of LampAbilities::activated.
 */
#include "weapons/kits/lamp/lamp_template.h"

#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/lamp/lamp_cont.h"

namespace hf {

using namespace lamp_tuning;
using namespace assets;

// Built on the first call and shared by the lamps. The controller keeps a pointer to it, so it has
// to be a static and not a temporary.
const WeaponData& lamp_data() {
  static const WeaponData data{{kFireSteps, kGlowSteps, kLaserSteps},
                               {kFireCooldown, kGlowCooldown, kLaserCooldown},
                               {lamp_power_colours().at(0), lamp_power_colours().at(1), lamp_power_colours().at(2)}};
  return data;
}

namespace {

// An entry's position is the index LampAbilities passes to make_effect: 0 fire, 1 glow, 2 laser.
const ParticleConteneur& lamp_effects() {
  static const ParticleConteneur list{{kLampFireTemplate, kLampGlowTemplate, kLampLaserTemplate}};
  return list;
}

// Local frame: the origin is the hand inside the ring; the lantern hangs below it (-y).
GameObject* build_lamp(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Lamp", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(2);
  auto* body = root->add_component<BoxCollider2D>();
  body->set_size({0.46f, 0.56f});
  // With kHang at 0.75 the centre lies at y = -0.47, so the box runs from -0.75, the foot, up to
  // -0.19 and leaves the ring and the hand outside.
  body->set_offset({0, -kHang + 0.28f});
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});

  const Color brass = Color::rgb8(176, 132, 52);
  SpriteRenderer* ring = add_sprite(root, "Ring", {0, -0.02f}, {0.24f, 0.24f}, brass, kKitSorting);
  ring->shape = SpriteShape::Circle;
  SpriteRenderer* cap = add_sprite(root, "Cap", {0, -0.17f}, {0.42f, 0.12f}, brass, kKitSorting + 1);
  cap->shape = SpriteShape::RoundedBox;
  cap->corner_radius = 0.03f;
  SpriteRenderer* glass = add_sprite(root, "Glass", {0, -kHang + 0.32f}, {0.38f, 0.44f}, Color{1, 0.92f, 0.7f, 0.55f},
                                     kKitSorting + 1);
  glass->shape = SpriteShape::RoundedBox;
  glass->corner_radius = 0.06f;
  // The flame inside the glass shows the loaded power.
  SpriteRenderer* flame = add_sprite(root, "Flame", {0, -kHang + 0.3f}, {0.17f, 0.26f}, lamp_power_colours().at(0),
                                     kKitSorting + 2);
  flame->shape = SpriteShape::Capsule;
  SpriteRenderer* foot = add_sprite(root, "Foot", {0, -kHang + 0.05f}, {0.48f, 0.1f}, brass, kKitSorting + 2);
  foot->shape = SpriteShape::RoundedBox;
  foot->corner_radius = 0.03f;

  auto* cw = add_hit_detector(root, kLamp);
  auto* cont = root->add_component<LampCont>();
  cont->hj = hinge;
  cont->Rb = rb;
  cont->maniement = kManiement;
  cont->weapData = &lamp_data();
  // The flame is the one sprite handed to the controller, so the brass and the glass stay out of
  // its tinting.
  cont->sp = {Ref<SpriteRenderer>(flame)};
  cont->colWeap = {Ref<CollisionWeapon>(cw)};

  auto* powers = root->add_component<LampAbilities>();
  powers->arme = root;
  powers->rb = rb;
  powers->abilities = {clip(ClipRole::Throw), clip(ClipRole::Shield), clip(ClipRole::Whoosh)};
  powers->fireSpeed = kFireSpeed;
  powers->laserSpeed = kLaserSpeed;
  powers->ListPrefabEffect = &lamp_effects();
  // One component serves the three powers, in line with oneAbility in LampCont; the number given
  // to activated tells them apart.
  cont->Abilities = {Ref<ABILITY_CLASS>(powers)};
  return root;
}

}  // namespace

namespace kits {
namespace {
constexpr TemplateDef kEffects[] = {
    {kLampFireTemplate, [](GameObject* p) { return build_bolt(p, kLampFireTemplate, kFire); }},
    {kLampGlowTemplate, [](GameObject* p) { return build_blast_template(p, kLampGlowTemplate, kGlow); }},
    {kLampLaserTemplate, [](GameObject* p) { return build_bolt(p, kLampLaserTemplate, kLaser); }},
};
}  // namespace
// A const at namespace scope is private to its source file unless declared extern, so this
// declaration is what lets other files link to the record.
extern const KitRecord lamp;
const KitRecord lamp{34, "Lamp", {kLampKitTemplate, build_lamp}, kEffects};
}  // namespace kits

}  // namespace hf
