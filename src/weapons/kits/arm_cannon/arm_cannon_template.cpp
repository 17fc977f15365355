/*
 * Builds the arm cannon as one root object and publishes it, with its effect templates, in a kit
 * record. The controller, the three abilities and the pellet stream sit on that root or are wired
 * to it, and they share its body and the spawn point at the muzzle. Data, palette and effect lists
 * are function-local statics, because the components keep their addresses. Ability order is the
 * thread through it all: durations, cooldowns, colours and the Abilities array use the same index.
 */
#include "weapons/kits/arm_cannon/arm_cannon_template.h"

#include "assets/effects/effect_templates.h"
#include "assets/sounds/clips.h"
#include "assets/weapons/shot_parts.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/arm_cannon/arm_cannon_abilities.h"
#include "weapons/kits/arm_cannon/arm_cannon_cont.h"

namespace hf {

using namespace arm_cannon_tuning;
using namespace assets;

// Built on the first call and kept until the program ends, so the pointer stored in weapData stays
// valid for every cannon built.
const WeaponData& arm_cannon_data() {
  static const WeaponData data{{kDurations[0], kDurations[1], kDurations[2]},
                               {kCooldowns[0], kCooldowns[1], kCooldowns[2]},
                               {kColours[0], kColours[1], kColours[2]}};
  return data;
}

const ColorSheme& arm_cannon_palette() {
  static const ColorSheme palette{{kColours[0], kColours[1], kColours[2]}};
  return palette;
}

namespace {

// The order counts: ArmCannonGreen takes template 0 as its bullet and template 1 as its muzzle
// flash.
const ParticleConteneur& bolt_effects() {
  static const ParticleConteneur list{{kArmCannonBoltTemplate, kArmCannonFlashTemplate}};
  return list;
}
const ParticleConteneur& plasma_effects() {
  static const ParticleConteneur list{{kPlasmaTemplate, kArmCannonFlashTemplate}};
  return list;
}
// The second entry is the charge glow and not the plain flash; the laser's flash comes as a child
// of that glow, made in build_charge.
const ParticleConteneur& laser_effects() {
  static const ParticleConteneur list{{kArmCannonLaserTemplate, kArmCannonChargeTemplate}};
  return list;
}
const ParticleConteneur& pellet_effects() {
  static const ParticleConteneur list{{kArmCannonPelletTemplate}};
  return list;
}

// Local frame: the origin is the hand's centre, inside the back of the barrel; the barrel
// points along +y, the way the shots leave it.
constexpr float kBack = -0.18f;
// Works out to y = -0.18 + 0.8 + 0.05 = 0.67. The barrel's collider ends at 0.62, so shots start
// 0.05 m clear of it.
constexpr Vec2 kMuzzle{0, kBack + kLength + 0.05f};

// Makes the bolt and the plasma shot, which differ only in effect list and impulse. The list is
// kept by address, so it must outlive the kit; a temporary would leave the ability with a dangling
// pointer.
ArmCannonGreen* add_shot(GameObject* kit, Rigidbody2D* rb, GameObject* spawn, const ParticleConteneur& list,
                         float impulse, bool recoil) {
  auto* a = kit->add_component<ArmCannonGreen>();
  a->arme = kit;
  a->rb = rb;
  a->SpawnPoint = spawn;
  a->shot = clip(ClipRole::Throw);
  a->SpeedBullet = impulse;
  a->Recoil = recoil;
  a->recoilForce = kBoltRecoil;
  a->defaultRot = 90;
  a->ListPrefabEffect = &list;
  a->set_enabled(false);
  return a;
}

GameObject* build_arm_cannon(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("ArmCannon", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(2);
  // Middle of the barrel: -0.18 + 0.4 = 0.22, so the collider and the body sprite both run from y
  // = -0.18 to 0.62.
  const Vec2 centre{0, kBack + kLength * 0.5f};
  auto* barrel = root->add_component<BoxCollider2D>();
  barrel->set_size({0.3f, kLength});
  barrel->set_offset(centre);
  // The joint turns about the local origin, which is the hand's centre and lies inside the barrel
  // rather than at its end.
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});

