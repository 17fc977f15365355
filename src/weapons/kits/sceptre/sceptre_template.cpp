/*
 * Builds the sceptre as two hinged bodies, then registers it with the projectile templates of its
 * spells. The head is the root object and carries the controller, the sparkles, the spawn point
 * and the abilities; the handle is a child object with a body of its own. One index ties a spell
 * together: its duration, cooldown, colour, impulse and projectile list all sit at the same place
 * in their tables. The controller and the abilities keep pointers to static tables built here, so
 * those tables must outlive every kit.
 */
#include "weapons/kits/sceptre/sceptre_template.h"

#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/instante_projectil.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/sceptre/sceptre_cont.h"

namespace hf {

using namespace sceptre_tuning;
using namespace assets;

// Built on the first call and shared by every sceptre, since controllers keep its address. The
// entries follow spell order, because a cast uses its ability number to start the cooldown.
const WeaponData& sceptre_data() {
  static const WeaponData data{{kDurations[0], kDurations[1], kDurations[2]},
                               {kCooldowns[0], kCooldowns[1], kCooldowns[2]},
                               {kColours[0], kColours[1], kColours[2]}};
  return data;
}

// The same colours as in sceptre_data, in the form show_ready reads through colSch.
const ColorSheme& sceptre_palette() {
  static const ColorSheme palette{{kColours[0], kColours[1], kColours[2]}};
  return palette;
}

namespace {

// n must be 0, 1 or 2, as nothing checks it. The result is a reference to static storage because
// each ability stores its address.
const ParticleConteneur& spell_effects(int n) {
  static const ParticleConteneur lists[3] = {
      {{kSceptreBoltTemplate}}, {{kSceptreOrbTemplate}}, {{kSceptreShardTemplate}}};
  return lists[n];
}

// Local frame: the origin is the grip in the hand; the handle runs up (+y) to the head.
constexpr float kHeadY = kHandleLength + kHeadRadius * 0.6f;

// The sparkles round the head, whose start colour shows the loaded spell.
ParticleSystem* add_sparkles(GameObject* root) {
  GameObject* o = engine().create_object("Sparkles", root);
  o->transform().set_local_position(Vec3{0, kHeadY, 0});
  auto* ps = o->add_component<ParticleSystem>();
  ParticleConfig& c = ps->config;
  // Only a first value: the controller overwrites it when a spell is ready and on every cast.
  c.start_color = kColours[0];
  c.rate_over_time = 24;
  c.looping = true;
  c.play_on_awake = true;
  c.start_speed_min = 0.3f;
  c.start_speed_max = 0.9f;
  c.start_lifetime_min = 0.25f;
  c.start_lifetime_max = 0.5f;
  c.start_size_min = 0.05f;
  c.start_size_max = 0.11f;
  c.cone_angle = 180;
  c.cone_radius = kHeadRadius;
  c.color_over_lifetime = true;
  // The end colour is fully transparent, so sparkles fade out instead of vanishing at full
  // strength.
  c.color_end = Color::white().with_alpha(0);
  c.sorting_order = kKitSorting + 4;
  return ps;
}

// Root and handle share one origin, the grip, so heights mean the same in both frames. The head's
// centre lies at 0.9 + 0.17 * 0.6 = 1.002 m, a little above the handle's top, and the spawn point
// 0.2 m beyond it.
GameObject* build_sceptre(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Sceptre", parent, kHeadMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(1);
  auto* orb = root->add_component<CircleCollider2D>();
  orb->set_radius(kHeadRadius);
  orb->set_offset({0, kHeadY});
  auto* head_joint = root->add_component<HingeJoint2D>();
  // Head and handle meet at the top of the handle, 0.9 m above the grip.
  hang_head_on_handle(*head_joint, {0, kHandleLength});
  SpriteRenderer* crown = add_sprite(root, "Crown", {0, 0}, {1, 1}, Color::rgb8(214, 172, 52), kKitSorting + 1);
  crown->shape = SpriteShape::Polygon;
  crown->points = {{-0.2f, kHandleLength - 0.02f}, {0.2f, kHandleLength - 0.02f}, {0.26f, kHeadY + 0.1f},
                   {0.1f, kHeadY - 0.02f}, {0, kHeadY + 0.24f}, {-0.1f, kHeadY - 0.02f}, {-0.26f, kHeadY + 0.1f}};
  SpriteRenderer* gem = add_sprite(root, "Gem", {0, kHeadY}, {kHeadRadius * 1.5f, kHeadRadius * 1.5f},
                                   Color::rgb8(120, 40, 170), kKitSorting + 2);
  gem->shape = SpriteShape::Circle;
  SpriteRenderer* shine = add_sprite(root, "Shine", {-0.04f, kHeadY + 0.05f}, {0.07f, 0.07f},
                                     Color::white().with_alpha(0.8f), kKitSorting + 3);
  shine->shape = SpriteShape::Circle;
  auto* head_cw = add_hit_detector(root, kHead);
  ParticleSystem* sparkles = add_sparkles(root);
  GameObject* spawn = e.create_object("Spawn", root);
  spawn->transform().set_local_position(Vec3{0, kHeadY + 0.2f, 0});

  GameObject* handle = kit_root("SceptreHandle", root, kHandleMass);
  auto* handle_rb = handle->get_component<Rigidbody2D>();
  handle_rb->set_angular_drag(1);
  auto* shaft = handle->add_component<BoxCollider2D>();
  shaft->set_size({0.09f, kHandleLength});
  // Half the length as offset makes the box run from the grip at 0 up to 0.9 m, where the head is
  // joined.
  shaft->set_offset({0, kHandleLength * 0.5f});
  // This hinge is the one the controller gets as hj: the hand holds the handle at its origin, and
  // the head follows through its own joint.
  auto* hinge = handle->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});
  hinge->set_use_limits(true);
  hinge->set_limits(-kHingeLimit, kHingeLimit);
  SpriteRenderer* rod = add_sprite(handle, "Rod", {0, kHandleLength * 0.5f}, {0.08f, kHandleLength},
                                   Color::rgb8(92, 48, 120), kKitSorting);
  rod->shape = SpriteShape::RoundedBox;
  rod->corner_radius = 0.03f;
  for (float y : {0.25f, 0.55f}) {
    SpriteRenderer* band = add_sprite(handle, "Band", {0, y}, {0.12f, 0.05f}, Color::rgb8(214, 172, 52), kKitSorting + 1);
    band->shape = SpriteShape::RoundedBox;
    band->corner_radius = 0.02f;
  }
  auto* handle_cw = add_hit_detector(handle, kHandle);

