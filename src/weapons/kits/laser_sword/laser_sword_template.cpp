/*
 * Builds the laser sword as a hinged body with blade sprites, three indicators, a spawn point at
 * the tip, a controller and two ability components, and publishes it with its two shot templates
 * as a KitRecord. Abilities are numbered force, electric, throw, and the durations, cooldowns,
 * colours, indicators and ability list follow that order. The throw is given the controller
 * because it opens and closes the controller's hinge and reads its distance. It needs no effect
 * template, since the sword itself is what flies.
 */
#include "weapons/kits/laser_sword/laser_sword_template.h"

#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/laser_sword/laser_sword_cont.h"

namespace hf {

using namespace laser_sword_tuning;
using namespace assets;

const WeaponData& laser_sword_data() {
  static const WeaponData data{{kForceSteps, kElectricSteps, kThrowSteps},
                               {kForceCooldown, kElectricCooldown, kThrowCooldown},
                               {kIndicColour[0], kIndicColour[1], kIndicColour[2]}};
  return data;
}

namespace {

// The positions match bullets in LaserswordAbilities: 0 is the force shot and 1 the electric one.
const ParticleConteneur& shot_effects() {
  static const ParticleConteneur list{{kLaserSwordForceTemplate, kLaserSwordElectricTemplate}};
  return list;
}

// Local frame: the origin is the hand on the hilt; the blade rises (+y) to its point.
GameObject* build_laser_sword(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("LaserSword", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(2);
  // This is the value catch_sword restores, so the sword handles the same before a throw and after
  // a catch.
  rb->set_gravity_scale(LaserswordLaunch::kHeldGravity);
  auto* blade = root->add_component<BoxCollider2D>();
  blade->set_size({0.1f, kBlade});
  // Half the blade's length is added so that the box starts at y = 0.14, level with the emitter,
  // and ends at the blade's point.
  blade->set_offset({0, 0.14f + kBlade * 0.5f});
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});
  auto* telep = root->add_component<teleportable>();
  telep->set_enabled(false);

  SpriteRenderer* glow = add_sprite(root, "Glow", {0, 0.14f + kBlade * 0.5f}, {0.16f, kBlade}, kBladeColour.with_alpha(0.55f),
                                    kKitSorting);
  glow->shape = SpriteShape::Capsule;
  // The core shares the glow's centre but has 95% of its length, so the glow shows past it by 2.5%
  // of the blade at either end.
  SpriteRenderer* core = add_sprite(root, "Core", {0, 0.14f + kBlade * 0.5f}, {0.06f, kBlade * 0.95f}, Color::white(),
                                    kKitSorting + 1);
  core->shape = SpriteShape::Capsule;
  SpriteRenderer* hilt = add_sprite(root, "Hilt", {0, 0}, {0.09f, 0.3f}, Color::rgb8(60, 64, 74), kKitSorting + 2);
  hilt->shape = SpriteShape::RoundedBox;
  hilt->corner_radius = 0.03f;
  SpriteRenderer* emitter = add_sprite(root, "Emitter", {0, 0.14f}, {0.13f, 0.05f}, Color::white(), kKitSorting + 3);
  emitter->shape = SpriteShape::RoundedBox;
  emitter->corner_radius = 0.02f;
  std::array<Ref<GameObject>, 3> indic;
  for (size_t k = 0; k < indic.size(); ++k) {
    GameObject* o = e.create_object("Indicator", root);
    SpriteRenderer* gem = add_sprite(o, "Gem", {0, 0.02f}, {0.08f, 0.08f}, kIndicColour[k], kKitSorting + 4);
    gem->shape = SpriteShape::Circle;
    // The indicators start hidden, and show_ready later turns on the one for the loaded ability.
    o->set_active(false);
    indic[k] = o;
  }
  GameObject* spawn = e.create_object("Spawn", root);
  // The shots leave from the tip, 0.14 + kBlade above the hand, which is also where the collider
  // ends.
  spawn->transform().set_local_position(Vec3{0, 0.14f + kBlade, 0});

  auto* cw = add_hit_detector(root, kBladeHit);
  auto* cont = root->add_component<LaserswordCont>();
  cont->hj = hinge;
  cont->Rb = rb;
  cont->maniement = kManiement;
  cont->weapData = &laser_sword_data();
  // The emitter is the one sprite given to the controller; the glow and the core are left out and
  // keep the blade's look.
  cont->sp = {Ref<SpriteRenderer>(emitter)};
  cont->colWeap = {Ref<CollisionWeapon>(cw)};
  cont->Indic = indic;

  // Shots 0 and 1 share one component: each keeps its own shot body.
  auto* shots = root->add_component<LaserswordAbilities>();
  shots->SpawnPoint = spawn;
  shots->rb = rb;
  shots->force = clip(ClipRole::Whoosh);
  shots->electric = clip(ClipRole::Shield);
  shots->speedLaunch = kSpeedLaunch;
  shots->defaultRot = kDefaultRot;
  shots->ListPrefabEffect = &shot_effects();
  auto* throw_ab = root->add_component<LaserswordLaunch>();
  throw_ab->lasersword = cont;
  // This is the same body as cont->Rb; LaserswordLaunch uses both references, so they have to
  // agree.
  throw_ab->rbLasersword = rb;
  throw_ab->telep = telep;
  throw_ab->launch = clip(ClipRole::Throw);
  throw_ab->LaunchSpeed = kLaunchSpeed;
  throw_ab->RotSpeed = kRotSpeed;
  // The shots component is listed twice so that numbers 0 and 1 both lead to it, and the number
  // then selects the body. The throw has to stay at 2, the number the shots component ignores.
  cont->Abilities = {Ref<ABILITY_CLASS>(shots), Ref<ABILITY_CLASS>(shots), Ref<ABILITY_CLASS>(throw_ab)};
  return root;
}

}  // namespace

namespace kits {
namespace {
// The names have to be the ones listed in shot_effects, so that an effect asked for by index has a
// template to be built from.
constexpr TemplateDef kEffects[] = {
    {kLaserSwordForceTemplate, [](GameObject* p) { return build_bolt(p, kLaserSwordForceTemplate, kForce); }},
    {kLaserSwordElectricTemplate, [](GameObject* p) { return build_bolt(p, kLaserSwordElectricTemplate, kElectric); }},
};
}  // namespace
// Declared extern first because the const definition alone would stay private to this source file.
extern const KitRecord laser_sword;
const KitRecord laser_sword{27, "Laser sword", {kLaserSwordKitTemplate, build_laser_sword}, kEffects};
}  // namespace kits

}  // namespace hf
