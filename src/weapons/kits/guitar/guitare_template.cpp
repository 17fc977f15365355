/*
 * Assembles the guitar as one physics body with its colliders, hinge, sprites and hit detector,
 * then adds the controller and the ability that plays its powers and wires them together. The
 * tuning header supplies the numbers, and function-local tables hand them on by address, so the
 * components point at shared data. Every per-power table uses the same index, 0 for the attack, 1
 * for the rising sound and 2 for the standing one. The record at the end ties the kit's template
 * name to its builder and lists a builder for each sound effect.
 */
#include "weapons/kits/guitar/guitare_template.h"

#include "assets/sounds/clips.h"
#include "assets/weapons/shot_parts.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/guitar/guitare_cont.h"

namespace hf {

using namespace guitar_tuning;
using namespace assets;

// Built on the first call and alive until the program ends, which lets the controller keep its
// address. Position i in each of the three lists belongs to power i: power 0 runs 85 steps and has
// a cooldown of 130.
const WeaponData& guitar_data() {
  static const WeaponData data{{kDurations[0], kDurations[1], kDurations[2]},
                               {kCooldowns[0], kCooldowns[1], kCooldowns[2]},
                               {kColours[0], kColours[1], kColours[2]}};
  return data;
}

namespace {

const ColorSheme& guitar_colours() {
  static const ColorSheme palette{{kColours[0], kColours[1], kColours[2]}};
  return palette;
}

// These are the same name constants, in the same order, that kEffects registers below, so an
// effect's index here is also its power.
const ParticleConteneur& guitar_effects() {
  static const ParticleConteneur list{{kGuitarSoundTemplates[0], kGuitarSoundTemplates[1], kGuitarSoundTemplates[2]}};
  return list;
}

// Local frame: the origin is the hand's centre, on the neck; the neck runs down (-y) to the
// head and up (+y) to the body, which strikes.
constexpr float kUpperY = kNeck + kBodyRadius * 1.6f;

GameObject* build_guitar(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Guitar", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(2);
  auto* lower = root->add_component<CircleCollider2D>();
  lower->set_radius(kBodyRadius);
  // The striking circle spans y = 0.55 to 1.03: its centre is at 0.55 + 0.24 and its radius is
  // 0.24.
  lower->set_offset({0, kNeck + kBodyRadius});
  auto* neck = root->add_component<BoxCollider2D>();
  neck->set_size({0.1f, kNeck + 0.3f});
  // With a length of 0.85 centred on 0.125, the box runs from -0.3, behind the hand, to 0.55,
  // where it meets the circle without a gap. A change to kNeck moves both together.
  neck->set_offset({0, (kNeck - 0.3f) * 0.5f});
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});

  const Color wood = Color::rgb8(176, 64, 40);
  SpriteRenderer* lower_sp = add_sprite(root, "Body", {0, kNeck + kBodyRadius}, {kBodyRadius * 2, kBodyRadius * 2}, wood,
                                        kKitSorting);
  lower_sp->shape = SpriteShape::Circle;
  // The upper bout is drawn only: contacts are decided by the circle and the neck box above.
  SpriteRenderer* upper_sp = add_sprite(root, "Bout", {0, kUpperY}, {kBodyRadius * 1.5f, kBodyRadius * 1.5f}, wood,
                                        kKitSorting);
  upper_sp->shape = SpriteShape::Circle;
  SpriteRenderer* hole = add_sprite(root, "Hole", {0, kNeck + kBodyRadius * 1.1f}, {0.14f, 0.14f}, kColours[0],
                                    kKitSorting + 1);
  hole->shape = SpriteShape::Circle;
  SpriteRenderer* neck_sp = add_sprite(root, "Neck", {0, (kNeck - 0.3f) * 0.5f}, {0.08f, kNeck + 0.3f},
                                       Color::rgb8(90, 54, 30), kKitSorting + 2);
  neck_sp->shape = SpriteShape::Box;
  SpriteRenderer* head = add_sprite(root, "Head", {0, -0.34f}, {0.13f, 0.16f}, Color::rgb8(40, 30, 26), kKitSorting + 2);
  head->shape = SpriteShape::RoundedBox;
  head->corner_radius = 0.03f;
  SpriteRenderer* bridge = add_sprite(root, "Bridge", {0, kNeck + kBodyRadius * 0.55f}, {0.16f, 0.04f},
                                      Color::rgb8(40, 30, 26), kKitSorting + 2);
  bridge->shape = SpriteShape::Box;
  GameObject* spawn = e.create_object("Spawn", root);
  spawn->transform().set_local_position(Vec3{0, kNeck + kBodyRadius, 0});

  auto* cw = add_hit_detector(root, kBody);
  auto* cont = root->add_component<GuitareCont>();
  cont->hj = hinge;
  cont->Rb = rb;
  cont->maniement = kManiement;
  cont->weapData = &guitar_data();
  cont->colSch = &guitar_colours();
  // The sound hole is the one sprite handed to the controller's sp list; the wood and the neck
  // keep the colours given here.
  cont->sp = {Ref<SpriteRenderer>(hole)};
  cont->colWeap = {Ref<CollisionWeapon>(cw)};

  // After the controller: it takes its first step on the release step.
  auto* powers = root->add_component<GuitareAbilities>();
  powers->arme = root;
  powers->rb = rb;
  powers->SpawnPoint = spawn;
  powers->PowerAbilityATTACK = clip(ClipRole::Explosion);
  powers->PowerAbilityMONTE = clip(ClipRole::Whoosh);
  powers->PowerAbilitySTAGNE = clip(ClipRole::Shield);
  powers->ListPrefabEffect = &guitar_effects();
  // One entry serves all three powers, so a power's number is an index into the data tables and
  // not into Abilities.
  cont->Abilities = {Ref<ABILITY_CLASS>(powers)};
  return root;
}

}  // namespace

namespace kits {
namespace {
// The lambdas capture nothing, so each spells out its index. Within an entry the name and the
// tuning must carry the same one, or a sound would be built under another power's name.
constexpr TemplateDef kEffects[] = {
    {kGuitarSoundTemplates[0], [](GameObject* p) { return build_blast_template(p, kGuitarSoundTemplates[0], kSounds[0]); }},
    {kGuitarSoundTemplates[1], [](GameObject* p) { return build_blast_template(p, kGuitarSoundTemplates[1], kSounds[1]); }},
    {kGuitarSoundTemplates[2], [](GameObject* p) { return build_blast_template(p, kGuitarSoundTemplates[2], kSounds[2]); }},
};
}  // namespace
// A const at namespace scope is private to its source file by default; this earlier extern
// declaration gives the record external linkage.
extern const KitRecord guitar;
const KitRecord guitar{28, "Guitar", {kGuitarKitTemplate, build_guitar}, kEffects};
}  // namespace kits

}  // namespace hf
