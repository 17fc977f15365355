#include "weapons/kits/hammer/hammer_template.h"

#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/hammer/hammer_cont.h"

namespace hf {

using namespace hammer_tuning;
using namespace assets;

const WeaponData& hammer_data() {
  static const WeaponData data{{kSpinSteps}, {kCooldown}, {Color::white()}};
  return data;
}

namespace {

const ParticleConteneur& spin_effects() {
  static const ParticleConteneur list{{kHammerSpinTemplate}};
  return list;
}

// Local frame: the origin is the head's centre; the handle, a body of its own, runs down (-y)
// from it to the hand, which holds its end by a hinge.
GameObject* build_hammer(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Hammer", parent, kHeadMass);
  auto* head = root->get_component<Rigidbody2D>();
  head->set_angular_drag(1);
  head->set_constraints(Constraints::FreezeRotation);  // until it is mounted
  root->add_component<BoxCollider2D>()->set_size(kHead);
  // The head sits rigidly on the top of the handle.
  auto* weld = root->add_component<HingeJoint2D>();
  weld->set_anchor({0, 0});
  weld->set_auto_configure_connected_anchor(false);
  weld->set_connected_anchor({0, kHandle});
  weld->set_use_limits(true);
  weld->set_limits(0, 0);
  SpriteRenderer* block = add_sprite(root, "Head", {0, 0}, kHead, Color::rgb8(96, 100, 110), kKitSorting + 2);
  block->shape = SpriteShape::RoundedBox;
  block->corner_radius = 0.05f;
  for (float side : {-1.0f, 1.0f}) {
    SpriteRenderer* face = add_sprite(root, "Face", {side * (kHead.x * 0.5f - 0.04f), 0}, {0.08f, kHead.y + 0.04f},
                                      Color::rgb8(60, 62, 70), kKitSorting + 3);
    face->shape = SpriteShape::RoundedBox;
    face->corner_radius = 0.02f;
  }
  auto* head_hit = add_hit_detector(root, kHeadHit);

  // The handle: its own body, from the hand (its origin) up to the head.
  GameObject* handle_o = kit_root("HammerHandle", root, kHandleMass);
  handle_o->transform().set_local_position(Vec3{0, -kHandle, 0});
  auto* handle = handle_o->get_component<Rigidbody2D>();
  handle->set_angular_drag(1);
  handle->set_constraints(Constraints::FreezeRotation);  // until it is mounted
  auto* stick = handle_o->add_component<BoxCollider2D>();
  stick->set_size({0.1f, kHandle});
  stick->set_offset({0, kHandle * 0.5f});
  auto* hinge = handle_o->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});
  hinge->set_auto_configure_connected_anchor(false);
  hinge->set_connected_anchor({0, 0});
  SpriteRenderer* stick_sp = add_sprite(handle_o, "Handle", {0, kHandle * 0.45f}, {0.09f, kHandle * 0.95f},
                                        Color::rgb8(120, 80, 44), kKitSorting);
  stick_sp->shape = SpriteShape::RoundedBox;
  stick_sp->corner_radius = 0.03f;
  // The cooldown bar along the handle, grown from its top in a frame of its own.
  GameObject* frame = e.create_object("BarFrame", handle_o);
  frame->transform().set_local_position(Vec3{0, kHandle * 0.1f, 0});
  frame->transform().set_local_scale(Vec3{0.05f, kHandle * 0.5f, 1});
  SpriteRenderer* bar = add_sprite(frame, "Bar", {0, 0}, {1, 1}, Color::white(), kKitSorting + 1);
  bar->shape = SpriteShape::Box;
  auto* handle_hit = add_hit_detector(handle_o, kHandleHit);

  auto* cont = root->add_component<HammerCont>();
  cont->hj = hinge;
  cont->Rb = head;
  cont->rbManche = handle;
  cont->headJoint = weld;
  cont->maniement = kManiement;
  cont->weapData = &hammer_data();
  cont->sp = {Ref<SpriteRenderer>(bar)};
  cont->colTeamIndic = &team_palette();
  cont->colWeap = {Ref<CollisionWeapon>(head_hit), Ref<CollisionWeapon>(handle_hit)};
  cont->layerParts = {handle_o};

  // After the controller: the spin takes its first step on the release step.
  auto* spin = root->add_component<HammerRotation>();
  spin->hammer = cont;
  spin->rbhammer = head;
  spin->rbmanche = handle;
  spin->rotSound = clip(ClipRole::Whoosh);
  spin->RotationSpeed = kRotationSpeed;
  spin->ListPrefabEffect = &spin_effects();
  cont->RotationAttack = spin;
  cont->Abilities = {Ref<ABILITY_CLASS>(spin)};
  return root;
}

}  // namespace

namespace kits {
namespace {
// The spin's streaks: sparks in the owner's team colour behind the head.
constexpr TemplateDef kEffects[] = {
    {kHammerSpinTemplate, [](GameObject* p) { return build_team_trail(p, kHammerSpinTemplate, kSpinTrailSteps); }}};
}  // namespace
extern const KitRecord hammer;
const KitRecord hammer{17, "Hammer", {kHammerKitTemplate, build_hammer}, kEffects};
}  // namespace kits

}  // namespace hf
