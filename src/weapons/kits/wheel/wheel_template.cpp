/*
 * Assembles the wheel kit: a root object carrying the ability and the controller, which point at
 * each other, and two motor wheels created under it. The controller must exist before the wheels,
 * because build_wheel writes each wheel's hinge, body, foot script and charge light into it. The
 * kit record at the end pairs the template names with the functions that build them.
 */
#include "weapons/kits/wheel/wheel_template.h"

#include "assets/sounds/clips.h"
#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/wheel/wheel_cont.h"

namespace hf {

using namespace wheel_tuning;
using namespace assets;

const WeaponData& wheel_data() {
  // Built on the first call and kept for the whole run, so the address a controller stores in
  // weapData stays valid.
  static const WeaponData data{{kTurboSteps}, {kCooldown}, {kCharge}};
  return data;
}

namespace {

const ParticleConteneur& wheel_effects() {
  // Static for the same reason: the ability keeps a pointer to this list.
  static const ParticleConteneur list{{kWheelTurboTemplate}};
  return list;
}

// One wheel on its own body, its hub hinged under the foot it goes on, with a motor.
void build_wheel(GameObject* root, const char* name, wheelCont* cont, size_t i) {
  Engine& e = engine();
  GameObject* o = e.create_object(name, root);
  o->set_layer(layers::kTeamWeapon[0]);
  o->set_tag(strings::kTagWeapon);
  auto* rb = o->add_component<Rigidbody2D>();
  rb->set_mass(kWheelMass);
  auto* tyre = o->add_component<CircleCollider2D>();
  tyre->set_radius(kRadius);
  tyre->set_friction(1);
  auto* hinge = o->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});
  // The hub is placed by hand: the wheel's centre on one side, 0.3 m along the foot on the other.
  // Left to automatic configuration, the joint would work out the connected anchor itself and the
  // kSole offset would be lost.
  hinge->set_auto_configure_connected_anchor(false);
  hinge->set_connected_anchor({0, kSole});
  hinge->set_use_motor(true);
  hinge->set_max_motor_torque(kTorque);

  // Sizes are diameters, so the tyre's 0.42 m matches the collider's radius of 0.21. The rim comes
  // to 0.252 m and the spoke to 0.399 m, both within the tyre, and the charge light is sorted on
  // top.
  SpriteRenderer* wheel = add_sprite(o, "Tyre", {0, 0}, {kRadius * 2, kRadius * 2}, kTyre, kKitSorting);
  wheel->shape = SpriteShape::Circle;
  SpriteRenderer* rim = add_sprite(o, "Rim", {0, 0}, {kRadius * 1.2f, kRadius * 1.2f}, Color::rgb8(190, 195, 205),
                                   kKitSorting + 1);
  rim->shape = SpriteShape::Circle;
  SpriteRenderer* spoke = add_sprite(o, "Spoke", {0, 0}, {kRadius * 1.9f, 0.05f}, Color::rgb8(90, 92, 100), kKitSorting + 2);
  spoke->shape = SpriteShape::RoundedBox;
  SpriteRenderer* charge = add_sprite(o, "Charge", {0, 0}, {kRadius * 0.6f, kRadius * 0.6f}, kCharge, kKitSorting + 3);
  charge->shape = SpriteShape::Circle;

  auto* cw = add_hit_detector(o, kWheel);
  auto* pied = o->add_component<Pied>();
  pied->rgPied = rb;
  pied->puissanceJump = kLift;
  o->add_component<wheelCol>()->cc = tyre;

  // The two lists filled by appending take no index, so wheel 0 must be built before wheel 1 for
  // their entries to line up with the arrays.
  cont->limbJoints.push_back({Ref<Joint2D>(hinge), i == 0 ? OwnerLimb::Foot1 : OwnerLimb::Foot2});
  cont->hj[i] = hinge;
  cont->rbBoots[i] = rb;
  cont->bootPied[i] = pied;
  cont->spShield[i] = charge;
  cont->colWeap.emplace_back(cw);
}

GameObject* build_wheels(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = engine().create_object("Wheels", parent);
  root->set_layer(layers::kTeamWeapon[0]);
  root->set_tag(strings::kTagWeapon);
  auto* ride = root->add_component<wheelAbility>();
  ride->ListPrefabEffect = &wheel_effects();
  ride->dash = clip(ClipRole::Whoosh);
  ride->rotAdjust = kRotAdjust;
  ride->set_enabled(false);
  auto* cont = root->add_component<wheelCont>();
  cont->weapData = &wheel_data();
  cont->DashAttack = ride;
  ride->Wheel = cont;
  build_wheel(root, "Wheel0", cont, 0);
  build_wheel(root, "Wheel1", cont, 1);
  return root;
}

// The turbo: flames of the owner's team colour at each wheel while it runs.
GameObject* build_turbo(GameObject* parent) {
  Engine::BuildScope scope(engine());
  // This is the 50 of wheel_tuning, the same number wheel_data gives as the duration, so flames
  // and ability run equally long. The 40 of the same name inside wheelAbility is a separate
  // constant.
  return build_team_trail(parent, kWheelTurboTemplate, kTurboSteps);
}

}  // namespace

namespace kits {
namespace {
constexpr TemplateDef kEffects[] = {{kWheelTurboTemplate, build_turbo}};
}  // namespace
// A const at namespace scope is private to its translation unit by default; the extern declaration
// lets others link to the record.
extern const KitRecord wheel;
const KitRecord wheel{47, "Wheel", {kWheelKitTemplate, build_wheels}, kEffects};
}  // namespace kits

}  // namespace hf
