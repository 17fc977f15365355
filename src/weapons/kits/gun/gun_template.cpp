#include "weapons/kits/gun/gun_template.h"

#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/instante_projectil.h"
#include "weapons/framework/kit_record.h"
#include "weapons/framework/team_colour.h"
#include "weapons/kits/gun/gun_cont.h"

namespace hf {

using namespace gun_tuning;
using namespace assets;

const WeaponData& gun_data() {
  static const WeaponData data{{kShotSteps}, {kCooldown}, {Color::white()}};
  return data;
}

namespace {

const ParticleConteneur& bullet_effects() {
  static const ParticleConteneur list{{kGunBulletTemplate}};
  return list;
}
const ParticleConteneur& pellet_effects() {
  static const ParticleConteneur list{{kGunPelletTemplate}};
  return list;
}
// The gun's body takes a darker shade of the owner's team colour.
const ColorSheme& gun_team_colours() {
  static const ColorSheme palette{
      {Color{0.2f, 0.45f, 0.55f}, Color{0.6f, 0.55f, 0.2f}, Color{0.2f, 0.5f, 0.25f}, Color{0.5f, 0.25f, 0.5f}}};
  return palette;
}

// Local frame, facing right: the gun lies along x, symmetric about the origin (its centre of
// mass), held at its back end (+x) with its muzzle at the other (-x); the pull of the stick
// points the muzzle the way the shots go, against the aim. Its parts mirror in x to face left.
GameObject* build_gun(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Gun", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(3);
  auto* box = root->add_component<BoxCollider2D>();
  box->set_size({kLength, 0.16f});
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor({kGripX, 0});

  SpriteRenderer* body = add_sprite(root, "Body", {0, 0}, {kLength, 0.16f}, gun_team_colours().at(0), kKitSorting);
  body->shape = SpriteShape::RoundedBox;
  body->corner_radius = 0.04f;
  SpriteRenderer* muzzle = add_sprite(root, "Muzzle", {-kLength * 0.5f - 0.03f, 0}, {0.08f, 0.2f},
                                      Color::rgb8(40, 42, 48), kKitSorting + 1);
  muzzle->shape = SpriteShape::RoundedBox;
  muzzle->corner_radius = 0.02f;
  SpriteRenderer* indicator = add_sprite(root, "Indicator", {kGripX * 0.4f, 0}, {0.1f, 0.1f}, Color::white(), kKitSorting + 2);
  indicator->shape = SpriteShape::Circle;
  GameObject* reload = e.create_object("Reload", root);
  reload->transform().set_local_position(Vec3{0, 0.28f, 0});
  SpriteRenderer* dots = add_sprite(reload, "Dots", {0, 0}, {0.3f, 0.08f}, Color{1, 1, 1, 0.85f}, kKitSorting + 3);
  dots->shape = SpriteShape::Capsule;
  reload->set_active(false);
  // The muzzle's flash shows the owner's team colour.
  SpriteRenderer* flash = add_sprite(muzzle->game_object(), "Flash", {-0.05f, 0}, {0.06f, 0.12f}, Color::white(),
                                     kKitSorting + 2);
  flash->shape = SpriteShape::Circle;

  auto* eff = root->add_component<Effect>();
  auto* flash_colour = root->add_component<SpriteColTeam>();
  flash_colour->colTeam = &team_palette();
  flash_colour->sp = flash;
  eff->colTeam.emplace_back(flash_colour);

  auto* cw = add_hit_detector(root, kGunHit);
  auto* cont = root->add_component<gunCont>();
  cont->hj = hinge;
  cont->Rb = rb;
  cont->maniement = kManiement;
  cont->weapData = &gun_data();
  cont->spGun = body;
  cont->sp2 = muzzle;
  cont->spIndic = indicator;
  cont->sp = {Ref<SpriteRenderer>(indicator)};
  cont->colTeamIndic = &team_palette();
  cont->colTeam = &gun_team_colours();
  cont->Reload = reload;
  cont->eff = eff;
  cont->colWeap = {Ref<CollisionWeapon>(cw)};
  cont->TimeRepeatShoot = kRepeatShoot;

  // After the controller: the burst takes its first step on the release step.
  auto* burst = root->add_component<gunTrileShot>();
  burst->gun = cont;
  burst->rb = rb;
  burst->sp = muzzle;
  burst->tripleShot = clip(ClipRole::Explosion);
  burst->bullets.resize(kBurst);
  burst->SpeedBullet = kSpeedBullet;
  burst->recoil = kRecoil;
  burst->angleDispers = kAngleDispers;
  burst->ListPrefabEffect = &bullet_effects();
  cont->Abilities = {Ref<ABILITY_CLASS>(burst)};

  cont->ConstantShot = add_pellet_stream(root, rb, muzzle->game_object(), kConstantPool, kPelletImpulse, pellet_effects());
  return root;
}

}  // namespace

namespace kits {
namespace {
constexpr TemplateDef kEffects[] = {
    {kGunBulletTemplate, [](GameObject* p) { return build_bolt(p, kGunBulletTemplate, kBullet); }},
    {kGunPelletTemplate, [](GameObject* p) { return build_bolt(p, kGunPelletTemplate, kPellet); }},
};
}  // namespace
extern const KitRecord gun;
const KitRecord gun{15, "Gun", {kGunKitTemplate, build_gun}, kEffects};
}  // namespace kits

}  // namespace hf
