#include "weapons/kits/ice_cream/ice_cream_template.h"

#include "arena/destroy_in_time.h"
#include "assets/sounds/clips.h"
#include "core/layers.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/effects/colision_aera.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/instante_projectil.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/ice_cream/ice_cream_cont.h"

namespace hf {

using namespace ice_cream_tuning;
using namespace assets;

const WeaponData& ice_cream_data() {
  static const WeaponData data{{kThrowSteps}, {kCooldown}, {kReady}};
  return data;
}

namespace {

constexpr Color kCream{0.93f, 0.97f, 1};

const ParticleConteneur& scoop_effects() {
  static const ParticleConteneur list{{kIceScoopTemplate}};
  return list;
}

// A scoop of ice cream: the ball and two lighter dabs on it. Returns the ball.
SpriteRenderer* draw_scoop(GameObject* parent, Vec2 at, Color c, int sorting) {
  SpriteRenderer* ball = add_sprite(parent, "Scoop", at, {kScoopRadius * 2, kScoopRadius * 2}, c, sorting);
  ball->shape = SpriteShape::Circle;
  for (Vec2 dab : {Vec2{-0.06f, 0.07f}, Vec2{0.07f, 0.02f}}) {
    SpriteRenderer* d = add_sprite(ball->game_object(), "Dab", dab, {0.08f, 0.08f}, kCream, sorting + 1);
    d->shape = SpriteShape::Circle;
  }
  return ball;
}

// Local frame: the origin is the hand's centre, at the tip of the cone; the cone widens up
// (+y) to the scoop it holds, the way the scoop is thrown.
GameObject* build_ice_cream(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("IceCream", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(2);
  auto* body = root->add_component<BoxCollider2D>();
  body->set_size({0.3f, kConeLength + kScoopRadius});
  body->set_offset({0, (kConeLength + kScoopRadius) * 0.5f});
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});

  SpriteRenderer* cone = add_sprite(root, "Cone", {0, 0}, {1, 1}, Color::rgb8(214, 160, 84), kKitSorting);
  cone->shape = SpriteShape::Polygon;
  cone->points = {{-0.03f, -0.05f}, {0.03f, -0.05f}, {0.15f, kConeLength}, {-0.15f, kConeLength}};
  for (float y : {0.2f, 0.35f}) {
    SpriteRenderer* band = add_sprite(root, "Wafer", {0, y}, {0.06f + y * 0.4f, 0.02f}, Color::rgb8(170, 116, 52),
                                      kKitSorting + 1);
    band->shape = SpriteShape::Box;
  }
  SpriteRenderer* scoop = draw_scoop(root, {0, kConeLength + 0.08f}, kReady, kKitSorting + 2);
  GameObject* spawn = e.create_object("Spawn", root);
  spawn->transform().set_local_position(Vec3{0, kConeLength + 0.3f, 0});

  auto* cw = add_hit_detector(root, kCone);
  auto* cont = root->add_component<IceCreamCont>();
  cont->hj = hinge;
  cont->Rb = rb;
  cont->maniement = kManiment;
  cont->weapData = &ice_cream_data();
  cont->sp = {Ref<SpriteRenderer>(scoop)};
  cont->colWeap = {Ref<CollisionWeapon>(cw)};

  // After the controller: the throw takes its first step on the release step.
  auto* throw_it = root->add_component<InstanteProjectil>();
  throw_it->arme = root;
  throw_it->rb = rb;
  throw_it->SpawnPoint = spawn;
  throw_it->shot = clip(ClipRole::Throw);
  throw_it->bullets.resize(kPool);
  throw_it->SpeedBullet = kThrowImpulse;
  throw_it->parentWeap = false;
  // Along the cone, the way it points.
  throw_it->DirArme = true;
  throw_it->defaultRot = 0;
  throw_it->yRatioRel = 1;
  throw_it->ListPrefabEffect = &scoop_effects();
  cont->Abilities = {Ref<ABILITY_CLASS>(throw_it)};
  return root;
}

// The thrown scoop is the freeze area: a trigger that flies on team 0's weapon layer, hurts and
// freezes the first enemy body it meets and melts away at the end of its flight.
GameObject* build_scoop(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* o = engine().create_object(kIceScoopTemplate, parent);
  o->set_layer(layers::kTeamWeapon[0]);
  auto* rb = o->add_component<Rigidbody2D>();
  rb->set_mass(kScoopMass);
  rb->set_gravity_scale(kScoopGravity);
  auto* circle = o->add_component<CircleCollider2D>();
  circle->set_radius(kScoopRadius);
  circle->set_trigger(true);
  draw_scoop(o, {0, 0}, kReady, kEffectSorting);
  auto* effect = o->add_component<Effect>();
  effect->GameObjlayer.emplace_back(o);
  // Before the freeze: the hit lands on the step the scoop touches, before it vanishes.
  auto* hurt = o->add_component<ColisionAera>();
  hurt->DAMAGE = kScoopDamage;
  hurt->ContactRed = true;  // every team but the owner's, once bound
  hurt->set_enabled(false);
  effect->colAera.emplace_back(hurt);
  o->add_component<GlaciatEffect>()->TimeCongel = kFreezeSteps;
  o->add_component<DestroyInTime>()->timeToDesactive = kScoopLife;
  o->set_active(false);
  return o;
}

}  // namespace

namespace kits {
namespace {
constexpr TemplateDef kEffects[] = {{kIceScoopTemplate, build_scoop}};
}  // namespace
extern const KitRecord ice_cream;
const KitRecord ice_cream{32, "Ice cream", {kIceCreamKitTemplate, build_ice_cream}, kEffects};
}  // namespace kits

}  // namespace hf
