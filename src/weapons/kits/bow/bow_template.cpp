#include "weapons/kits/bow/bow_template.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/bow/bow_cont.h"

namespace hf {

using namespace bow_tuning;
using namespace assets;

const WeaponData& bow_data() {
  static const WeaponData data{{kShotSteps}, {kCooldown}, {kReady}};
  return data;
}

namespace {

constexpr Color kWood{0.55f, 0.33f, 0.16f};
constexpr Color kString{0.93f, 0.91f, 0.84f};

const ParticleConteneur& arrows() {
  static const ParticleConteneur list{{kBowArrowTemplate}};
  return list;
}

// Local frame: the origin is the hand's centre and the hand points along -y; the grip is in the
// fist and the bow spans across it along x, its belly bent outwards.
constexpr Vec2 kGrip{0, -0.16f};
constexpr float kBend = 0.16f;  // how far the middle of the bow stands out from its ends, metres

void add_limb(GameObject* root, float side) {
  const Vec2 from{0, kGrip.y - kBend}, to{side * kHalfSpan, kGrip.y};
  const Vec2 d = to - from;
  SpriteRenderer* sp = add_sprite(root, "Limb", (from + to) * 0.5f, {0.09f, d.length()}, kWood, kKitSorting);
  sp->shape = SpriteShape::Capsule;
  sp->transform().set_local_rotation(std::atan2(d.y, d.x) * kRad2Deg - 90);
}

GameObject* build_bow(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Bow", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(1);
  auto* box = root->add_component<BoxCollider2D>();
  box->set_size({kHalfSpan * 2, 0.1f});
  box->set_offset({0, kGrip.y - kBend * 0.5f});
  auto* weld = root->add_component<FixedJoint2D>();

  add_limb(root, 1);
  add_limb(root, -1);
  SpriteRenderer* grip = add_sprite(root, "Grip", {0, kGrip.y - kBend}, {0.12f, 0.12f}, kReady, kKitSorting + 1);
  grip->shape = SpriteShape::Circle;
  GameObject* top = e.create_object("StringTop", root);
  top->transform().set_local_position(Vec3{kHalfSpan, kGrip.y, 0});
  GameObject* bottom = e.create_object("StringBottom", root);
  bottom->transform().set_local_position(Vec3{-kHalfSpan, kGrip.y, 0});
  // The arrows leave from the grip along its own y: back past the fighter, against the pull.
  GameObject* nock = e.create_object("Nock", root);
  nock->transform().set_local_position(Vec3{kGrip, 0});

  auto* cont = root->add_component<BowCont>();
  cont->fj = weld;
  cont->Rb = rb;
  cont->maniement = kManiement;
  cont->dash = kDash;
  cont->weapData = &bow_data();
  cont->spIndic = grip;
  cont->ArcFil = add_string(root, kString, 0.025f);
  cont->AttachFil1 = top;
  cont->AttachFil2 = bottom;
  cont->colWeap = {Ref<CollisionWeapon>(add_hit_detector(root, kBowHit))};

  auto* shot = nock->add_component<BowShot>();
  set_up_drawn_shot(*shot, root, rb, kPool, kSpeedBullet, arrows());
  shot->bow = cont;
  cont->FastShots = shot;
  return root;
}

}  // namespace

namespace kits {
namespace {
constexpr TemplateDef kEffects[] = {
    {kBowArrowTemplate, [](GameObject* p) { return build_arrow(p, kBowArrowTemplate, kArrow); }},
};
}  // namespace
extern const KitRecord bow;
const KitRecord bow{4, "Bow", {kBowKitTemplate, build_bow}, kEffects};
}  // namespace kits

}  // namespace hf
