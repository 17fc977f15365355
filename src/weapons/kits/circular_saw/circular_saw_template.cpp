/*
 * Builds the saw as two bodies under one root: a handle that hangs from the grip and a blade whose
 * motor hinge sits at the handle's lower end. The builder then links these parts to the controller
 * on the root and to the growth on the blade, and the record at the end offers the builder under
 * the kit's name.
 */
#include "weapons/kits/circular_saw/circular_saw_template.h"

#include <cmath>

#include "assets/sounds/clips.h"
#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/circular_saw/circular_saw_cont.h"

namespace hf {

using namespace saw_tuning;
using namespace assets;

const WeaponData& saw_data() {
  static const WeaponData data{{kGrowSteps}, {kCooldown}, {CircularSawCont::kBladeReady}};
  return data;
}

namespace {

// The blade in its own frame (before kBladeScale): a ring of hooked teeth round the collider's
// circle, hooked counter-clockwise, the way the blade turns when the stick points left; the
// drawing is mirrored for the other way.
const std::vector<Vec2>& blade_shape() {
  static const std::vector<Vec2> shape = [] {
    constexpr int kDrawnTeeth = 16;
    constexpr float kRoot = 0.6f, kTip = 0.8f;
    std::vector<Vec2> pts;
    for (int i = 0; i < kDrawnTeeth; ++i) {
      // Each tooth is a root point and a tip point 0.8 of the 22.5 degree pitch further on. Tooth
      // 0 climbs from 0 to 18 degrees and drops back to the next root at 22.5, which makes the
      // hook.
      const float a = 360.0f / kDrawnTeeth * static_cast<float>(i);
      pts.push_back(rotate({kRoot, 0}, a));
      pts.push_back(rotate({kTip, 0}, a + 360.0f / kDrawnTeeth * 0.8f));
    }
    return pts;
  }();
  return shape;
}

GameObject* build_saw(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = e.create_object("CircularSaw", parent);
  root->set_layer(layers::kTeamWeapon[0]);
  root->set_tag(strings::kTagWeapon);

  // Local frame: the origin is the grip in the hand; the handle hangs along -y to the blade.
  GameObject* handle = kit_root("SawHandle", root, kHandleMass);
  auto* handle_rb = handle->get_component<Rigidbody2D>();
  handle_rb->set_angular_drag(1);
  auto* shaft = handle->add_component<BoxCollider2D>();
  shaft->set_size({0.12f, kHandleLength});
  shaft->set_offset({0, -kHandleLength * 0.5f});
  auto* hinge = handle->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});
  hinge->set_use_limits(true);
  hinge->set_limits(-kHingeLimit, kHingeLimit);
  SpriteRenderer* grip = add_sprite(handle, "Grip", {0, -kHandleLength * 0.5f}, {0.13f, kHandleLength + 0.1f},
                                    CircularSawCont::kHandleReady, kKitSorting);
  grip->shape = SpriteShape::RoundedBox;
  grip->corner_radius = 0.05f;
  auto* handle_cw = add_hit_detector(handle, kHandle);

  GameObject* blade = kit_root("SawBlade", root, kBladeMass);
  blade->transform().set_local_position(Vec3{0, -kHandleLength, 0});
  // At this scale the circle of 0.63 becomes 0.441 and the bars of 1.5 reach 0.525 from the axle,
  // so the teeth stick out. Growth turns this round: scale 0.84 and radius 1 put the circle at
  // 0.84, against 0.756 for the bars.
  blade->transform().set_local_scale(Vec3{kBladeScale, kBladeScale, 1});
  auto* blade_rb = blade->get_component<Rigidbody2D>();
  blade_rb->set_angular_drag(0.05f);
  auto* circle = blade->add_component<CircleCollider2D>();
  circle->set_radius(CircularSawGrow::kRadius);
  auto* axle = blade->add_component<HingeJoint2D>();
  axle->set_anchor({0, 0});
  axle->set_connected_body(handle_rb);
  axle->set_use_motor(true);
  axle->set_max_motor_torque(kMotorTorque);
  axle->set_motor_speed(CircularSawCont::kSpinSpeed);
  SpriteRenderer* teeth = add_sprite(blade, "Teeth", {0, 0}, {1, 1}, CircularSawCont::kBladeReady, kKitSorting + 1);
  teeth->shape = SpriteShape::Polygon;
  teeth->points = blade_shape();
  SpriteRenderer* hub = add_sprite(blade, "Hub", {0, 0}, {1.15f, 1.15f}, kHub, kKitSorting + 2);
  hub->shape = SpriteShape::Circle;
  SpriteRenderer* bolt = add_sprite(blade, "Bolt", {0, 0}, {0.3f, 0.3f}, kBolt, kKitSorting + 3);
  bolt->shape = SpriteShape::Circle;
  auto* blade_cw = add_hit_detector(blade, kBlade);

  auto* cont = root->add_component<CircularSawCont>();
  cont->layerParts = {handle, blade};
  for (int i = 0; i < kTeeth; ++i) {
    // Both ends of a bar act as teeth, so the bars share half a turn: two of them, at 0 and 90
    // degrees, give four ends. Each has its own object because scale_teeth() resizes it through
    // its transform.
    GameObject* t = e.create_object("Tooth", blade);
    // Few colliders: a spinning blade moves every collider off its axle through the
    // broad phase on every step.
    t->transform().set_local_rotation(180.0f / kTeeth * static_cast<float>(i));
    auto* box = t->add_component<BoxCollider2D>();
    box->set_size({1.5f, 0.14f});
    cont->scie.emplace_back(box);
    cont->layerParts.emplace_back(t);
  }
  cont->hj = hinge;
  cont->hjRot = axle;
  cont->Rb = blade_rb;
  cont->rbManche = handle_rb;
  cont->sp = teeth;
  cont->spManche = grip;
  cont->maniment = kManiment;
  cont->weapData = &saw_data();
  cont->colWeap = {Ref<CollisionWeapon>(blade_cw), Ref<CollisionWeapon>(handle_cw)};

  // The growth must share the blade's object: its awake() looks for the circle there, and it
  // changes that object's layer.
  auto* grow = blade->add_component<CircularSawGrow>();
  grow->saw = cont;
  grow->grow = clip(ClipRole::Whoosh);
  // Starts disabled; running before a power, it would count time down to end_growth() and shrink a
  // blade that never grew.
  grow->set_enabled(false);
  cont->DashAttack = grow;
  return root;
}

}  // namespace

namespace kits {
// A const at namespace scope is private to its source file unless declared extern, so this line
// lets other files refer to the record.
extern const KitRecord circular_saw;
const KitRecord circular_saw{42, "Circular saw", {kCircularSawKitTemplate, build_saw}, {}};
}  // namespace kits

}  // namespace hf
