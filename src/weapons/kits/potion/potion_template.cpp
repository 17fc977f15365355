/*
 * Builds the potion kit's objects in code and publishes them as the kit's record. build_potion
 * assembles the held flask, its controller and two abilities, while build_bomb puts together the
 * thrown flask with its smoke, blast and fuse. The abilities name their effects through one-entry
 * lists, and kEffects pairs those names with builders, so a template name has to agree in both
 * places.
 */
#include "weapons/kits/potion/potion_template.h"

#include "assets/sounds/clips.h"
#include "assets/weapons/shot_parts.h"
#include "core/layers.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/instante_projectil.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/potion/potion_cont.h"
#include "weapons/kits/potion/potion_expose.h"

namespace hf {

using namespace potion_tuning;
using namespace assets;

// Entries go by ability index, 0 growth and 1 bomb, which is the order of cont->Abilities below;
// ability 1 thus runs 10 steps and cools for 90. Keep the three lists and that array in step.
const WeaponData& potion_data() {
  static const WeaponData data{{kGiantSteps, kBombSteps}, {kGiantCooldown, kBombCooldown}, {kGiantColour, kBombColour}};
  return data;
}

namespace {

// An ability keeps a pointer to this list, so it is a static that outlives the kits built from it.
const ParticleConteneur& shock_effects() {
  static const ParticleConteneur list{{kPotionShockTemplate}};
  return list;
}
const ParticleConteneur& bomb_effects() {
  static const ParticleConteneur list{{kPotionBombTemplate}};
  return list;
}

// Outline in clockwise order from the mouth's left corner, mirrored about x = 0 and scaled by s.
// At 1.3 it reaches from 0.39 above its centre to 0.286 below.
std::vector<Vec2> flask(float s) {
  return {{-0.05f * s, 0.3f * s}, {0.05f * s, 0.3f * s}, {0.06f * s, 0.14f * s}, {0.2f * s, 0},
           {0.18f * s, -0.16f * s}, {0, -0.22f * s}, {-0.18f * s, -0.16f * s}, {-0.2f * s, 0}, {-0.06f * s, 0.14f * s}};
}

// Local frame: the origin is the hand's centre, at the flask's neck; the flask hangs below it.
constexpr float kFlaskY = -0.3f;

GameObject* build_potion(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Potion", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(1);
  // The circle is a little smaller than the picture: 0.22 against a half-width of 0.2 * 1.3 =
  // 0.26.
  auto* glass = root->add_component<CircleCollider2D>();
  glass->set_radius(0.22f);
  glass->set_offset({0, kFlaskY});
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});
  hinge->set_use_limits(true);
  hinge->set_limits(-kHingeLimit, kHingeLimit);

  // The picture and its indicator turn over about the flask's centre.
  SpriteRenderer* skin = add_sprite(root, "Flask", {0, kFlaskY}, {1, 1}, Color{0.8f, 0.9f, 1, 0.75f}, kKitSorting);
  skin->shape = SpriteShape::Polygon;
  skin->points = flask(1.3f);
  GameObject* flask_o = skin->game_object();
  SpriteRenderer* liquid = add_sprite(flask_o, "Liquid", {0, -0.05f}, {0.4f, 0.24f}, Color{0.8f, 0.2f, 0.7f}, kKitSorting + 1);
  liquid->shape = SpriteShape::Circle;
  SpriteRenderer* cork = add_sprite(root, "Cork", {0, kFlaskY + 0.42f}, {0.12f, 0.1f}, Color::rgb8(150, 100, 60),
                                    kKitSorting + 1);
  cork->shape = SpriteShape::RoundedBox;
  SpriteRenderer* indicator = add_sprite(flask_o, "Indicator", {0, 0.1f}, {0.22f, 0.08f}, kGiantColour, kKitSorting + 2);
  indicator->shape = SpriteShape::RoundedBox;

  GameObject* fluid_o = e.create_object("Bubbles", root);
  fluid_o->transform().set_local_position(Vec3{0, kFlaskY + 0.3f, 0});
  auto* fluid = fluid_o->add_component<ParticleSystem>();
  // burst() supplies the look; its bursts are then cleared in favour of a steady stream, 16 a
  // second for 5 seconds, or about 80 bubbles in one run.
  fluid->config = burst(Color{1, 0.4f, 0.85f, 0.8f}, 0, 1.2f, 0.7f, 0.12f);
  fluid->config.bursts.clear();
  fluid->config.rate_over_time = 16;
  fluid->config.duration = 5;
  fluid->config.looping = false;
  fluid->config.gravity_modifier = -0.1f;
  fluid->config.sorting_order = kEffectSorting;
  fluid_o->set_active(false);

  GameObject* spawn = e.create_object("Spawn", root);
  spawn->transform().set_local_position(Vec3{0, kFlaskY, 0});
  auto* cw = add_hit_detector(root, kBottle);

