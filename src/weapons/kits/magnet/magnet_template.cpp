/*
 * Builds the magnet and its three field objects in code and registers them in one kit record.
 * build_magnet puts the body, hinge, controller and abilities on a single root and wires them to
 * each other, so the abilities act on the same body the controller steers. The field builders
 * return inactive objects, which the abilities switch on when used. Several orders matter here:
 * components on the root, children of the polarised field, and entries in the per-ability arrays.
 */
#include "weapons/kits/magnet/magnet_template.h"

#include "arena/destroy_in_time.h"
#include "assets/sounds/clips.h"
#include "core/layers.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/effects/colision_aera.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/magnet/magnet_abilities.h"
#include "weapons/kits/magnet/magnet_cont.h"

namespace hf {

using namespace magnet_tuning;
using namespace assets;

// Built on the first call and kept for the whole run, so the pointer each controller stores in
// weapData stays valid. Index i of every array belongs to ability i, in the order of
// cont->Abilities.
const WeaponData& magnet_data() {
  static const WeaponData data{{kDurations[0], kDurations[1], kDurations[2]},
                               {kCooldowns[0], kCooldowns[1], kCooldowns[2]},
                               {kColours[0], kColours[1], kColours[2]}};
  return data;
}

namespace {

// The throw and the guided field keep a pointer to this one list, which is why it is static and
// not a local copy.
const ParticleConteneur& field_effects() {
  static const ParticleConteneur list{{kMagnetStuckFieldTemplate, kMagnetGlideFieldTemplate}};
  return list;
}
const ParticleConteneur& polar_effects() {
  static const ParticleConteneur list{{kMagnetPolarFieldTemplate}};
  return list;
}

// Enemy bodies as authored for team 0: the binding turns team 1's bit into every other team.
constexpr unsigned kEnemyBodies = layers::mask(layers::kTeamBody[1]);

// Local frame: the origin is the hand's centre, at the bend of the horseshoe; its arms point
// up (+y) to the poles.
GameObject* build_magnet(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Magnet", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(1);
  std::vector<Ref<SpriteRenderer>> shoe;  // the horseshoe: two arms and the bend, tinted together
  for (float side : {-1.0f, 1.0f}) {
    // Each arm is centred at x = -0.2 or 0.2 and y = 0.275, so it runs from the hand's height up
    // to 0.55. The pole tip covers the last 0.12 m, from 0.43 to 0.55, flush with the arm's end.
    const Vec2 at{kArmX * side, kArm * 0.5f};
    auto* arm = root->add_component<BoxCollider2D>();
    arm->set_size({kArmWidth, kArm});
    arm->set_offset(at);
    SpriteRenderer* a = add_sprite(root, "Arm", at, {kArmWidth, kArm}, kColours[0], kKitSorting);
    a->shape = SpriteShape::RoundedBox;
    a->corner_radius = 0.03f;
    shoe.emplace_back(a);
    SpriteRenderer* tip = add_sprite(root, "Pole", {kArmX * side, kArm - 0.06f}, {kArmWidth, 0.12f},
                                     Color{0.85f, 0.87f, 0.9f}, kKitSorting + 1);
    tip->shape = SpriteShape::Box;
  }
  auto* bend = root->add_component<BoxCollider2D>();
  // 0.2 * 2 + 0.15 = 0.55 m wide, which reaches exactly the outer edges of both arms.
  bend->set_size({kArmX * 2 + kArmWidth, kArmWidth});
  SpriteRenderer* b = add_sprite(root, "Bend", {0, 0}, {kArmX * 2 + kArmWidth, kArmWidth}, kColours[0], kKitSorting);
  b->shape = SpriteShape::RoundedBox;
  b->corner_radius = 0.05f;
  shoe.insert(shoe.begin(), Ref<SpriteRenderer>(b));
  auto* hinge = root->add_component<HingeJoint2D>();
  // The anchor is the root's origin, the point regrab() lays on the hand, so the joint closes
  // without a gap.
  hinge->set_anchor({0, 0});
  hinge->set_use_limits(true);
  hinge->set_limits(-kHingeLimit, kHingeLimit);
  auto* marker = root->add_component<teleportable>();
  // Off while the magnet is held; LaunchMagnet passes this marker to mark_flying at the launch and
  // again on the return.
  marker->set_enabled(false);
  // The keeper across the poles, in the owner's team colour.
  SpriteRenderer* poles = add_sprite(root, "Keeper", {0, kArm + 0.05f}, {kArmX * 2 + kArmWidth, 0.08f}, kTeams[0],
                                     kKitSorting + 1);
  poles->shape = SpriteShape::RoundedBox;
  auto* cw = add_hit_detector(root, kMagnet);
  GameObject* glide_to = e.create_object("GlideTo", root);
  // Straight down in the magnet's frame, to match the 90 degrees magnetGrab adds: an aim to the
  // right (0 degrees) turns the magnet to 90, which swings this point to 6 m on the right.
  glide_to->transform().set_local_position(Vec3{0, -kGlideTo, 0});

  auto* cont = root->add_component<magnetCont>();
  cont->hj = hinge;
  cont->Rb = rb;
  cont->maniement = kManiment;
  cont->weapData = &magnet_data();
  cont->sp = shoe;
  cont->spWeap = poles;
  // Indexed by team number, so the order must be that of the teams.
  cont->colTeam = {kTeams[0], kTeams[1], kTeams[2], kTeams[3]};
  cont->colWeap = {Ref<CollisionWeapon>(cw)};

  // After the controller: each takes its first step on the release step.
  auto* launch = root->add_component<LaunchMagnet>();
  launch->magn = cont;
  launch->rbMagn = rb;
  launch->telep = marker;
  launch->launch = clip(ClipRole::Throw);
  launch->LaunchSpeed = kLaunch;
  launch->ListPrefabEffect = &field_effects();
  auto* glide = root->add_component<magnetGrab>();
  glide->magn = cont;
  glide->rbMagn = rb;
  glide->champ = clip(ClipRole::Shield);
  glide->PosGrab = glide_to;
  glide->ratio = kGlideRatio;
  glide->ListPrefabEffect = &field_effects();
  auto* polar = root->add_component<polariseMagnet>();
  polar->magn = cont;
  polar->rbMagn = rb;
  polar->magnAttire = clip(ClipRole::Shield);
  polar->magnEloigne = clip(ClipRole::Whoosh);
  polar->powerMagn = kPolarForce;
  polar->rotCor = kPolarTurn;
  polar->colCh = {kPull, kPush};
  polar->ListPrefabEffect = &polar_effects();
  // The position here is the ability's number, and must agree with the durations, cooldowns and
  // colours in magnet_data().
  cont->Abilities = {Ref<ABILITY_CLASS>(launch), Ref<ABILITY_CLASS>(glide), Ref<ABILITY_CLASS>(polar)};
  return root;
}

// A round field that pulls enemy fighters to its centre and lasts `life` steps; with a body
// of its own it also stings what it catches.
GameObject* build_round_field(GameObject* parent, const char* name, float radius, float pull, int life, bool own_body) {
  Engine::BuildScope scope(engine());
  GameObject* o = engine().create_object(name, parent);
  o->set_layer(layers::kTeamWeapon[0]);
  auto* eff = o->add_component<Effect>();
  eff->GameObjlayer.emplace_back(o);
  // Kinematic, so forces and gravity leave the field alone and magnetGrab can move it by its
  // transform. The field without a body is parented to the magnet and travels with it.
  if (own_body) o->add_component<Rigidbody2D>()->set_body_type(BodyType::Kinematic);
  auto* cc = o->add_component<CircleCollider2D>();
  cc->set_radius(radius);
  cc->set_trigger(true);
  auto* pe = o->add_component<PointEffector2D>();
  // A positive magnitude would push outward from the centre; the minus sign turns it into a pull.
  pe->set_force_magnitude(-pull);
  pe->set_collider_mask(kEnemyBodies);
  eff->PointEff.emplace_back(pe);
  if (own_body) {
    auto* sting = o->add_component<ColisionAera>();
    sting->DAMAGE = 0.05f;
    sting->ContactRed = true;  // every team but the owner's, once bound
    eff->colAera.emplace_back(sting);
  }
  // The sprite takes a full size where the collider takes a radius: radius 3 gives a disc 6 m
  // across, matching the trigger.
  SpriteRenderer* ring = add_sprite(o, "Field", {0, 0}, {radius * 2, radius * 2}, kPull, kEffectSorting);
  ring->shape = SpriteShape::Circle;
  ring->outline_width = 0.06f;
  ring->outline_color = Color{0.5f, 0.7f, 1, 0.8f};
  // For the stuck field this lifetime also times the magnet's return, since LaunchMagnet waits for
  // the field to go inactive before it calls regrab().
  o->add_component<DestroyInTime>()->timeToDesactive = life;
  o->set_active(false);
  return o;
}

// The polarised field: a band opening from the magnet's poles, with a look for each pole.
GameObject* build_polar_field(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* o = engine().create_object(kMagnetPolarFieldTemplate, parent);
  o->set_layer(layers::kTeamWeapon[0]);
  auto* eff = o->add_component<Effect>();
  eff->GameObjlayer.emplace_back(o);
  auto* box = o->add_component<BoxCollider2D>();
  // A 4 m length centred on y = -2 covers y = 0 to -4, so the band starts at the object's own
  // origin. The sprite below repeats the same box.
  box->set_size({1.6f, 4});
  box->set_offset({0, -2});
  box->set_trigger(true);
  // No magnitude is set here: polariseMagnet writes it at each use, negative to pull back against
  // this angle and positive to push along it.
  auto* ae = o->add_component<AreaEffector2D>();
  ae->set_force_angle(270);  // along the field, away from the poles
  ae->set_collider_mask(kEnemyBodies);
  eff->areaEff.emplace_back(ae);
  SpriteRenderer* band = add_sprite(o, "Field", {0, -2}, {1.6f, 4}, kPull, kEffectSorting);
  band->shape = SpriteShape::RoundedBox;
  band->corner_radius = 0.4f;
  // polariseMagnet finds these two by child index, 1 for Attract and 2 for Reject, after the
  // band's sprite at 0. A child added before them would shift both.
  GameObject* in = engine().create_object("Attract", o);
  GameObject* out = engine().create_object("Reject", o);
  for (int i = 0; i < 3; ++i) {
    // The marks sit at y = -0.8, -1.9 and -3.0, inside the band.
    const float y = -0.8f - 1.1f * static_cast<float>(i);
    SpriteRenderer* a = add_sprite(in, "In", {0, y}, {0.4f, 0.25f}, Color{0.7f, 0.85f, 1, 0.8f}, kEffectSorting + 1);
    a->shape = SpriteShape::Polygon;
    // The tip at +y points back to the magnet; the Reject triangles are the same shape upside
    // down, pointing away.
    a->points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
    SpriteRenderer* r = add_sprite(out, "Out", {0, y}, {0.4f, 0.25f}, Color{1, 0.75f, 0.6f, 0.8f}, kEffectSorting + 1);
    r->shape = SpriteShape::Polygon;
    r->points = {{-0.5f, 0.5f}, {0.5f, 0.5f}, {0, -0.5f}};
  }
  out->set_active(false);
  // This field has no timer of its own; polariseMagnet switches it off when its time runs out.
  o->set_active(false);
  return o;
}

}  // namespace

namespace kits {
namespace {
// The lambdas fix the extra arguments of build_round_field so that every entry is called with just
// a parent: radius 3 without a body for the stuck field, radius 1.2 with one for the guided field.
constexpr TemplateDef kEffects[] = {
    {kMagnetStuckFieldTemplate,
     [](GameObject* p) { return build_round_field(p, kMagnetStuckFieldTemplate, 3, kStuckPull, kStuckLife, false); }},
    {kMagnetGlideFieldTemplate,
     [](GameObject* p) { return build_round_field(p, kMagnetGlideFieldTemplate, 1.2f, kGlidePull, kGlideLife, true); }},
    {kMagnetPolarFieldTemplate, build_polar_field},
};
}  // namespace
// A const at namespace scope is private to its source file by default; declaring it extern first
// lets other files link to the record.
extern const KitRecord magnet;
const KitRecord magnet{41, "Magnet", {kMagnetKitTemplate, build_magnet}, kEffects};
}  // namespace kits

}  // namespace hf
