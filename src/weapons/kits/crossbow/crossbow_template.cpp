/*
 * Assembles the crossbow on one body and hands its parts to the controller on the root. Three shot
 * components sit on a common nock, each set up with a list that names the bolt it launches. The
 * effects table at the end supplies builders under those same names, so the names in the two
 * places have to match.
 */
#include "weapons/kits/crossbow/crossbow_template.h"

#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/crossbow/crossbow_cont.h"

namespace hf {

using namespace crossbow_tuning;
using namespace assets;

const WeaponData& crossbow_data() {
  static const WeaponData data{
      {kDurations[0], kDurations[1]}, {kCooldowns[0], kCooldowns[1]}, {kColours[0], kColours[1]}};
  return data;
}

namespace {

constexpr Color kStock{0.42f, 0.27f, 0.14f};
constexpr Color kSteel{0.55f, 0.58f, 0.64f};

const ParticleConteneur& bolts() {
  static const ParticleConteneur list{{kCrossbowBoltTemplate}};
  return list;
}
const ParticleConteneur& heavy_bolts() {
  static const ParticleConteneur list{{kCrossbowHeavyBoltTemplate}};
  return list;
}

// Local frame: the origin is the hand's centre and the hand points along -y. The stock lies
// along the hand through the fist with its prod at the +y end, the way the bolts leave.
constexpr float kFist = -0.16f;
constexpr float kProdY = 0.32f;
constexpr float kProdHalf = 0.45f;
constexpr float kNutY = -0.02f;  // where the drawn string's middle rests

GameObject* build_crossbow(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Crossbow", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(1);
  auto* box = root->add_component<BoxCollider2D>();
  // The box is 0.68 long and centred on -0.02, so it runs from -0.36, which is 0.2 behind the
  // fist, up to the prod at 0.32; the stock's sprite repeats the same figures.
  box->set_size({0.12f, kProdY - kFist + 0.2f});
  box->set_offset({0, (kProdY + kFist - 0.2f) * 0.5f});
  auto* weld = root->add_component<FixedJoint2D>();

  SpriteRenderer* stock = add_sprite(root, "Stock", {0, (kProdY + kFist - 0.2f) * 0.5f}, {0.15f, kProdY - kFist + 0.2f},
                                     kStock, kKitSorting);
  stock->shape = SpriteShape::RoundedBox;
  stock->corner_radius = 0.04f;
  SpriteRenderer* prod = add_sprite(root, "Prod", {0, kProdY}, {kProdHalf * 2, 0.09f}, kSteel, kKitSorting + 1);
  prod->shape = SpriteShape::Capsule;
  SpriteRenderer* gem = add_sprite(root, "Indicator", {0, kFist - 0.12f}, {0.11f, 0.11f}, kColours[0], kKitSorting + 2);
  gem->shape = SpriteShape::Circle;

  constexpr float kStringY = kProdY - 0.02f;
  // The order is the one AttachFil expects: two ends, the middle at rest, the middle fully drawn.
  // Swapping the last two would make the string start drawn and relax as the counter rises.
  constexpr Vec2 kEnds[4] = {{kProdHalf, kStringY}, {-kProdHalf, kStringY}, {0, kStringY}, {0, kNutY}};
  const char* kNames[4] = {"StringEnd1", "StringEnd2", "StringRest", "StringDrawn"};
  auto* cont = root->add_component<CrossBowCont>();
  for (size_t i = 0; i < 4; ++i) {
    GameObject* p = e.create_object(kNames[i], root);
    p->transform().set_local_position(Vec3{kEnds[i], 0});
    cont->AttachFil[i] = p;
  }
  // The marker sits 2.2 away from its pivot, so turning the pivot swings it round the crossbow.
  // Its alpha starts at 0 because show_draw() brings it in as the draw builds.
  GameObject* pivot = e.create_object("Sight", root);
  SpriteRenderer* marker = add_sprite(pivot, "Marker", {0, -2.2f}, {0.26f, 0.26f}, Color{0, 1, 1, 0}, kEffectSorting);
  marker->shape = SpriteShape::Circle;
  GameObject* nock = e.create_object("Nock", root);
  nock->transform().set_local_position(Vec3{0, kProdY - 0.02f, 0});

  cont->fj = weld;
  cont->Rb = rb;
  cont->maniement = kManiement;
  cont->dash = kDash;
  cont->weapData = &crossbow_data();
  cont->spIndic = gem;
  cont->ArcFil = add_string(root, Color{0, 0, 0, 1}, 0.03f);
  cont->SHOT_TIME = kShotTime;
  cont->viseurPoint = pivot;
  cont->viseur = marker;
  cont->angleRot = kAngleRot;
  cont->colWeap = {Ref<CollisionWeapon>(add_hit_detector(root, kStockHit))};

  // Each call adds a separate component, set up with kPool for itself, though all of them share
  // the nock, the body and the controller.
  auto add_shot = [&](float speed, const ParticleConteneur& list) {
    auto* s = nock->add_component<CrossBowShot>();
    set_up_drawn_shot(*s, root, rb, kPool, speed, list);
    s->crossbow = cont;
    return Ref<ABILITY_CLASS>(s);
  };
  // The constant shot and power 0 match in speed and bolt but stay two components: the controller
  // pauses its counter only while RepeatShots itself is enabled.
  cont->RepeatShots = add_shot(kBoltSpeed, bolts());
  cont->abilities = {add_shot(kBoltSpeed, bolts()), add_shot(kHeavySpeed, heavy_bolts())};
  return root;
}

}  // namespace

namespace kits {
namespace {
constexpr TemplateDef kEffects[] = {
    {kCrossbowBoltTemplate, [](GameObject* p) { return build_arrow(p, kCrossbowBoltTemplate, kBolt); }},
    {kCrossbowHeavyBoltTemplate, [](GameObject* p) { return build_arrow(p, kCrossbowHeavyBoltTemplate, kHeavyBolt); }},
};
}  // namespace
// Declared extern first because a const at namespace scope would otherwise be visible in this
// source file only.
extern const KitRecord crossbow;
const KitRecord crossbow{23, "Crossbow", {kCrossbowKitTemplate, build_crossbow}, kEffects};
}  // namespace kits

}  // namespace hf