  SpriteRenderer* body = add_sprite(root, "Barrel", centre, {0.3f, kLength}, Color::rgb8(92, 104, 118), kKitSorting);
  body->shape = SpriteShape::RoundedBox;
  body->corner_radius = 0.08f;
  // Centred at y = 0.59 and 0.12 high, the ring covers 0.53 to 0.65 and so laps over the barrel's
  // end at 0.62.
  SpriteRenderer* ring = add_sprite(root, "Muzzle", {0, kMuzzle.y - 0.08f}, {0.38f, 0.12f}, Color::rgb8(48, 54, 64),
                                    kKitSorting + 1);
  ring->shape = SpriteShape::RoundedBox;
  ring->corner_radius = 0.04f;
  SpriteRenderer* bands = add_sprite(root, "Band", {0, kBack + 0.12f}, {0.34f, 0.1f}, Color::rgb8(48, 54, 64), kKitSorting + 1);
  bands->shape = SpriteShape::RoundedBox;
  // Colour 0 is only the starting value; the controller's tint replaces it.
  SpriteRenderer* indicator = add_sprite(root, "Indicator", {0, centre.y + 0.08f}, {0.16f, 0.16f}, kColours[0], kKitSorting + 2);
  indicator->shape = SpriteShape::Circle;
  GameObject* spawn = e.create_object("Spawn", root);
  spawn->transform().set_local_position(Vec3{kMuzzle, 0});

  auto* cw = add_hit_detector(root, kBarrel);
  auto* cont = root->add_component<ArmCannonCont>();
  cont->firesAgainstAim = true;
  cont->hj = hinge;
  cont->Rb = rb;
  cont->maniement = kManiement;
  cont->weapData = &arm_cannon_data();
  cont->colSch = &arm_cannon_palette();
  cont->sp = indicator;
  cont->colWeap = {Ref<CollisionWeapon>(cw)};
  cont->TimeRepeatShoot = kRepeatShoot;

  auto* laser = root->add_component<ArmCannonRedLaser>();
  laser->arme = root;
  laser->rb = rb;
  laser->SpawnPoint = spawn;
  laser->shot = clip(ClipRole::Explosion);
  laser->prep = clip(ClipRole::Shield);
  laser->SpeedBullet = kLaserImpulse;
  laser->recoilForce = kLaserPull;
  laser->ListPrefabEffect = &laser_effects();
  laser->set_enabled(false);
  // Position here is the ability number: 0 bolt, 1 laser, 2 plasma. Reordering these without the
  // tuning arrays would, for example, give the laser's 45-step duration and 140-step cooldown to
  // another shot.
  cont->Abilities = {Ref<ABILITY_CLASS>(add_shot(root, rb, spawn, bolt_effects(), kBoltImpulse, true)), Ref<ABILITY_CLASS>(laser),
                     Ref<ABILITY_CLASS>(add_shot(root, rb, spawn, plasma_effects(), kPlasmaImpulse, true))};

  // Held outside Abilities, so activePower cannot pick the pellets as a release shot.
  cont->ConstantShot = add_pellet_stream(root, rb, spawn, kConstantPool, kPelletImpulse, pellet_effects());
  return root;
}

// The laser's charge: a growing glow at the muzzle whose first child is the flash of the shot.
GameObject* build_charge(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = build_flash(parent, kArmCannonChargeTemplate, kCharge);
  GameObject* flash = build_flash(root, "LaserFlash", kFlash);
  // Index 0 keeps the flash as the first child even if build_flash has given the root children of
  // its own.
  flash->transform().set_sibling_index(0);
  return root;
}

}  // namespace

namespace kits {
namespace {
// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr.
constexpr TemplateDef kEffects[] = {
    {kArmCannonBoltTemplate, [](GameObject* p) { return build_bolt(p, kArmCannonBoltTemplate, kBolt); }},
    {kArmCannonPelletTemplate, [](GameObject* p) { return build_bolt(p, kArmCannonPelletTemplate, kPellet); }},
    {kArmCannonLaserTemplate, [](GameObject* p) { return build_bolt(p, kArmCannonLaserTemplate, kLaser); }},
    {kArmCannonChargeTemplate, build_charge},
    {kArmCannonFlashTemplate, [](GameObject* p) { return build_flash(p, kArmCannonFlashTemplate, kFlash); }},
};
}  // namespace
// A const at namespace scope has internal linkage by default; this declaration makes the record
// visible to other source files.
extern const KitRecord arm_cannon;
const KitRecord arm_cannon{8, "Arm cannon", {kArmCannonKitTemplate, build_arm_cannon}, kEffects};
}  // namespace kits

}  // namespace hf
