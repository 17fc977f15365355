#include "weapons/kits/mace/mace_template.h"

#include "assets/sounds/clips.h"
#include "core/layers.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/mace/ice_path.h"
#include "weapons/kits/mace/mace_cont.h"

namespace hf {

using namespace mace_tuning;
using namespace assets;

const WeaponData& mace_data() {
  static const WeaponData data{{kDuration}, {kCooldown}, {Color::white()}};
  return data;
}

namespace {

const ParticleConteneur& mace_effects() {
  static const ParticleConteneur list{{kMaceIcePathTemplate}};
  return list;
}

// Local frame: the origin is the grip in the hand; the handle runs up (+y) to the spiked head.
GameObject* build_mace(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Mace", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(1);
  auto* shaft = root->add_component<BoxCollider2D>();
  shaft->set_size({0.08f, kHandleLength});
  shaft->set_offset({0, kHandleLength * 0.5f - 0.1f});
  auto* head = root->add_component<CircleCollider2D>();
  head->set_radius(kHeadRadius);
  head->set_offset({0, kHandleLength});
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});
  hinge->set_use_limits(true);
  hinge->set_limits(-kHingeLimit, kHingeLimit);

  SpriteRenderer* handle = add_sprite(root, "Handle", {0, kHandleLength * 0.5f - 0.1f}, {0.08f, kHandleLength},
                                      Color::rgb8(104, 70, 40), kKitSorting);
  handle->shape = SpriteShape::RoundedBox;
  handle->corner_radius = 0.03f;
  SpriteRenderer* band = add_sprite(root, "Band", {0, 0.05f}, {0.11f, 0.09f}, Color::white(), kKitSorting + 1);
  band->shape = SpriteShape::RoundedBox;
  band->corner_radius = 0.02f;
  SpriteRenderer* spikes = add_sprite(root, "Spikes", {0, kHandleLength}, {1, 1}, Color::rgb8(170, 174, 184),
                                      kKitSorting + 1);
  spikes->shape = SpriteShape::Polygon;
  const float r = kHeadRadius * 1.7f, w = kHeadRadius * 0.6f;
  spikes->points = {{0, r}, {w, w}, {r, 0}, {w, -w}, {0, -r}, {-w, -w}, {-r, 0}, {-w, w}};
  SpriteRenderer* ball = add_sprite(root, "Ball", {0, kHandleLength}, {kHeadRadius * 2, kHeadRadius * 2},
                                    Color::white(), kKitSorting + 2);
  ball->shape = SpriteShape::Circle;
  auto* cw = add_hit_detector(root, kHead);

  // Before the controller: the jump starts on the step after the release.
  auto* slam = root->add_component<MaceAb>();
  slam->rbMace = rb;
  slam->explosion = clip(ClipRole::Explosion);
  slam->ListPrefabEffect = &mace_effects();
  // Left switched on: it starts with the kit (see KitAbility::start).

  auto* cont = root->add_component<MaceCont>();
  cont->hj = hinge;
  cont->Rb = rb;
  cont->maniement = kManiment;
  cont->weapData = &mace_data();
  cont->sp = {Ref<SpriteRenderer>(ball)};
  cont->spTeam = band;
  cont->colTeam = &team_palette();
  cont->colWeap = {Ref<CollisionWeapon>(cw)};
  cont->Abilities = {Ref<ABILITY_CLASS>(slam)};
  slam->Mace = cont;
  return root;
}

// The ice path: a weightless runner on the walls' layer that slides where it is sent, with the
// burst of the slam and a trail of frost behind it. Built switched off, so that its spikes are
// made only once its binding has given it its owner.
GameObject* build_ice_path(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* o = e.create_object(kMaceIcePathTemplate, parent);
  o->set_layer(layers::kTeamThird[0]);
  auto* rb = o->add_component<Rigidbody2D>();
  rb->set_mass(1);
  rb->set_gravity_scale(0);
  rb->set_constraints(Constraints::FreezeRotation);
  o->add_component<CircleCollider2D>()->set_radius(0.25f);
  auto* effect = o->add_component<Effect>();
  effect->GameObjlayer.emplace_back(o);
  SpriteRenderer* ice = add_sprite(o, "Ice", {0, 0.05f}, {0.7f, 0.3f}, kIce.with_alpha(0.85f), kEffectSorting);
  ice->shape = SpriteShape::RoundedBox;
  ice->corner_radius = 0.12f;
  GameObject* burst_o = build_blast(o, "Slam", kSlam, effect);
  GameObject* frost = e.create_object("Frost", o);
  auto* ps = frost->add_component<ParticleSystem>();
  ParticleConfig& c = ps->config;
  c = burst(kIce, 0, 2, 0.5f, 0.14f);
  c.bursts.clear();
  c.rate_over_time = 40;
  c.looping = true;
  c.sorting_order = kEffectSorting;
  auto* path = o->add_component<IcePath>();
  path->eff = effect;
  path->rb = rb;
  path->spykes.resize(kSpikes);
  path->prefSpyke = kMaceSpikeTemplate;
  path->explose = burst_o;
  path->TimeScan = kTimeScan;
  path->wind = frost;
  o->set_active(false);
  return o;
}

}  // namespace

namespace kits {
namespace {
constexpr TemplateDef kEffects[] = {
    {kMaceIcePathTemplate, build_ice_path},
    {kMaceSpikeTemplate, [](GameObject* p) { return build_blast_template(p, kMaceSpikeTemplate, kSpike); }},
};
}  // namespace
extern const KitRecord mace;
const KitRecord mace{22, "Mace", {kMaceKitTemplate, build_mace}, kEffects};
}  // namespace kits

}  // namespace hf
