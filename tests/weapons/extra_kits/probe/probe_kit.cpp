/*
 * Builds a small weapon kit, a rod hinged at the fist whose single ability sets off a blast around
 * it, and records it under number 48. In each physics step ProbeCont counts the cooldown, takes
 * the stick's direction, moves the rod and lets ability 0 arm and fire; activePower then starts
 * the cooldown and hands over to ProbePulse. The pulse object is made at the first use and reused
 * from then on.
 */
#include "probe_kit.h"

#include "assets/weapons/kit_parts.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "weapons/framework/collision_weapon.h"

namespace hf {

namespace {

constexpr const char* kKitTemplate = "ProbeKit";
// The effect list asks for the pulse by this name and kEffects registers its builder under it, so
// both must use the same one.
constexpr const char* kPulseTemplate = "ProbePulse";
constexpr float kMass = 0.3f;         // kilograms
constexpr float kManiement = 900;     // newtons per unit of stick, times the step length
constexpr float kRodLength = 0.6f;    // metres
constexpr int kPulseSteps = 5;        // ActiveDuration
constexpr int kCooldown = 60;         // physics steps
constexpr Color kReady{0.3f, 0.9f, 0.8f};
constexpr assets::HitTuning kRod{0.02f, 3, 2, 2, 2};
constexpr assets::BlastTuning kPulse{1.6f, 10, assets::HitTuning{0.3f, 6, 5, 5, 4}, kReady, 30};

// Static, because each kit built keeps a pointer to this data.
const WeaponData& probe_data() {
  static const WeaponData data{{kPulseSteps}, {kCooldown}, {kReady}};
  return data;
}

const ParticleConteneur& probe_effects() {
  static const ParticleConteneur list{{kPulseTemplate}};
  return list;
}

GameObject* build_probe(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = assets::kit_root("Probe", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  constexpr Vec2 kFist{0, -0.18f};
  auto* rod = root->add_component<BoxCollider2D>();
  rod->set_size({0.08f, kRodLength});
  // The rod hangs from the fist: its centre is at -0.18 - 0.3 = -0.48, so it reaches from -0.18
  // down to -0.78 and turns about its upper end.
  rod->set_offset({kFist.x, kFist.y - kRodLength * 0.5f});
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor(kFist);
  SpriteRenderer* sp = assets::add_sprite(root, "Rod", {kFist.x, kFist.y - kRodLength * 0.5f}, {0.08f, kRodLength},
                                          kReady, assets::kKitSorting);
  auto* cw = assets::add_hit_detector(root, kRod);

  auto* pulse = root->add_component<ProbePulse>();
  pulse->ListPrefabEffect = &probe_effects();
  pulse->rb = rb;
  pulse->set_enabled(false);

  auto* cont = root->add_component<ProbeCont>();
  cont->hj = hinge;
  cont->rb = rb;
  cont->maniement = kManiement;
  cont->weapData = &probe_data();
  cont->sp = sp;
  cont->pulse = pulse;
  cont->colWeap = {Ref<CollisionWeapon>(cw)};
  return root;
}

GameObject* build_pulse(GameObject* parent) {
  Engine::BuildScope scope(engine());
  return assets::build_blast(parent, kPulseTemplate, kPulse, nullptr);
}

}  // namespace

void ProbeCont::start() {
  WeaponController::start();
  if (sp) sp->color = ready_colour();
}

void ProbeCont::fixed_update() {
  // count_down comes first in the condition so that the cooldown runs on even without a sprite.
  if (count_down() && sp) sp->color = ready_colour();
  take_direction();
  handle(rb.get(), maniement);
  arm_and_fire(0);
}

void ProbeCont::activePower(int numAbility, int /*NumTeam*/) {
  start_cooldown(numAbility);
  if (sp) sp->color = kUsedTint;
  fire(pulse.get(), numAbility);
}

void ProbePulse::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  // FirstTime turns true at the first use, so the effect is made once and later uses only move and
  // restart it.
  if (!FirstTime) {
    FirstTime = true;
    Pulse = make_effect(0, nullptr, rb.get());
  }
  if (!Pulse || !rb) return;
  // Switched off, moved, then on: a pulse still showing from the last use starts afresh at the
  // rod. It keeps its own z.
  Pulse->set_active(false);
  Pulse->transform().set_position(Vec3{rb->position(), Pulse->transform().position().z});
  Pulse->set_active(true);
}

void ProbePulse::fixed_update() { count_step(); }

namespace kits {
namespace {
constexpr TemplateDef kEffects[] = {{kPulseTemplate, build_pulse}};
}  // namespace
// Stands in for the hoverboard, which the test build leaves out (see ../CMakeLists.txt).
const KitRecord probe{48, "Hoverboard", {kKitTemplate, build_probe}, kEffects};
}  // namespace kits

}  // namespace hf
