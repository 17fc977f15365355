/*
 * Builds the bomb held in the hand and the two bombs that can be thrown, normal and mega, from one
 * shared builder. The kit carries two throw abilities that differ in their effect list, and
 * BombCont chooses between them by its last draw. A thrown bomb contains its own smoke, an
 * inactive blast and the BombExplosion component that holds both, so once launched it needs
 * nothing more from the hand.
 */
#include "weapons/kits/bomb/bomb_template.h"

#include "assets/sounds/clips.h"
#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/bomb_explosion.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/instante_projectil.h"
#include "weapons/framework/kit_record.h"
#include "weapons/framework/team_colour.h"
#include "weapons/kits/bomb/bomb_cont.h"

namespace hf {

using namespace bomb_tuning;
using namespace assets;

const WeaponData& bomb_data() {
  // The ready colour is the look of the bomb in hand.
  static const WeaponData data{{kThrowSteps}, {kCooldown}, {kNormal.colour}};
  return data;
}

namespace {

// Each kind has a list of its own because BombCont fires both with the same ability number, 0; the
// list, not the number, tells the bombs apart.
const ParticleConteneur& bombs() {
  static const ParticleConteneur list{{kBombTemplate}};
  return list;
}
const ParticleConteneur& mega_bombs() {
  static const ParticleConteneur list{{kMegaBombTemplate}};
  return list;
}

// A thrown bomb: it rolls and bounces on the map (it is authored on team 0's wall-colliding
// weapon layer), smokes while its fuse burns, and explodes.
GameObject* build_bomb(GameObject* parent, const BombKind& k) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = e.create_object(k.mega ? "MegaBomb" : "Bomb", parent);
  root->set_layer(layers::kTeamThird[0]);
  root->set_tag(strings::kTagWeapon);
  auto* rb = root->add_component<Rigidbody2D>();
  rb->set_mass(k.mass);
  rb->set_angular_drag(0.3f);
  auto* cc = root->add_component<CircleCollider2D>();
  cc->set_radius(k.radius);
  cc->set_bounciness(0.35f);
  cc->set_friction(0.6f);
  auto* sp = root->add_component<SpriteRenderer>();
  sp->shape = SpriteShape::Circle;
  sp->size = {k.radius * 2, k.radius * 2};
  sp->color = k.colour;
  sp->sorting_order = kEffectSorting - 2;
  auto* effect = root->add_component<Effect>();
  effect->GameObjlayer.emplace_back(root);

  GameObject* smoke = e.create_object("Smoke", root);
  // The smoke starts at the top of the bomb, where a fuse would be. As a child it turns with the
  // bomb, so the source circles the centre while the bomb rolls.
  smoke->transform().set_local_position(Vec3{0, k.radius, 0});
  auto* smoke_ps = smoke->add_component<ParticleSystem>();
  ParticleConfig& sc = smoke_ps->config;
  sc.start_color = Color{1, 0.8f, 0.3f};
  // At 30 a second and lives of 0.2 to 0.4 seconds, some 6 to 12 particles show at once.
  sc.rate_over_time = 30;
  sc.start_speed_min = 0.5f;
  sc.start_speed_max = 1.5f;
  sc.start_lifetime_min = 0.2f;
  sc.start_lifetime_max = 0.4f;
  sc.start_size_min = 0.04f;
  sc.start_size_max = 0.09f;
  sc.cone_angle = 35;
  sc.color_over_lifetime = true;
  sc.color_end = Color{0.4f, 0.4f, 0.4f, 0};
  sc.sorting_order = kEffectSorting - 1;
  auto* smoke_colour = smoke->add_component<ParticleColTeam>();
  smoke_colour->colTeam = &team_palette();
  smoke_colour->ps = smoke_ps;
  effect->colTeam.emplace_back(smoke_colour);

  GameObject* blast = build_blast(root, "Blast", k.blast, effect);
  // The blast is built with the bomb but stays off, so it neither shows nor hits while the fuse
  // burns.
  blast->set_active(false);

