/*
 * Builds the arm cannon, bazooka and bomb thrower as object trees and wires each weapon's script
 * to the parts it uses. Every build makes a root with a body, a collider and a hinge, adds the
 * sprites, then attaches the script and fills its fields with shots and sound clips that hang
 * under that root. The bind functions run later, on a mounted instance, and supply what a template
 * cannot hold: the carrying fighter and whether a bot aims. The k-constants shared with other code
 * come from the header, while offsets and shapes are set here as fractions of the weapon's length
 * or radius.
 */
#include "assets/legacy/launcher_templates.h"

#include "assets/legacy/legacy_parts.h"
#include "assets/sounds/clips.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/kits/bomb/bomb_template.h"
#include "weapons/legacy/arm_cannon.h"
#include "weapons/legacy/bazouka.h"
#include "weapons/legacy/bomb.h"

namespace hf::assets::legacy {

namespace {
constexpr Color kSteel{0.5f, 0.53f, 0.6f};
constexpr Color kDark{0.25f, 0.27f, 0.3f};
constexpr Color kOlive{0.35f, 0.42f, 0.25f};

// Places a flash in its parent's local space at z 0 and hands the same pointer back, so that the
// call can wrap a build inside an assignment. The flash must not be null.
GameObject* at_muzzle(GameObject* flash, Vec2 at) {
  flash->transform().set_local_position(Vec3{at, 0});
  return flash;
}
}  // namespace

namespace arm_cannon {

// The box and the barrel are centred at 0.4 of the length, so with 0.8 m they run from -0.08 to
// 0.72 m and the grip, at the origin, sits 8 cm inside the back end.
GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = held_root(kTemplate, parent, kMass, {kLength, 0.24f}, {kLength * 0.4f, 0});
  add_sprite(root, "Barrel", {kLength * 0.4f, 0}, {kLength, 0.24f}, kSteel, kKitSorting);
  add_sprite(root, "Muzzle", {kLength * 0.85f, 0}, {0.12f, 0.3f}, kDark, kKitSorting + 1);
  SpriteRenderer* ready = indicator(root, {kLength * 0.3f, 0}, 0.14f);
  // The barrel's front end: its centre at 0.32 m plus half of 0.8 m gives 0.72 m, which is 0.9 of
  // the length.
  const Vec2 muzzle{kLength * 0.9f, 0};

  auto* s = root->add_component<ArmCannon>();
  s->sk.maniment = kManiment;
  // Speed and speed are two fields that differ only in case: the first takes the pellet impulse of
  // 1.8, the second the power shots' 4. Swapping them still compiles.
  s->Speed = kSpeed;
  s->speed = kPowerSpeed;
  s->arrow = pool(kPool, [&](int) { return build_bolt(root, "Pellet", kPellet); });
  s->SuperBullet = build_bolt(root, "Grenade", kGrenade);
  s->SuperBullet1 = build_bolt(root, "Laser", kLaser);
  s->SuperBullet2 = build_bolt(root, "Missile", kMissile);
  s->PlasmaLaunch = at_muzzle(build_flash(root, "GrenadeFlash", kFlash), muzzle);
  s->PlasmaRedLaunch = at_muzzle(build_flash(root, "LaserCharge", kCharge), muzzle);
  s->PlasmaRedLaunchExpl = at_muzzle(build_flash(root, "LaserFlash", kBlast), muzzle);
  // Seven objects, the four pellets first and then the three power shots. The flashes are left out
  // of this list.
  s->sk.ob = joined(s->arrow, {s->SuperBullet, s->SuperBullet1, s->SuperBullet2});
  s->gunsprite = ready;
  s->PowerShotsS = clip(ClipRole::Whoosh);
  s->PowerPlasmaGrenad = clip(ClipRole::Throw);
  s->PowerLaserPrepS = clip(ClipRole::Shield);
  s->PowerLaserS = clip(ClipRole::Explosion);
  s->PowerMonteS = clip(ClipRole::Whoosh);
  return root;
}

// Does nothing on a root without the script. The carrier's parts are stored as raw pointers, with
// no null check here.
void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (ArmCannon* s = root.get_component<ArmCannon>()) {
    s->sk.drive_by(carrier, bot);
    s->corps = carrier.corpsR.get();
    s->corps2 = carrier.RelativeCorpsPoint.get();
    s->tete = carrier.tete.get();
  }
}

}  // namespace arm_cannon

