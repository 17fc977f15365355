/*
 * Builds the pickaxe as a head body at the root with a handle body under it, plus a separate sign
 * object holding one gem per throw. The controller is added once the parts exist, and then three
 * throw abilities are added and appended to its list. Ability index i links everything: tuning
 * arrays, gems, effect lists and abilities all have to keep the same order. The record at the end
 * registers the kit together with the templates of its three thrown pieces.
 */
#include "weapons/kits/pickaxe/pickaxe_template.h"

#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/handled_kit.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/pickaxe/pickaxe_cont.h"

namespace hf {

using namespace pickaxe_tuning;
using namespace assets;

// Each list is indexed by ability. Entry 0 of the colours is the cooldown colour in place of the
// rock's own, so the rock colour reaches the sign directly from kColours.
const WeaponData& pickaxe_data() {
  // The cooldown colour is entry 0 whichever throw ran; the ready look is white.
  static const WeaponData data{{kDurations[0], kDurations[1], kDurations[2]},
                               {kCooldowns[0], kCooldowns[1], kCooldowns[2]},
                               {kUsed, kColours[1], kColours[2]}};
  return data;
}

namespace {

// Each throw gets a list of its own with a single template. The index is not checked, so it must
// be 0 to 2. The lists are static because the abilities keep pointers to them.
const ParticleConteneur& piece_effects(int ability) {
  static const ParticleConteneur lists[3] = {
      {{kPickaxeRockTemplate}}, {{kPickaxeCrystalTemplate}}, {{kPickaxeNuggetTemplate}}};
  return lists[ability];
}

// Local frame: the origin is the hand's centre, where the hinge holds the handle; the handle
// points up (+y) to the head, which spreads across it.
constexpr float kHeadY = kHandleLength;
// Throws leave 2 m back from the spawn point along its x axis: from the head.
constexpr Vec2 kSpawn{InstantReUsed::kBack, kHeadY};

GameObject* build_pickaxe(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Pickaxe", parent, kHeadMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(1);
  const std::vector<Vec2> head_shape = {{-0.5f, kHeadY - 0.1f}, {-0.2f, kHeadY + 0.06f}, {0.2f, kHeadY + 0.06f},
                                        {0.5f, kHeadY - 0.1f},  {0.2f, kHeadY - 0.04f}, {-0.2f, kHeadY - 0.04f}};
  // The collider and the picture share one outline, so a change to head_shape alters both
  // together. It spans 1 m across and runs from 0.65 to 0.81 m above the hand.
  root->add_component<PolygonCollider2D>()->set_points(head_shape);
  auto* head_joint = root->add_component<HingeJoint2D>();
  hang_head_on_handle(*head_joint, {0, kHeadY});
  SpriteRenderer* head = add_sprite(root, "Head", {0, 0}, {1, 1}, Color::white(), kKitSorting + 1);
  head->shape = SpriteShape::Polygon;
  head->points = head_shape;
  SpriteRenderer* glint = add_sprite(root, "Glint", {0.3f, kHeadY - 0.02f}, {0.12f, 0.12f}, Color{1, 1, 0.85f, 0.9f},
                                     kKitSorting + 2);
  glint->shape = SpriteShape::Circle;
  auto* head_cw = add_hit_detector(root, kHead);

  GameObject* handle = kit_root("PickaxeHandle", root, kHandleMass);
  auto* handle_rb = handle->get_component<Rigidbody2D>();
  auto* shaft = handle->add_component<BoxCollider2D>();
  shaft->set_size({0.1f, kHandleLength});
  // The shaft is centred at 0.375 - 0.05 = 0.325 m and runs from -0.05 to 0.70 m, ending inside
  // the height of the head.
  shaft->set_offset({0, kHandleLength * 0.5f - 0.05f});
  auto* hinge = handle->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});
  hinge->set_use_limits(true);
  hinge->set_limits(-kHingeLimit, kHingeLimit);
  SpriteRenderer* wood = add_sprite(handle, "Shaft", {0, kHandleLength * 0.5f - 0.05f}, {0.1f, kHandleLength},
                                    Color::rgb8(130, 88, 50), kKitSorting);
  wood->shape = SpriteShape::RoundedBox;
  wood->corner_radius = 0.04f;
  auto* handle_cw = add_hit_detector(handle, kHandle);

