/*
 * Builds a two-hand kit from a GlovePairKit and supplies the boxing gloves' version of it.
 * build_glove_pair makes the root, which is also glove 0, and a second object for glove 1, then
 * wires both to the abilities and the controller. The order matters: the flurry must exist before
 * the gloves, whose contact handlers point to it, and the gloves before the controller, which
 * collects their parts. The abilities get their pointer to the controller last.
 */
#include "weapons/kits/boxing/boxing_template.h"

#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/boxing/boxing_cont.h"

namespace hf {

using namespace assets;

namespace {

// Carries the parts of one finished glove from add_glove to the wiring of the controller; the
// pointers own nothing.
struct Glove {
  Rigidbody2D* rb;
  HingeJoint2D* hinge;
  SpriteRenderer* sp;
  CollisionWeapon* cw;
  GameObject* flux;
};

// The object must already have a Rigidbody2D, as one from kit_root does: the pointer is used
// without a check.
Glove add_glove(GameObject* o, const GlovePairKit& k, clawMuliAttack* flurry) {
  Glove g{};
  g.rb = o->get_component<Rigidbody2D>();
  g.rb->set_angular_drag(1);
  auto* box = o->add_component<BoxCollider2D>();
  box->set_size(k.look.collider_size);
  box->set_offset(k.look.collider_at);
  g.hinge = o->add_component<HingeJoint2D>();
  g.hinge->set_anchor({0, 0});
  // On the hand's centre, whatever the glove's pose when the joint is made again.
  g.hinge->set_auto_configure_connected_anchor(false);
  g.hinge->set_connected_anchor({0, 0});
  // A hinged glove can swing up to 60 degrees to either side.
  g.hinge->set_use_limits(true);
  g.hinge->set_limits(-60, 60);
  SpriteRenderer* cuff = add_sprite(o, "Cuff", {0, -0.04f}, {0.34f, 0.13f}, k.look.trim, kKitSorting + 1);
  cuff->shape = SpriteShape::RoundedBox;
  cuff->corner_radius = 0.04f;
  g.sp = add_sprite(o, "Striker", {0, 0}, {1, 1}, k.look.colour, kKitSorting);
  g.sp->shape = SpriteShape::Polygon;
  g.sp->points = k.look.striker;
  g.cw = add_hit_detector(o, k.hit);
  o->add_component<multiHitCol>()->clawAttack = flurry;

  g.flux = engine().create_object("Flux", o);
  g.flux->transform().set_local_position(Vec3{k.look.collider_at, 0});
  auto* ps = g.flux->add_component<ParticleSystem>();
  ParticleConfig& c = ps->config;
  c.start_color = k.look.flux;
  // At 70 a second and at most 0.2 seconds of life, no more than about 14 streaks are alive at
  // once, and at a speed of 2 none travels further than 0.4 from its start.
  c.rate_over_time = 70;
  c.start_speed_min = 0.5f;
  c.start_speed_max = 2;
  c.start_lifetime_min = 0.1f;
  c.start_lifetime_max = 0.2f;
  c.start_size_min = 0.05f;
  c.start_size_max = 0.1f;
  c.cone_angle = 180;
  c.color_over_lifetime = true;
  c.color_start = Color::white();
  c.color_end = k.look.flux.with_alpha(0);
  c.sorting_order = kEffectSorting;
  g.flux->set_active(false);
  return g;
}

}  // namespace

GameObject* build_glove_pair(GameObject* parent, const GlovePairKit& k) {
  Engine::BuildScope scope(engine());
  GameObject* root = kit_root(k.name, parent, k.mass);
  // Glove 1 starts as a child of the root so that the kit is built as one object;
  // BoxingCont::InitWeapon later moves it out to the root's own parent.
  GameObject* second = kit_root(std::string(k.name) + "2", root, k.mass);

  auto* punch = root->add_component<BoxingDash>();
  punch->dash = clip(ClipRole::Whoosh);
  punch->speedDash = k.punch_speed;
  punch->ListPrefabEffect = k.waves;
  auto* flurry = root->add_component<clawMuliAttack>();
  flurry->punch1 = clip(ClipRole::Whoosh);
  flurry->punch2 = clip(ClipRole::Throw);
  flurry->DefaultSpeedDash = k.flurry.speedDash;
  flurry->DefaultSpeedBras = k.flurry.speedBras;
  flurry->DefaulttimeReverse = k.flurry.timeReverse;
  flurry->speedAdv = k.flurry.speedAdv;
  flurry->autoKnockBack = k.flurry.autoKnockBack;
  flurry->upF = k.flurry.upF;

  const Glove g0 = add_glove(root, k, flurry), g1 = add_glove(second, k, flurry);
  auto* cont = root->add_component<BoxingCont>();
  // Entry 0 has to be the root's glove and entry 1 the second one in each of these arrays, because
  // the attacks use one index for a glove, its hinge and its hand.
  cont->hjs = {Ref<HingeJoint2D>(g0.hinge), Ref<HingeJoint2D>(g1.hinge)};
  cont->limbJoints = {{g0.hinge, OwnerLimb::Hand1}, {g1.hinge, OwnerLimb::Hand2}};
  cont->layerParts = {second};
  cont->sp = {Ref<SpriteRenderer>(g0.sp), Ref<SpriteRenderer>(g1.sp)};
  cont->colWeap = {Ref<CollisionWeapon>(g0.cw), Ref<CollisionWeapon>(g1.cw)};
  cont->rbgloves = {Ref<Rigidbody2D>(g0.rb), Ref<Rigidbody2D>(g1.rb)};
  cont->Flux = {Ref<GameObject>(g0.flux), Ref<GameObject>(g1.flux)};
  cont->speedMain = k.speedMain;
  cont->weapData = k.data;
  punch->BoxGlove = cont;
  flurry->clawC = cont;
  // Both wait disabled until they are used; for the flurry this also makes multiHitCol ignore
  // contacts.
  punch->set_enabled(false);
  flurry->set_enabled(false);
  // The order chosen here must agree with k.data, whose durations, cooldowns and colours are
  // listed by ability number.
  if (k.punch_first)
    cont->DashAttack = {Ref<ABILITY_CLASS>(punch), Ref<ABILITY_CLASS>(flurry)};
  else
    cont->DashAttack = {Ref<ABILITY_CLASS>(flurry), Ref<ABILITY_CLASS>(punch)};
  return root;
}

using namespace boxing_tuning;

const WeaponData& boxing_data() {
  // The double punch needs a duration above BoxingDash::kSecondWaveAt: a count that starts below
  // 119 never meets that mark, and glove 1 would send no wave.
  static const WeaponData data{{kDurations[0], kDurations[1]}, {kCooldowns[0], kCooldowns[1]},
                               {kColours[0], kColours[1]}};
  return data;
}

namespace {

// A padded fist round the striking end, with its thumb to one side.
std::vector<Vec2> fist() {
  std::vector<Vec2> pts;
  // Thirteen points, 15 degrees apart, trace the lower half of a circle round (0, -0.3): from
  // (-0.24, -0.3) through (0, -0.54) to (0.24, -0.3). The points after it carry the outline on
  // past the thumb and along the wrist back to the left side.
  for (int i = 0; i <= 12; ++i) pts.push_back(Vec2{0, -0.3f} + rotate({0.24f, 0}, 180.0f + 15.0f * static_cast<float>(i)));
  pts.push_back({0.29f, -0.22f});
  pts.push_back({0.24f, -0.1f});
  pts.push_back({0.17f, -0.06f});
  pts.push_back({-0.17f, -0.06f});
  pts.push_back({-0.24f, -0.22f});
  return pts;
}

GameObject* build_boxing(GameObject* parent) {
  // Static because the ability keeps the address of this list, as the controller does that of
  // boxing_data(), long after the build returns.
  static const ParticleConteneur waves{{kBoxingWaveTemplate}};
  // The collider box reaches 0.24 to each side of the centre, so the thumb at x = 0.29 is drawn
  // but lies outside it.
  static const GlovePairKit kit{
      "BoxingGloves",
      GloveLook{kColours[0], Color{0.96f, 0.96f, 0.94f}, fist(), {0.48f, 0.46f}, {0, -0.3f}, Color{1, 0.85f, 0.6f}},
      kGloveMass,
      kGlove,
      true,
      kPunchSpeed,
      FlurryTuning{30, 18, 7, 12, 2.5f, 9},
      5.5f,
      &boxing_data(),
      &waves};
  return build_glove_pair(parent, kit);
}

}  // namespace

namespace kits {
namespace {
constexpr TemplateDef kEffects[] = {
    {kBoxingWaveTemplate, [](GameObject* p) { return build_bolt(p, kBoxingWaveTemplate, kWave); }},
};
}  // namespace
// A const at namespace scope is private to its file by default; this declaration gives the record
// external linkage.
extern const KitRecord boxing;
const KitRecord boxing{40, "Boxing gloves", {kBoxingKitTemplate, build_boxing}, kEffects};
}  // namespace kits

}  // namespace hf
