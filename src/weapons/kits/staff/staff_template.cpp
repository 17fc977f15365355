#include "weapons/kits/staff/staff_template.h"

#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/staff/staff_cont.h"

namespace hf {

using namespace staff_tuning;
using namespace assets;

const WeaponData& staff_data() {
  static const WeaponData data{{kStretchSteps}, {kCooldown}, {kReady}};
  return data;
}

namespace {

// Local frame: the first hand holds the origin, the staff lies along x and the second hand
// holds it a little further on. Its x scale is what the stretch grows.
GameObject* build_staff(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = kit_root("Staff", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(1);
  root->add_component<BoxCollider2D>()->set_size({kHalfLength * 2, 0.1f});
  auto* first = root->add_component<HingeJoint2D>();
  first->set_anchor({0, 0});
  first->set_auto_configure_connected_anchor(false);
  first->set_connected_anchor({0, 0});
  auto* second = root->add_component<HingeJoint2D>();
  second->set_anchor({kSecondHand, 0});

  SpriteRenderer* wood = add_sprite(root, "Pole", {0, 0}, {kHalfLength * 2, 0.13f}, Color::rgb8(150, 100, 50), kKitSorting);
  wood->shape = SpriteShape::RoundedBox;
  wood->corner_radius = 0.05f;
  SpriteRenderer* cap_a = add_sprite(root, "CapA", {-kHalfLength + 0.08f, 0}, {0.16f, 0.15f}, kReady, kKitSorting + 1);
  cap_a->shape = SpriteShape::RoundedBox;
  cap_a->corner_radius = 0.05f;
  SpriteRenderer* cap_b = add_sprite(root, "CapB", {kHalfLength - 0.08f, 0}, {0.16f, 0.15f}, kReady, kKitSorting + 1);
  cap_b->shape = SpriteShape::RoundedBox;
  cap_b->corner_radius = 0.05f;

  auto* cw = add_hit_detector(root, kStaff);

  // Before the controller: the stretch takes its first step on the step after the release.
  auto* stretch = root->add_component<StaffAbility>();
  stretch->rbStaff = rb;
  stretch->PowerAbility = clip(ClipRole::Whoosh);
  stretch->Contact = {clip(ClipRole::Clash), clip(ClipRole::Hit)};
  stretch->pushForce = kPushForce;

  auto* cont = root->add_component<StaffCont>();
  cont->hj1 = first;
  cont->hj2 = second;
  cont->Rb = rb;
  cont->speed = kSpeed;
  cont->maniement = kManiement;
  cont->weapData = &staff_data();
  cont->sp = {Ref<SpriteRenderer>(cap_a), Ref<SpriteRenderer>(cap_b)};
  cont->colWeap = {Ref<CollisionWeapon>(cw)};
  cont->Abilities = {Ref<ABILITY_CLASS>(stretch)};
  cont->DashAttack = stretch;
  stretch->staff = cont;
  return root;
}

}  // namespace

namespace kits {
extern const KitRecord staff;
const KitRecord staff{46, "Staff", {kStaffKitTemplate, build_staff}, {}};
}  // namespace kits

}  // namespace hf