  GameObject* spawn = e.create_object("Spawn", root);
  // The spawn point stands at (2, 0.75), off to the side of the head. The throw's 2 m step back
  // along x brings the piece to (0, 0.75), the middle of the head, so this point and kBack have to
  // change together.
  spawn->transform().set_local_position(Vec3{kSpawn, 0});

  // The sign over the owner's head: one gem per throw, only the loaded one shown.
  GameObject* sign = e.create_object("PickaxeSign", root);
  auto* follow = sign->add_component<suiveur>();
  follow->delay = kSignAbove;
  follow->speed = 10;
  std::vector<Ref<GameObject>> gems;
  // Gem i stands for ability i, and the controller lights it by that index. The diamond points are
  // set on all three, though only gem 1 selects the polygon shape.
  for (int i = 0; i < PickaxeCont::kAbilities; ++i) {
    SpriteRenderer* gem = add_sprite(sign, "Sign" + std::to_string(i), {0, 0}, {0.3f, 0.3f}, kColours[i], kEffectSorting);
    gem->shape = i == 1 ? SpriteShape::Polygon : SpriteShape::Circle;
    gem->points = {{0, 0.5f}, {0.35f, 0}, {0, -0.5f}, {-0.35f, 0}};
    gems.emplace_back(gem->game_object());
  }

  auto* cont = root->add_component<PickaxeCont>();
  cont->hj = hinge;
  cont->Rb = rb;
  cont->rbManche = handle_rb;
  cont->headJoint = head_joint;
  cont->maniement = kManiement;
  // The controller keeps this address, which stays valid because the data is a static.
  cont->weapData = &pickaxe_data();
  // The order matters: the controller recolours sp[0], the head, and switches the object of sp[1],
  // the glint, on and off.
  cont->sp = {Ref<SpriteRenderer>(head), Ref<SpriteRenderer>(glint)};
  cont->indic = gems;
  cont->suiv = follow;
  cont->colWeap = {Ref<CollisionWeapon>(head_cw), Ref<CollisionWeapon>(handle_cw)};
  cont->layerParts = {handle};
  // After the controller: a throw takes its first step on the release step.
  for (int i = 0; i < PickaxeCont::kAbilities; ++i) {
    auto* t = root->add_component<InstantReUsed>();
    t->arme = root;
    t->rb = rb;
    t->SpawnPoint = spawn;
    t->shot = clip(ClipRole::Throw);
    // The pools hold 3, 2 and 1 pieces. With a single nugget, a new throw always calls back the
    // previous one.
    t->bullets.assign(static_cast<size_t>(kPools[i]), nullptr);
    t->SpeedBullet = kImpulses[i];
    // The values 1, 2, 1 turn the rock and the nugget round by 180 degrees after placing and leave
    // the crystal upright.
    t->num = kNums[i];
    t->ListPrefabEffect = &piece_effects(i);
    // Appending inside the loop gives each ability the same index as its tuning and its gem.
    cont->Abilities.emplace_back(t);
  }
  return root;
}

}  // namespace

namespace kits {
namespace {
// A template builder receives only the parent, while build_bolt also needs a name and a tuning.
// These lambdas supply both and capture nothing, so they can sit in a constant table.
constexpr TemplateDef kEffects[] = {
    {kPickaxeRockTemplate, [](GameObject* p) { return build_bolt(p, kPickaxeRockTemplate, kRock); }},
    {kPickaxeCrystalTemplate, [](GameObject* p) { return build_bolt(p, kPickaxeCrystalTemplate, kCrystal); }},
    {kPickaxeNuggetTemplate, [](GameObject* p) { return build_bolt(p, kPickaxeNuggetTemplate, kNugget); }},
};
}  // namespace
extern const KitRecord pickaxe;
const KitRecord pickaxe{30, "Pickaxe", {kPickaxeKitTemplate, build_pickaxe}, kEffects};
}  // namespace kits

}  // namespace hf
