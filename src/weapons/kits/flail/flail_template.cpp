/*
 * Builds the flail kit, its two explosion effects and the record that lists them. The root object
 * is the ball itself, with the crossed spikes and the drawn chain as children and a distance joint
 * as the real chain. The controller is wired to these parts first, then the explosion is added and
 * given the same body, so both act on one ball.
 */
#include "weapons/kits/flail/flail_template.h"

#include <cmath>

#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/flail/flail_cont.h"

namespace hf {

using namespace flail_tuning;
using namespace assets;

const WeaponData& flail_data() {
  static const WeaponData data{{kDuration}, {kCooldown}, {kReady}};
  return data;
}

namespace {

// The order matters: FlailExplosion asks for 2 * numAb and 2 * numAb + 1, so ability 0 gets the
// blast from entry 0 and the flash from entry 1.
const ParticleConteneur& flail_effects() {
  static const ParticleConteneur list{{kFlailBlastTemplate, kFlailFlashTemplate}};
  return list;
}

// A spike: a thin box across the ball, turned by `degrees`, on an object of its own.
GameObject* add_spike(GameObject* ball, const char* name, float degrees) {
  GameObject* o = engine().create_object(name, ball);
  o->transform().set_local_rotation(degrees);
  auto* box = o->add_component<BoxCollider2D>();
  // The box is 0.26 * 3.2 = 0.832 m long, so it stands out about 0.156 m past the ball at either
  // end. Collider and sprite both belong to the turned object and so stay aligned.
  box->set_size({kBallRadius * 3.2f, 0.13f});
  SpriteRenderer* sp = add_sprite(o, "Spike", {0, 0}, {kBallRadius * 3.2f, 0.13f}, Color::rgb8(210, 214, 222), kKitSorting);
  sp->shape = SpriteShape::Capsule;
  return o;
}

// The kit object is the ball; the chain joint on it holds it to the hand.
GameObject* build_flail(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Flail", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(0.5f);
  rb->set_linear_drag(0.3f);
  root->add_component<CircleCollider2D>()->set_radius(kBallRadius);
  auto* chain = root->add_component<DistanceJoint2D>();
  // Switched off before the length is set, so that the joint keeps kChain instead of taking a
  // length from where the bodies happen to be.
  chain->set_auto_configure_distance(false);
  chain->set_distance(kChain);
  // Makes the joint behave like a rope: the ball may come closer than 1.4 m, and the joint pulls
  // only at full length.
  chain->set_max_distance_only(true);

  GameObject* spike_a = add_spike(root, "SpikesA", 0);
  // At right angles to the first, which gives the ball four points from two boxes.
  GameObject* spike_b = add_spike(root, "SpikesB", 90);
  // Drawn above the spikes, so that only their ends show; the chain goes one place below them.
  SpriteRenderer* ball = add_sprite(root, "Ball", {0, 0}, {kBallRadius * 2, kBallRadius * 2}, kReady, kKitSorting + 1);
  ball->shape = SpriteShape::Circle;
  SpriteRenderer* rim = add_sprite(root, "Rim", {0, 0}, {kBallRadius * 2.1f, kBallRadius * 2.1f}, Color::rgb8(60, 62, 70),
                                   kKitSorting + 2);
  rim->shape = SpriteShape::Circle;
  rim->outline_width = 0.05f;
  rim->outline_color = Color::rgb8(60, 62, 70);

  GameObject* line = e.create_object("Chain", root);
  auto* links = line->add_component<LineRenderer>();
  // One point for each end; FlailCont::late_update moves them to the ball and to the body it is
  // attached to.
  links->set_position_count(2);
  links->start_width = links->end_width = 0.06f;
  links->start_color = links->end_color = Color::rgb8(120, 124, 132);
  links->sorting_order = kKitSorting - 1;

  auto* cw = add_hit_detector(root, kBall);
  auto* cont = root->add_component<FlailCont>();
  cont->dj = chain;
  cont->limbJoints = {{Ref<Joint2D>(chain), OwnerLimb::Attached}};
  cont->layerParts = {Ref<GameObject>(spike_a), Ref<GameObject>(spike_b)};
  cont->Pic = cont->layerParts;
  cont->filDuYoyo = links;
  cont->Rb = rb;
  cont->maniement = kManiement;
  cont->weapData = &flail_data();
  cont->sp = {Ref<SpriteRenderer>(ball)};
  cont->colWeap = {Ref<CollisionWeapon>(cw)};

  // After the controller: the hurl's first step is the release step.
  auto* blow = root->add_component<FlailExplosion>();
  blow->flail = cont;
  blow->rb = rb;
  blow->SpeedBeforeExplose = kHurl;
  blow->explose = clip(ClipRole::Explosion);
  blow->ListPrefabEffect = &flail_effects();
  // Left switched on: it starts with the kit (see KitAbility::start).
  cont->Abilities = {Ref<ABILITY_CLASS>(blow)};
  return root;
}

}  // namespace

namespace kits {
namespace {
constexpr TemplateDef kEffects[] = {
    {kFlailBlastTemplate, [](GameObject* p) { return build_blast_template(p, kFlailBlastTemplate, kBlast); }},
    {kFlailFlashTemplate, [](GameObject* p) { return build_flash(p, kFlailFlashTemplate, kFlash); }},
};
}  // namespace
// Gives the const record external linkage, which it would not have by default.
extern const KitRecord flail;
const KitRecord flail{24, "Flail", {kFlailKitTemplate, build_flail}, kEffects};
}  // namespace kits

}  // namespace hf
