/*
 * Builds the portal gun as one rigid body on a limited hinge and turns the shared portal pair into
 * its ammunition. build_portal_shots creates the pair under the gun and gives each portal the
 * physics of a projectile; the builder then passes the pair's effect and the two bodies to the
 * shot ability. The controller comes last and takes the finished ability, the hinge and the hit
 * detector. Without the pair the gun is still built, but a release has nothing to launch.
 */
#include "weapons/kits/portal_gun/portal_gun_template.h"

#include "assets/effects/effect_templates.h"
#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/portal_gun/portal_gun_cont.h"

namespace hf {

using namespace portal_gun_tuning;
using namespace assets;

const WeaponData& portal_gun_data() {
  static const WeaponData data{{kShotSteps}, {kCooldown}, {kReady}};
  return data;
}

// Fills shots by position: 0 for PortalIn, 1 for PortalOut. A child that is not found leaves its
// entry untouched, so the caller must pass an array already set to null. Each child that is found
// must have a Rigidbody2D.
GameObject* build_portal_shots(GameObject* root, std::array<Rigidbody2D*, 2>& shots) {
  GameObject* pair = engine().instantiate(kPortalPairTemplate, {}, 0, root);
  if (!pair) return nullptr;
  const char* names[] = {"PortalIn", "PortalOut"};
  for (int i = 0; i < 2; ++i) {
    Transform* t = pair->transform().find(names[i]);
    if (!t) continue;
    auto* body_of = t->game_object()->get_component<Rigidbody2D>();
    body_of->set_body_type(BodyType::Dynamic);
    body_of->set_mass(kShotMass);
    body_of->set_gravity_scale(0);
    // An impulse of 6 on 0.3 kg gives 20 m/s, and a drag of 3 then uses that up within roughly 20
    // / 3, or 6 to 7 m. Without drag, a weightless portal would glide on until it hit something.
    body_of->set_linear_drag(kShotDrag);
    body_of->set_constraints(Constraints::FreezeRotation);
    // The portals stay switched off until a release activates them.
    t->game_object()->set_active(false);
    shots[static_cast<size_t>(i)] = body_of;
  }
  return pair;
}

namespace {

// Local frame: the origin is the hand's centre, at the grip; the barrel points along +y over
// the hand, the way the portals leave it.
constexpr float kBarrelY = 0.12f;

GameObject* build_portal_gun(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("PortalGun", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(1);
  auto* barrel = root->add_component<BoxCollider2D>();
  barrel->set_size({0.26f, kLength});
  // The box is centred at 0.12 + 0.21 = 0.33 m and spans 0.03 to 0.63 m, so it begins just above
  // the hinge at the hand.
  barrel->set_offset({0, kBarrelY + kLength * 0.35f});
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});
  hinge->set_use_limits(true);
  hinge->set_limits(-kHingeLimit, kHingeLimit);

  SpriteRenderer* grip = add_sprite(root, "Grip", {0, -0.02f}, {0.12f, 0.26f}, Color::rgb8(60, 60, 70), kKitSorting);
  grip->shape = SpriteShape::RoundedBox;
  grip->corner_radius = 0.04f;
  SpriteRenderer* body = add_sprite(root, "Body", {0, kBarrelY + kLength * 0.3f}, {0.3f, kLength * 0.75f},
                                    Color::rgb8(235, 235, 240), kKitSorting + 1);
  body->shape = SpriteShape::RoundedBox;
  body->corner_radius = 0.1f;
  SpriteRenderer* core = add_sprite(root, "Core", {0, kBarrelY + kLength * 0.3f}, {0.16f, 0.16f}, kReady, kKitSorting + 2);
  core->shape = SpriteShape::Circle;
  SpriteRenderer* tip = add_sprite(root, "Tip", {0, kBarrelY + kLength * 0.72f}, {0.22f, 0.14f}, Color::rgb8(40, 40, 50),
                                   kKitSorting + 2);
  tip->shape = SpriteShape::RoundedBox;
  tip->corner_radius = 0.05f;
  GameObject* spawn = e.create_object("Spawn", root);
  // The spawn point is at 0.12 + 0.54 = 0.66 m, just past the collider's end at 0.63 m.
  spawn->transform().set_local_position(Vec3{0, kBarrelY + kLength * 0.9f, 0});

  // The shared portal pair, sent out one portal at a time: each portal is its own shot, a
  // weightless body that glides to rest where it is sent.
  std::array<Rigidbody2D*, 2> portals{};
  GameObject* pair = build_portal_shots(root, portals);
  auto* shot = root->add_component<PortalGunShot>();
  if (pair) {
    // The pair has one Effect for both portals, so this list gets a single entry while bullets
    // gets one per portal.
    shot->Portals.emplace_back(pair->get_component<Effect>());
    // Null entries are skipped, so the list may hold fewer than two shots; the ability checks its
    // index against the size.
    for (Rigidbody2D* p : portals)
      if (p) shot->bullets.emplace_back(p);
  }
  shot->arme = root;
  shot->rb = rb;
  shot->SpawnPoint = spawn;
  shot->shot = clip(ClipRole::Shield);
  shot->SpeedBullet = kShotImpulse;

  auto* cw = add_hit_detector(root, kGun);
  auto* cont = root->add_component<PortalGunCont>();
  cont->hj = hinge;
  cont->Rb = rb;
  cont->weapData = &portal_gun_data();
  // The core is the only sprite handed to the controller, so it is the part that carries the ready
  // colour.
  cont->sp = {Ref<SpriteRenderer>(core)};
  cont->colWeap = {Ref<CollisionWeapon>(cw)};
  cont->Abilities = {Ref<ABILITY_CLASS>(shot)};
  return root;
}

}  // namespace

namespace kits {
extern const KitRecord portal_gun;
const KitRecord portal_gun{12, "Portal gun", {kPortalGunKitTemplate, build_portal_gun}, {}};
}  // namespace kits

}  // namespace hf