  auto* cont = root->add_component<ScepterCont>();
  cont->hj = hinge;
  // Rb is the head's body, while rbManche is the handle's; swapping them would make the controller
  // act on the wrong one.
  cont->Rb = rb;
  cont->rbManche = handle_rb;
  cont->headJoint = head_joint;
  cont->maniement = kManiement;
  cont->weapData = &sceptre_data();
  cont->colSch = &sceptre_palette();
  cont->spParticles = sparkles;
  cont->colWeap = {Ref<CollisionWeapon>(head_cw), Ref<CollisionWeapon>(handle_cw)};
  cont->layerParts = {handle};
  // The order of insertion matters: Abilities[n] must be spell n, because activePower uses a
  // single number for the cooldown and for the ability it fires.
  for (int n = 0; n < ScepterCont::kAbilities; ++n) {
    auto* spell = root->add_component<InstanteProjectil>();
    spell->arme = root;
    spell->rb = rb;
    spell->SpawnPoint = spawn;
    spell->shot = clip(ClipRole::Whoosh);
    spell->bullets.resize(kPool);
    // With projectile masses of 0.2, 0.4 and 0.1 kg, impulses of 5, 4 and 3 newton-seconds give
    // 25, 10 and 30 m/s. The minus sign only sets the direction.
    spell->SpeedBullet = kImpulses[n];
    spell->defaultRot = kCastTurn;
    spell->parentWeap = false;
    spell->ListPrefabEffect = &spell_effects(n);
    // Left switched on: it starts with the kit (see KitAbility::start).
    cont->Abilities.emplace_back(spell);
  }
  return root;
}

}  // namespace

namespace kits {
namespace {
// The names here must be those listed in spell_effects, which refers to projectiles by template
// name.
constexpr TemplateDef kEffects[] = {
    {kSceptreBoltTemplate, [](GameObject* p) { return build_bolt(p, kSceptreBoltTemplate, kBolt); }},
    {kSceptreOrbTemplate, [](GameObject* p) { return build_bolt(p, kSceptreOrbTemplate, kOrb); }},
    {kSceptreShardTemplate, [](GameObject* p) { return build_bolt(p, kSceptreShardTemplate, kShard); }},
};
}  // namespace
// A const object at namespace scope is local to its source file by default; this declaration gives
// the record external linkage.
extern const KitRecord sceptre;
const KitRecord sceptre{35, "Sceptre", {kSceptreKitTemplate, build_sceptre}, kEffects};
}  // namespace kits

}  // namespace hf