  auto* bomb = root->add_component<BombExplosion>();
  bomb->Explosion = blast;
  bomb->Fumer = smoke;
  bomb->PowerAbilityEXPLOSE = clip(ClipRole::Explosion);
  bomb->timeToDesactive = k.fuse;
  bomb->MegaBomb = k.mega;
  return root;
}

// Called once for each kind on the same kit. Both abilities share the body and the spawn point,
// but each has its own pool of kPool slots, so throwing one kind does not use up the other's.
InstanteProjectil* add_throw(GameObject* kit, Rigidbody2D* body, GameObject* spawn, const ParticleConteneur& list) {
  auto* a = kit->add_component<InstanteProjectil>();
  a->arme = kit;
  a->rb = body;
  a->SpawnPoint = spawn;
  a->shot = clip(ClipRole::Throw);
  a->bullets.resize(kPool);
  a->SpeedBullet = kThrowImpulse;
  a->defaultRot = 0;
  a->parentWeap = false;  // thrown bombs leave the hand for good
  a->ListPrefabEffect = &list;
  a->set_enabled(false);
  return a;
}

// Local frame: the origin is the hand's centre; the bomb sits in the fist below it.
constexpr Vec2 kFist{0, -0.2f};

GameObject* build_bomb_kit(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("BombKit", parent, kKitMass);
  auto* rb = root->get_component<Rigidbody2D>();
  auto* cc = root->add_component<CircleCollider2D>();
  cc->set_radius(kNormal.radius);
  // The centre lies one radius below the fist, so the top of the ball touches it. The collider
  // keeps the normal bomb's size even while the mega bomb is shown.
  cc->set_offset({kFist.x, kFist.y - kNormal.radius});
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor(kFist);

  const Vec2 held{kFist.x, kFist.y - kNormal.radius};
  SpriteRenderer* normal = add_sprite(root, "HeldBomb", held, {kNormal.radius * 2, kNormal.radius * 2}, kNormal.colour, kKitSorting);
  normal->shape = SpriteShape::Circle;
  // The mega bomb is lowered by the difference in radius so that both tops meet the fist. With
  // radii of 0.2 and 0.3, say, the centres would be at -0.4 and -0.5, and both tops at -0.2.
  SpriteRenderer* mega = add_sprite(root, "HeldMegaBomb", {held.x, held.y - (kMega.radius - kNormal.radius)},
                                    {kMega.radius * 2, kMega.radius * 2}, kMega.colour, kKitSorting);
  mega->shape = SpriteShape::Circle;
  GameObject* spawn = e.create_object("Spawn", root);
  // Both kinds leave from the centre of the normal held bomb.
  spawn->transform().set_local_position(Vec3{held, 0});

  auto* cw = add_hit_detector(root, kInHand);
  auto* cont = root->add_component<BombCont>();
  cont->hj = hinge;
  cont->firesAgainstAim = true;
  cont->weapData = &bomb_data();
  cont->colWeap = {Ref<CollisionWeapon>(cw)};
  // BombCont addresses these by index, 0 normal and 1 mega. Both are built visible, and its start
  // hides the second.
  cont->sp = {Ref<SpriteRenderer>(normal), Ref<SpriteRenderer>(mega)};
  cont->bomb = add_throw(root, rb, spawn, bombs());
  cont->megaBomb = add_throw(root, rb, spawn, mega_bombs());
  return root;
}

}  // namespace

namespace kits {
namespace {
// The two entries differ only in the kind passed on; their names are the ones the lists bombs and
// mega_bombs refer to.
constexpr TemplateDef kEffects[] = {
    {kBombTemplate, [](GameObject* parent) { return build_bomb(parent, kNormal); }},
    {kMegaBombTemplate, [](GameObject* parent) { return build_bomb(parent, kMega); }},
};
}  // namespace
// Declared extern first, since a const at namespace scope would otherwise stay private to this
// source file.
extern const KitRecord bomb;
const KitRecord bomb{6, "Bomb", {kBombKitTemplate, build_bomb_kit}, kEffects};
}  // namespace kits

}  // namespace hf
