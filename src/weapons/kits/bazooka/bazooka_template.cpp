/*
 * Assembles the bazooka as a single body with its tube, hinge, indicator, controller, banana
 * ability and pellet stream, and registers it with the templates of its banana, pellet and
 * back-blast. The pieces are wired by pointer here, while the projectiles are named in lists and
 * copied from their templates at play time. Positions are authored for a kit facing right; the
 * controller mirrors them later.
 */
#include "weapons/kits/bazooka/bazooka_template.h"

#include "assets/sounds/clips.h"
#include "assets/weapons/shot_parts.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/instante_projectil.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/bazooka/bazooka_cont.h"

namespace hf {

using namespace bazooka_tuning;
using namespace assets;

const WeaponData& bazooka_data() {
  static const WeaponData data{{kShotSteps}, {kCooldown}, {kReady}};
  return data;
}

namespace {

const ParticleConteneur& banana_effects() {
  // BazookaBanana picks from this list by index: 0 is the projectile and 1 the back-blast, so the
  // order must hold.
  static const ParticleConteneur list{{kBazookaBananaTemplate, kBazookaBlastTemplate}};
  return list;
}
const ParticleConteneur& pellet_effects() {
  static const ParticleConteneur list{{kBazookaPelletTemplate}};
  return list;
}

// Local frame, facing right: the origin is the hand's centre, just below the tube, which
// lies along x over the shoulder with its mouth forward (+x).
constexpr Vec2 kTubeAt{0.12f, 0.16f};
constexpr Vec2 kGrip{-0.08f, 0};

GameObject* build_bazooka(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Bazooka", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(3);
  auto* tube = root->add_component<BoxCollider2D>();
  tube->set_size({kLength, 0.28f});
  tube->set_offset(kTubeAt);
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor(kGrip);
  hinge->set_use_limits(true);
  hinge->set_limits(-50, 50);

  // The tube sprite is one drawing: its child parts move and flip with it.
  SpriteRenderer* body = add_sprite(root, "Tube", kTubeAt, {kLength, 0.28f}, Color::rgb8(84, 110, 66), kKitSorting);
  body->shape = SpriteShape::RoundedBox;
  body->corner_radius = 0.1f;
  // The ring's centre is at 0.65 - 0.06 = 0.59 and it is 0.14 wide, so it ends at 0.66, just past
  // the tube's end at 0.65.
  SpriteRenderer* mouth = add_sprite(body->game_object(), "Mouth", {kLength * 0.5f - 0.06f, 0}, {0.14f, 0.36f},
                                     Color::rgb8(52, 64, 44), kKitSorting + 1);
  mouth->shape = SpriteShape::RoundedBox;
  mouth->corner_radius = 0.05f;
  SpriteRenderer* back = add_sprite(body->game_object(), "Back", {-kLength * 0.5f + 0.06f, 0}, {0.14f, 0.34f},
                                    Color::rgb8(52, 64, 44), kKitSorting + 1);
  back->shape = SpriteShape::RoundedBox;
  // The grip is a child of the tube, so the tube's offset is subtracted: -0.08 - 0.12 = -0.2,
  // which puts it back at kGrip.x in the kit's frame.
  SpriteRenderer* grip = add_sprite(body->game_object(), "Grip", {kGrip.x - kTubeAt.x, -0.2f}, {0.1f, 0.22f},
                                    Color::rgb8(60, 44, 30), kKitSorting - 1);
  grip->shape = SpriteShape::RoundedBox;
  // It hangs on the root, not on the tube, because the controller mirrors it separately: x is 0.12
  // - 0.3 = -0.18 facing right and 0.18 facing left.
  SpriteRenderer* indicator = add_sprite(root, "Indicator", {kTubeAt.x - 0.3f, kTubeAt.y + 0.02f}, {0.3f, 0.1f}, kReady, kKitSorting + 2);
  indicator->shape = SpriteShape::Capsule;
  GameObject* spawn = e.create_object("Spawn", root);
  // Bananas and pellets share this point at the tube's centre, not at its mouth.
  spawn->transform().set_local_position(Vec3{kTubeAt, 0});

  auto* cw = add_hit_detector(root, kTubeHit);
  auto* cont = root->add_component<BazookaCont>();
  cont->firesAgainstAim = true;
  cont->hj = hinge;
  cont->RbBazzoka = rb;
  cont->maniement = kManiement;
  cont->weapData = &bazooka_data();
  cont->sp = body;
  cont->spIndic = indicator;
  cont->colWeap = {Ref<CollisionWeapon>(cw)};
  cont->TimeRepeatShoot = kRepeatShoot;

  auto* banana = root->add_component<BazookaBanana>();
  banana->arme = root;
  banana->rb = rb;
  banana->SpawnPoint = spawn;
  banana->shot = clip(ClipRole::Explosion);
  // This makes three empty slots; the first shot fills them. The size set here is the whole pool,
  // and an empty vector would mean no banana is fired.
  banana->bullets.resize(kPool);
  banana->SpeedBullet = kBananaImpulse;
  banana->Recoil = kRecoil;
  banana->ListPrefabEffect = &banana_effects();
  banana->set_enabled(false);
  cont->BananaShot = banana;

  cont->ConstantShot = add_pellet_stream(root, rb, spawn, kConstantPool, kPelletImpulse, pellet_effects());
  return root;
}

}  // namespace

namespace kits {
namespace {
// Every name listed in banana_effects and pellet_effects needs an entry here, with the same name
// passed to its builder.
constexpr TemplateDef kEffects[] = {
    {kBazookaBananaTemplate, [](GameObject* p) { return build_bolt(p, kBazookaBananaTemplate, kBanana); }},
    {kBazookaPelletTemplate, [](GameObject* p) { return build_bolt(p, kBazookaPelletTemplate, kPellet); }},
    {kBazookaBlastTemplate, [](GameObject* p) { return build_flash(p, kBazookaBlastTemplate, kBackBlast); }},
};
}  // namespace
// Without this declaration the const record below would have internal linkage and could not be
// reached from other source files.
extern const KitRecord bazooka;
const KitRecord bazooka{3, "Bazooka", {kBazookaKitTemplate, build_bazooka}, kEffects};
}  // namespace kits

}  // namespace hf
