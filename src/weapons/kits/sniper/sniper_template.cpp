#include "weapons/kits/sniper/sniper_template.h"

#include "arena/destroy_in_time.h"
#include "assets/sounds/clips.h"
#include "core/layers.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/sniper/sniper_cont.h"

namespace hf {

using namespace sniper_tuning;
using namespace assets;

const WeaponData& sniper_data() {
  static const WeaponData data{{kDuration}, {kCooldown}, {kReady}};
  return data;
}

namespace {

const ParticleConteneur& sniper_effects() {
  static const ParticleConteneur list{{kSniperBulletTemplate}};
  return list;
}

// Local frame: the origin is the grip in the first hand; the barrel points along +x. The parts
// that turn with the aim sit at x 0 and draw themselves forward, so that the rifle, which turns
// with the aim, only flips upright when it points left.
GameObject* build_sniper(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Sniper", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(2);
  auto* body = root->add_component<BoxCollider2D>();
  body->set_size({kMuzzle + 0.35f, 0.13f});
  body->set_offset({(kMuzzle - 0.35f) * 0.5f, 0});
  auto* grip = root->add_component<HingeJoint2D>();
  grip->set_anchor({0, 0});
  auto* fore = root->add_component<HingeJoint2D>();
  fore->set_anchor({kForeGrip, 0});

  SpriteRenderer* rifle = add_sprite(root, "Rifle", {0, 0}, {1, 1}, kReady, kKitSorting);
  rifle->shape = SpriteShape::Polygon;
  rifle->points = {{-0.35f, -0.1f}, {-0.35f, 0.06f}, {0.05f, 0.06f}, {0.1f, 0.035f}, {kMuzzle, 0.035f},
                   {kMuzzle, -0.025f}, {0.1f, -0.025f}, {0, -0.12f}, {-0.12f, -0.05f}};
  SpriteRenderer* lens = add_sprite(root, "Scope", {0, 0}, {1, 1}, Color::rgb8(40, 44, 52), kKitSorting + 1);
  lens->shape = SpriteShape::Polygon;
  lens->points = {{0.05f, 0.08f}, {0.45f, 0.08f}, {0.5f, 0.13f}, {0.5f, 0.17f}, {0.0f, 0.17f}, {0.0f, 0.12f}};
  GameObject* sight = e.create_object("Sight", root);
  SpriteRenderer* beam = add_sprite(sight, "Beam", {kMuzzle + 3, 0}, {6, 0.025f}, Color{1, 0.1f, 0.1f, 0.55f},
                                    kKitSorting - 1);
  beam->shape = SpriteShape::Box;
  sight->set_active(false);
  GameObject* spawn = e.create_object("Muzzle", root);
  spawn->transform().set_local_position(Vec3{kMuzzle + 0.1f, 0.005f, 0});
  auto* cw = add_hit_detector(root, kStock);

  auto* shoot = root->add_component<ShootSniper>();
  shoot->arme = root;
  shoot->rb = rb;
  shoot->SpawnPoint = spawn;
  shoot->shot = clip(ClipRole::Explosion);
  shoot->bullets.resize(kPool);
  shoot->SpeedBullet = kSpeedBullet;
  shoot->Recoil = true;
  shoot->recoilForce = kRecoil;
  shoot->ListPrefabEffect = &sniper_effects();
  // Left switched on: it starts with the kit (see KitAbility::start).

  auto* cont = root->add_component<SniperCont>();
  cont->hj1 = grip;
  cont->hj2 = fore;
  cont->limbJoints = {{grip, OwnerLimb::Hand1}, {fore, OwnerLimb::Hand2}};
  cont->Rb = rb;
  cont->maniement = kManiment;
  cont->weapData = &sniper_data();
  cont->sp = {Ref<SpriteRenderer>(rifle)};
  cont->spRifle = rifle;
  cont->spSniper = lens;
  cont->viseur = sight;
  cont->recharge = clip(ClipRole::Button);
  cont->colWeap = {Ref<CollisionWeapon>(cw)};
  cont->Abilities = {Ref<ABILITY_CLASS>(shoot)};
  shoot->sniper = cont;
  return root;
}

// The bullet: a fast slug that explodes on what it meets, with its explosion (a burst and a
// push), left in the world when the bullet first starts.
GameObject* build_bullet(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* o = build_bolt(parent, kSniperBulletTemplate, kBullet);
  auto* effect = o->get_component<Effect>();
  GameObject* blast = e.create_object("Explosion", o);
  blast->set_layer(layers::kTeamWeapon[0]);
  auto* ps = blast->add_component<ParticleSystem>();
  ps->config = burst(Color::black(), 24, 7, 0.35f, 0.16f);
  auto* area = blast->add_component<CircleCollider2D>();
  area->set_trigger(true);
  area->set_radius(kBlastRadius);
  auto* push = blast->add_component<PointEffector2D>();
  // Authored as team 0's: team 1's body layer without team 0's means every other team.
  push->set_collider_mask(layers::mask(layers::kTeamBody[1]));
  blast->add_component<DestroyInTime>()->timeToDesactive = kBlastSteps;
  blast->set_active(false);
  effect->GameObjlayer.emplace_back(blast);
  effect->PointEff.emplace_back(push);
  auto* bull = o->add_component<BullSn>();
  bull->rb = o->get_component<Rigidbody2D>();
  bull->Explose = blast;
  bull->ls = ps;
  bull->peExpl = push;
  bull->s = clip(ClipRole::Clash);
  bull->h = clip(ClipRole::Hit);
  bull->c = clip(ClipRole::Hit);
  bull->e = clip(ClipRole::Explosion);
  return o;
}

}  // namespace

namespace kits {
namespace {
constexpr TemplateDef kEffects[] = {{kSniperBulletTemplate, build_bullet}};
}  // namespace
extern const KitRecord sniper;
const KitRecord sniper{31, "Sniper", {kSniperKitTemplate, build_sniper}, kEffects};
}  // namespace kits

}  // namespace hf
