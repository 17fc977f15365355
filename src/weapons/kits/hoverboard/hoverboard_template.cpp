/*
 * Builds the board and its jet as template objects and registers them in one kit record.
 * build_hoverboard assembles body, joints, pictures and hit detector first, then the turbo, the
 * stance switch and the controller, and last closes the links that run both ways between them. The
 * jet is not built there: the turbo gets only a list of names, and kEffects pairs the same name
 * with build_jet.
 */
#include "weapons/kits/hoverboard/hoverboard_template.h"

#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/framework/teleportable.h"
#include "weapons/kits/hoverboard/hoverboard_cont.h"
#include "weapons/kits/hoverboard/hoverboard_stance.h"

namespace hf {

using namespace hoverboard_tuning;
using namespace assets;

const WeaponData& hoverboard_data() {
  // One list per column: 200 steps for the stance switch and 60 for the turbo, then a single
  // cooldown of 60 and a single colour. Being a function static, it outlives the boards that store
  // its address.
  static const WeaponData data{{kSwitchSteps, kTurboSteps}, {kCooldown}, {kBar}};
  return data;
}

namespace {

const ParticleConteneur& jet_effects() {
  static const ParticleConteneur list{{kHoverboardJetTemplate}};
  return list;
}

// Local frame, in board units: the board lies along y; the hands hold it near one end.
GameObject* build_hoverboard(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Hoverboard", parent, kMass);
  // From here on child positions and collider sizes are in board units: the deck of 1.1 by 7.4
  // comes out at 0.176 by 1.184 metres.
  root->transform().set_local_scale(Vec3{kScale, kScale, 1});
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(1);
  auto* deck = root->add_component<BoxCollider2D>();
  deck->set_size({kWidth, kLength});
  constexpr float kLimbUnit = overBoardStance::kLimbUnit;
  HingeJoint2D* hinges[2];
  for (int i = 0; i < 2; ++i) {
    auto* h = root->add_component<HingeJoint2D>();
    h->set_anchor({0, i == 0 ? 0.98f : -0.98f});
    // Automatic anchors would overwrite the connected anchor set below, so they go off first. Both
    // hinges use the same point on their limb, and the limits let each turn only 10 degrees either
    // way.
    h->set_auto_configure_connected_anchor(false);
    h->set_connected_anchor(Vec2{0, -0.86f} * kLimbUnit);
    h->set_use_limits(true);
    h->set_limits(-10, 10);
    hinges[i] = h;
  }

  SpriteRenderer* board = add_sprite(root, "Deck", {0, 0}, {kWidth, kLength}, Color::rgb8(245, 245, 250), kKitSorting);
  board->shape = SpriteShape::RoundedBox;
  board->corner_radius = 0.5f;
  board->outline_width = 0.18f;
  board->outline_color = Color::rgb8(40, 44, 60);
  SpriteRenderer* stripe = add_sprite(root, "Stripe", {0.22f, 0}, {0.3f, kLength * 0.8f}, Color::rgb8(255, 120, 40),
                                      kKitSorting + 1);
  stripe->shape = SpriteShape::RoundedBox;
  stripe->corner_radius = 0.12f;
  GameObject* gauge = e.create_object("Gauge", root);
  gauge->transform().set_local_position(Vec3{-0.25f, -1.6f, 0});
  SpriteRenderer* bar = add_sprite(gauge, "Energy", {0, 0}, {1, 1}, kBar, kKitSorting + 2);

  auto* cw = add_hit_detector(root, kHeld);
  auto* marker = root->add_component<teleportable>();
  marker->set_enabled(false);

  auto* turbo = root->add_component<obTurbo>();
  turbo->ListPrefabEffect = &jet_effects();
  auto* stance = root->add_component<overBoardStance>();
  stance->telep = marker;

  auto* cont = root->add_component<overBoardCont>();
  cont->hj = {Ref<HingeJoint2D>(hinges[0]), Ref<HingeJoint2D>(hinges[1])};
  cont->rbBoard = rb;
  cont->spOverboard = board;
  cont->cc = deck;
  cont->StanceSwitch = stance;
  // Only the turbo is listed as an ability; the stance switch is reached through StanceSwitch,
  // though its duration takes the first slot of the data.
  cont->Abilities = {Ref<ABILITY_CLASS>(turbo)};
  cont->energy = 1;
  cont->speedMain = kSpeedMain;
  cont->weapData = &hoverboard_data();
  cont->sp = {Ref<SpriteRenderer>(bar)};
  cont->colWeap = {Ref<CollisionWeapon>(cw)};
  cont->application = {clip(ClipRole::Failure), clip(ClipRole::Shield), clip(ClipRole::Whoosh), clip(ClipRole::Countdown)};
  turbo->board = cont;
  stance->overC = cont;
  return root;
}

// The jet: a cyan blast out of the board's end while the energy lasts.
GameObject* build_jet(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* o = engine().create_object(kHoverboardJetTemplate, parent);
  auto* ps = o->add_component<ParticleSystem>();
  ps->config = burst(Color{0, 1, 1, 1}, 0, 3, 1.3f, 0.16f);
  // The one-off bursts are dropped for a steady 60 particles a second.
  ps->config.bursts.clear();
  ps->config.rate_over_time = 60;
  ps->config.cone_angle = 12;
  ps->config.color_over_lifetime = true;
  ps->config.color_start = Color::white();
  ps->config.color_end = Color::white().with_alpha(0);
  ps->config.play_on_awake = false;
  o->set_active(false);
  return o;
}

}  // namespace

namespace kits {
namespace {
constexpr TemplateDef kEffects[] = {{kHoverboardJetTemplate, build_jet}};
}  // namespace
extern const KitRecord hoverboard;
const KitRecord hoverboard{48, "Hoverboard", {kHoverboardKitTemplate, build_hoverboard}, kEffects};
}  // namespace kits

}  // namespace hf
