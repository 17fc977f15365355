#include "weapons/kits/lollipop/lollipop_template.h"

#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/lollipop/lollipop_cont.h"

namespace hf {

using namespace lollipop_tuning;
using namespace assets;

const WeaponData& lollipop_data() {
  static const WeaponData data{{kDashSteps}, {kCooldown}, {kCandyColour}};
  return data;
}

namespace {

const ParticleConteneur& dash_effects() {
  static const ParticleConteneur list{{kLollipopGlowTemplate, kLollipopChargeTemplate, kLollipopBlastTemplate}};
  return list;
}

// Local frame: the origin is the candy's centre, so that the body's position (where a carried
// fighter is held) is the candy; the stick hangs down (-y) to the hand, where the hinge holds it.
constexpr float kGripY = -(kStick + kCandy * 0.8f);

GameObject* build_lollipop(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = kit_root("Lollipop", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(1);
  auto* candy = root->add_component<CircleCollider2D>();
  candy->set_radius(kCandy);
  auto* stick = root->add_component<BoxCollider2D>();
  stick->set_size({0.07f, kStick});
  stick->set_offset({0, kGripY + kStick * 0.5f});
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor({0, kGripY});
  // Held by the stick's end at the hand's centre, wherever the kit is placed.
  hinge->set_auto_configure_connected_anchor(false);
  hinge->set_connected_anchor({0, 0});
  hinge->set_use_limits(true);
  hinge->set_limits(-kHingeLimit, kHingeLimit);

  SpriteRenderer* stem = add_sprite(root, "Stick", {0, kGripY + kStick * 0.5f}, {0.07f, kStick},
                                    Color{0.97f, 0.95f, 0.9f}, kKitSorting);
  stem->shape = SpriteShape::RoundedBox;
  stem->corner_radius = 0.03f;
  SpriteRenderer* disc = add_sprite(root, "Candy", {0, 0}, {kCandy * 2, kCandy * 2}, kCandyColour, kKitSorting + 1);
  disc->shape = SpriteShape::Circle;
  // The swirl: a white stripe across the candy, and its sweet heart.
  SpriteRenderer* swirl = add_sprite(root, "Swirl", {0, 0}, {kCandy * 1.7f, 0.09f}, Color::white(), kKitSorting + 2);
  swirl->shape = SpriteShape::Capsule;
  swirl->transform().set_local_rotation(40);
  SpriteRenderer* heart = add_sprite(root, "Heart", {0, 0}, {kCandy * 0.5f, kCandy * 0.5f}, Color{1, 0.85f, 0.3f},
                                     kKitSorting + 3);
  heart->shape = SpriteShape::Circle;
  auto* cw = add_hit_detector(root, kLollipop);

  auto* cont = root->add_component<LollipopCont>();
  cont->hj = hinge;
  cont->Rb = rb;
  cont->maniement = kManiment;
  cont->weapData = &lollipop_data();
  cont->sp = {Ref<SpriteRenderer>(disc), Ref<SpriteRenderer>(swirl)};
  cont->colWeap = {Ref<CollisionWeapon>(cw)};

  // After the controller: the dash takes its first step on the release step.
  auto* dash = root->add_component<LollipopGrab>();
  dash->Lollip = cont;
  dash->rbLollip = rb;
  dash->weapData = cw;
  dash->dashAbility = clip(ClipRole::Whoosh);
  dash->prepShot = clip(ClipRole::Shield);
  dash->Shot = clip(ClipRole::Explosion);
  dash->ListPrefabEffect = &dash_effects();
  cont->Abilities = {Ref<ABILITY_CLASS>(dash)};
  return root;
}

}  // namespace

namespace kits {
namespace {
constexpr TemplateDef kEffects[] = {
    {kLollipopGlowTemplate, [](GameObject* p) { return build_flash(p, kLollipopGlowTemplate, kGlow); }},
    {kLollipopChargeTemplate, [](GameObject* p) { return build_flash(p, kLollipopChargeTemplate, kCharge); }},
    {kLollipopBlastTemplate, [](GameObject* p) { return build_bolt(p, kLollipopBlastTemplate, kBlast); }},
};
}  // namespace
extern const KitRecord lollipop;
const KitRecord lollipop{14, "Lollipop", {kLollipopKitTemplate, build_lollipop}, kEffects};
}  // namespace kits

}  // namespace hf