namespace bazooka {

// Here the centre lies at 0.3 of the length, so the 1.2 m tube runs from -0.24 to 0.96 m and a
// fifth of it is behind the grip.
GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = held_root(kTemplate, parent, kMass, {kLength, 0.26f}, {kLength * 0.3f, 0});
  add_sprite(root, "Tube", {kLength * 0.3f, 0}, {kLength, 0.26f}, kOlive, kKitSorting);
  add_sprite(root, "Mouth", {kLength * 0.8f, 0}, {0.14f, 0.34f}, kDark, kKitSorting + 1);
  add_sprite(root, "Grip", {0, -0.14f}, {0.08f, 0.2f}, kDark, kKitSorting - 1);
  SpriteRenderer* ready = indicator(root, {kLength * 0.1f, 0.07f}, 0.12f);

  auto* s = root->add_component<Bazouka>();
  s->sk.maniment = kManiment;
  s->SpeedBull = kSpeedBull;
  s->speed = kSpeed;
  s->arrow = pool(kPool, [&](int) { return build_bolt(root, "Shot", kShot); });
  s->SuperBullet = build_bolt(root, "BigShot", kBigShot);
  // At 1.02 m the flash starts 6 cm past the tube's end, just inside the front edge of the mouth
  // sprite (0.89 to 1.03 m).
  s->SuperShootParticle = at_muzzle(build_flash(root, "BackBlast", kMuzzle), {kLength * 0.85f, 0});
  s->sk.ob = joined(s->arrow, {s->SuperBullet});
  // This is the hinge held_root added, the same one that mount() ties to the hand, so the script
  // can reach the joint that holds it.
  s->mainHing = root->get_component<HingeJoint2D>();
  s->gunsprite = ready;
  s->PowerAbility = clip(ClipRole::Whoosh);
  s->PowerAbilityBigShot = clip(ClipRole::Explosion);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (Bazouka* s = root.get_component<Bazouka>()) {
    s->sk.drive_by(carrier, bot);
    s->Corps = carrier.corpsR.get();
  }
}

}  // namespace bazooka

namespace bomb_thrower {

// held_root gives a box, so this build adds its own disc and hinge to the bare kit root. The
// anchor at the origin makes the hand hold the bomb by its middle.
GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = kit_root(kTemplate, parent, kMass);
  root->add_component<CircleCollider2D>()->set_radius(kRadius);
  root->add_component<HingeJoint2D>()->set_anchor({0, 0});
  auto* own = root->add_component<SpriteRenderer>();
  own->shape = SpriteShape::Circle;
  own->size = {kRadius * 2, kRadius * 2};
  own->color = Color::white();
  own->sorting_order = kKitSorting;
  add_sprite(root, "Fuse", {0, kRadius}, {0.05f, 0.12f}, kDark, kKitSorting + 1);
  // A disc 0.6 m across over the 0.4 m bomb, sorted above both the bomb and its fuse, whose top at
  // 0.26 m stays within the disc's 0.3 m radius. It starts disabled.
  SpriteRenderer* mega = add_sprite(root, "Mega", {0, 0}, {kRadius * 3, kRadius * 3}, Color{0.85f, 0.22f, 0.2f}, kKitSorting + 2);
  mega->shape = SpriteShape::Circle;
  mega->set_enabled(false);

  auto* s = root->add_component<bomb>();
  s->sk.maniment = kManiment;
  s->Speed = kSpeed;
  // waiting_bomb returns null while the bomb template is not registered, and pool() keeps such
  // nulls, so the vector has three slots either way.
  s->SuperBullet = pool(kPool, [&](int) { return waiting_bomb(kBombTemplate, root); });
  s->MegaBomb = waiting_bomb(kMegaBombTemplate, root);
  s->MegaBombsprite = mega;
  s->sk.ob = joined(s->SuperBullet, {s->MegaBomb});
  s->PowerAbility = clip(ClipRole::Throw);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (bomb* s = root.get_component<bomb>()) s->sk.drive_by(carrier, bot);
}

}  // namespace bomb_thrower

}  // namespace hf::assets::legacy