  auto* cont = root->add_component<PotionCont>();
  cont->hj = hinge;
  cont->Rb = rb;
  cont->weapData = &potion_data();
  cont->spSkin = skin;
  cont->spIndic = indicator;
  cont->sp = {Ref<SpriteRenderer>(indicator)};
  cont->fluidEffect = fluid_o;
  cont->colWeap = {Ref<CollisionWeapon>(cw)};

  // After the controller: both take their first step on the release step.
  auto* giant = root->add_component<PotionGeant>();
  giant->potion = cont;
  giant->rbPotion = rb;
  giant->Grow = clip(ClipRole::Shield);
  giant->Small = clip(ClipRole::Whoosh);
  giant->speedDash = kPunchSpeed;
  giant->ListPrefabEffect = &shock_effects();
  auto* bomb = root->add_component<InstanteProjectil>();
  bomb->arme = root;
  bomb->rb = rb;
  bomb->SpawnPoint = spawn;
  bomb->shot = clip(ClipRole::Throw);
  bomb->bullets.assign(kBombPool, nullptr);
  bomb->SpeedBullet = kBombImpulse;
  bomb->parentWeap = false;
  bomb->ListPrefabEffect = &bomb_effects();
  bomb->set_enabled(false);
  cont->Abilities = {Ref<ABILITY_CLASS>(giant), Ref<ABILITY_CLASS>(bomb)};
  return root;
}

// A small flask that spins through the air trailing smoke and bursts when its fuse runs out.
GameObject* build_bomb(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* o = e.create_object(kPotionBombTemplate, parent);
  o->set_layer(layers::kTeamWeapon[0]);
  auto* rb = o->add_component<Rigidbody2D>();
  rb->set_mass(kBombMass);
  rb->set_angular_drag(0.5f);
  auto* cc = o->add_component<CircleCollider2D>();
  cc->set_radius(0.22f);
  auto* eff = o->add_component<Effect>();
  eff->GameObjlayer.emplace_back(o);
  SpriteRenderer* glass = add_sprite(o, "Flask", {0, 0}, {1, 1}, Color{0.85f, 0.95f, 1, 0.9f}, kEffectSorting);
  glass->shape = SpriteShape::Polygon;
  glass->points = flask(1.1f);
  SpriteRenderer* liquid = add_sprite(o, "Liquid", {0, -0.05f}, {0.32f, 0.2f}, kBombColour, kEffectSorting + 1);
  liquid->shape = SpriteShape::Circle;
  GameObject* smoke_o = e.create_object("Smoke", o);
  smoke_o->transform().set_local_position(Vec3{0, 0.3f, 0});
  auto* smoke = smoke_o->add_component<ParticleSystem>();
  smoke->config = burst(Color{0.7f, 0.9f, 0.6f, 0.6f}, 0, 0.6f, 0.5f, 0.14f);
  smoke->config.bursts.clear();
  smoke->config.rate_over_time = 25;
  smoke->config.sorting_order = kEffectSorting - 1;
  // The blast is a child of the bomb and starts switched off. Once the fuse has run out, it takes
  // an inactive blast as the sign that the blast has ended and switches the whole bomb off.
  GameObject* blast = build_blast(o, "PotionBlast", kBlast, eff);
  blast->set_active(false);
  auto* fuse = o->add_component<PotionExpose>();
  fuse->Explosion = blast;
  fuse->Fumer = smoke_o;
  fuse->PowerAbilityEXPLOSE = clip(ClipRole::Explosion);
  // Untouched, the bomb blows up on step 60. One plain contact right after step 10 lifts the count
  // from 10 to 30, so it blows up on step 40 instead.
  fuse->timeToDesactive = kFuse;
  fuse->sp = {Ref<SpriteRenderer>(glass), Ref<SpriteRenderer>(liquid)};
  fuse->cc = cc;
  fuse->rb = rb;
  fuse->eff = eff;
  // Handed over switched off; the fuse starts its count from 0 whenever the bomb is switched on.
  o->set_active(false);
  return o;
}

}  // namespace

namespace kits {
namespace {
// A builder takes just the parent, so the shock's entry wraps the shared blast builder to supply
// its name and tuning.
constexpr TemplateDef kEffects[] = {
    {kPotionShockTemplate, [](GameObject* p) { return build_blast_template(p, kPotionShockTemplate, kShock); }},
    {kPotionBombTemplate, build_bomb},
};
}  // namespace
// A const at namespace scope is local to its source file by default; this declaration gives the
// record external linkage, so other sources can refer to it by name.
extern const KitRecord potion;
const KitRecord potion{39, "Potion", {kPotionKitTemplate, build_potion}, kEffects};
}  // namespace kits

}  // namespace hf
