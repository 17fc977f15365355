/*
 * Builds the paintbrush as two rigid bodies: the root, which carries the ferrule and bristles, and
 * under it the handle that the hand holds. The builder makes the bodies, joints, pictures and hit
 * detectors first, then passes references to them to the ink ability and last to the controller,
 * which also receives the ability. The tuning data and the effect list are function-local statics,
 * because the components store their addresses. The kit record at the end pairs the template name
 * with the builder.
 */
#include "weapons/kits/paintbrush/paintbrush_template.h"

#include "assets/effects/effect_templates.h"
#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/handled_kit.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/paintbrush/paintbrush_cont.h"

namespace hf {

using namespace paintbrush_tuning;
using namespace assets;

// Each list has one entry per ability, and the brush has a single ability, so index 0 is the only
// one filled.
const WeaponData& paintbrush_data() {
  static const WeaponData data{{kInkSteps}, {kCooldown}, {kInk}};
  return data;
}

namespace {

const ParticleConteneur& ink_effects() {
  static const ParticleConteneur list{{kInkBlobTemplate}};
  return list;
}

// Local frame: the origin is the hand's centre, where the hinge holds the handle; the brush
// points up (+y), the bristles at its end.
constexpr float kFerruleY = kHandleLength;

GameObject* build_paintbrush(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Paintbrush", parent, kHeadMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(1);
  auto* bristles = root->add_component<BoxCollider2D>();
  bristles->set_size({0.2f, kBristles});
  // The box is centred at 0.6 + 0.17 = 0.77 m, so it spans 0.6 to 0.94 m: from the ferrule to the
  // bristle tip.
  bristles->set_offset({0, kFerruleY + kBristles * 0.5f});
  auto* head_joint = root->add_component<HingeJoint2D>();
  hang_head_on_handle(*head_joint, {0, kFerruleY});
  // The tie of a striking blob: a rope as long as the brush was from the body when it struck.
  auto* tie = root->add_component<DistanceJoint2D>();
  // With only a maximum distance the joint can go slack: it stops the two ends from parting
  // further but never pushes them apart. It starts disabled, or it would hold the brush before any
  // blob had struck.
  tie->set_max_distance_only(true);
  tie->set_enabled(false);
  SpriteRenderer* ferrule = add_sprite(root, "Ferrule", {0, kFerruleY}, {0.16f, 0.12f}, Color::rgb8(190, 190, 200),
                                       kKitSorting + 1);
  ferrule->shape = SpriteShape::RoundedBox;
  ferrule->corner_radius = 0.02f;
  SpriteRenderer* tuft = add_sprite(root, "Bristles", {0, 0}, {1, 1}, kInk, kKitSorting);
  tuft->shape = SpriteShape::Polygon;
  // The sprite sits at the root's origin with scale 1, so these points are metres in the root's
  // frame. The tuft is widest at 0.6 + 0.34 x 0.6 = 0.804 m and comes to a point at 0.94 m.
  tuft->points = {{-0.08f, kFerruleY + 0.04f}, {0.08f, kFerruleY + 0.04f}, {0.1f, kFerruleY + kBristles * 0.6f},
                  {0, kFerruleY + kBristles}, {-0.1f, kFerruleY + kBristles * 0.6f}};
  auto* head_cw = add_hit_detector(root, kHead);

  GameObject* drip_o = e.create_object("Drips", root);
  drip_o->transform().set_local_position(Vec3{0, kFerruleY + kBristles, 0});
  drip_o->transform().set_local_rotation(180);
  auto* drips = drip_o->add_component<ParticleSystem>();
  drips->config = burst(kInk, 0, 0.6f, 0.6f, 0.09f);
  // The preset is made for a single burst; clearing its bursts and setting a rate turns it into a
  // steady drip of 8 particles a second.
  drips->config.bursts.clear();
  drips->config.rate_over_time = 8;
  drips->config.gravity_modifier = 0.4f;
  drips->config.cone_angle = 10;
  drips->config.sorting_order = kKitSorting + 2;

  GameObject* handle = kit_root("PaintbrushHandle", root, kHandleMass);
  auto* handle_rb = handle->get_component<Rigidbody2D>();
  auto* shaft = handle->add_component<BoxCollider2D>();
  shaft->set_size({0.09f, kHandleLength});
  // The centre lies at 0.3 - 0.05 = 0.25 m, so the shaft runs from -0.05 to 0.55 m and sticks out
  // a little below the hand. The picture uses the same offset and must be moved with it.
  shaft->set_offset({0, kHandleLength * 0.5f - 0.05f});
  auto* hinge = handle->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});
  hinge->set_use_limits(true);
  hinge->set_limits(-kHingeLimit, kHingeLimit);
  SpriteRenderer* wood = add_sprite(handle, "Shaft", {0, kHandleLength * 0.5f - 0.05f}, {0.09f, kHandleLength},
                                    Color::rgb8(196, 60, 50), kKitSorting);
  wood->shape = SpriteShape::RoundedBox;
  wood->corner_radius = 0.04f;
  SpriteRenderer* indicator = add_sprite(handle, "Indicator", {0, 0.08f}, {0.1f, 0.14f}, kInk, kKitSorting + 1);
  indicator->shape = SpriteShape::Capsule;
  auto* handle_cw = add_hit_detector(handle, kHandle);

  GameObject* spawn = e.create_object("Spawn", root);
  // The spawn point is at 0.6 + 0.34 + 0.25 = 1.19 m, a quarter of a metre beyond the bristle tip.
  spawn->transform().set_local_position(Vec3{0, kFerruleY + kBristles + 0.25f, 0});

  auto* shot = root->add_component<PaintbrushInk>();
  shot->arme = root;
  shot->rb = rb;
  shot->SpawnPoint = spawn;
  shot->ink = clip(ClipRole::Throw);
  // Only the length of the pool is fixed here; its slots start empty.
  shot->bullets.assign(kPool, nullptr);
  shot->SpeedBullet = kBlobImpulse;
  shot->ListPrefabEffect = &ink_effects();

  auto* cont = root->add_component<PaintbrushCont>();
  cont->hj = hinge;
  cont->Rb = rb;
  cont->rbManche = handle_rb;
  cont->headJoint = head_joint;
  cont->maniement = kManiement;
  cont->weapData = &paintbrush_data();
  cont->drips = drips;
  cont->sp = {Ref<SpriteRenderer>(indicator)};
  cont->colWeap = {Ref<CollisionWeapon>(head_cw), Ref<CollisionWeapon>(handle_cw)};
  cont->layerParts = {handle};
  cont->Abilities = {Ref<ABILITY_CLASS>(shot)};
  return root;
}

}  // namespace

namespace kits {
// A const at namespace scope has internal linkage by default; this extern declaration lets other
// sources refer to the record.
extern const KitRecord paintbrush;
const KitRecord paintbrush{25, "Paintbrush", {kPaintbrushKitTemplate, build_paintbrush}, {}};
}  // namespace kits

}  // namespace hf
