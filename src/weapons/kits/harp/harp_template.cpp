/*
 * Builds the harp as an object tree and registers it as kit record 26 together with the templates
 * of its three notes. build_harp makes the body, hinge and drawing first, then the controller,
 * then one projectile component per ability. Index k ties an ability together: its duration,
 * cooldown, colour, impulse and note template all sit at the same place in the tuning arrays. The
 * controller and the notes hold pointers to the static tables returned by the small functions
 * here.
 */
#include "weapons/kits/harp/harp_template.h"

#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/instante_projectil.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/harp/harp_cont.h"

namespace hf {

using namespace harp_tuning;
using namespace assets;

// The table is a function-local static, made on the first call, so the pointer kept in weapData
// stays valid after build_harp returns.
const WeaponData& harp_data() {
  static const WeaponData data{{kDurations[0], kDurations[1], kDurations[2]},
                               {kCooldowns[0], kCooldowns[1], kCooldowns[2]},
                               {kColours[0], kColours[1], kColours[2]}};
  return data;
}

namespace {

const ColorSheme& harp_colours() {
  static const ColorSheme palette{{kColours[0], kColours[1], kColours[2]}};
  return palette;
}

// kind is used as an index without a check and must be 0, 1 or 2. The lists are static because a
// note keeps the address of its list.
const ParticleConteneur& note_list(int kind) {
  static const ParticleConteneur lists[3] = {ParticleConteneur{{kHarpNoteTemplates[0]}},
                                             ParticleConteneur{{kHarpNoteTemplates[1]}},
                                             ParticleConteneur{{kHarpNoteTemplates[2]}}};
  return lists[kind];
}

// Local frame: the origin is the hand's centre, where the hinge holds the foot of the pillar;
// the frame rises (+y) from it, the strings between the pillar and the curved neck.
constexpr float kPillarX = -0.12f;

GameObject* build_harp(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Harp", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(2);
  auto* body = root->add_component<BoxCollider2D>();
  body->set_size({0.46f, kHeight});
  // Half the height as offset puts the box's lower edge at the hand: it spans y from 0 to 0.8 and
  // x from -0.19 to 0.27.
  body->set_offset({0.04f, kHeight * 0.5f});
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});

  // The frame is one drawing that turns upside down with the aim; the strings are its children.
  SpriteRenderer* frame = add_sprite(root, "Frame", {0, 0}, {1, 1}, kColours[0], kKitSorting);
  frame->shape = SpriteShape::Polygon;
  frame->points = {{kPillarX - 0.05f, 0},        {kPillarX + 0.05f, 0},     {kPillarX + 0.05f, kHeight * 0.8f},
                   {0.3f, kHeight * 0.55f},      {0.34f, kHeight * 0.68f},  {0.06f, kHeight},
                   {kPillarX - 0.05f, kHeight}};
  SpriteRenderer* sound_box = add_sprite(frame->game_object(), "SoundBox", {0.12f, kHeight * 0.3f}, {0.1f, kHeight * 0.6f},
                                         Color::rgb8(150, 96, 40), kKitSorting + 1);
  sound_box->shape = SpriteShape::RoundedBox;
  sound_box->corner_radius = 0.04f;
  for (int i = 0; i < 4; ++i) {
    // Strings stand 0.06 apart from x = -0.04 and get shorter away from the pillar, following the
    // neck. Each runs from y = 0.05 to top - 0.01: for i = 0, top is 0.704, the centre 0.372 and
    // the length 0.644.
    const float x = kPillarX + 0.08f + 0.06f * static_cast<float>(i);
    const float top = kHeight * (0.88f - 0.07f * static_cast<float>(i));
    SpriteRenderer* string = add_sprite(frame->game_object(), "String", {x, top * 0.5f + 0.02f}, {0.015f, top - 0.06f},
                                        Color::rgb8(245, 235, 200), kKitSorting + 2);
    string->shape = SpriteShape::Box;
  }
  // Parented to the root and not to the frame, so turning the drawing does not move the point
  // where notes appear.
  GameObject* spawn = e.create_object("Spawn", root);
  spawn->transform().set_local_position(Vec3{0.06f, kHeight, 0});

  auto* cw = add_hit_detector(root, kFrame);
  auto* cont = root->add_component<HarpCont>();
  cont->hj = hinge;
  cont->Rb = rb;
  cont->maniement = kManiement;
  cont->weapData = &harp_data();
  cont->colSch = &harp_colours();
  cont->sp = {Ref<SpriteRenderer>(frame)};
  cont->facing = {Ref<SpriteRenderer>(frame)};
  cont->colWeap = {Ref<CollisionWeapon>(cw)};
  // After the controller: each takes its first step on the release step.
  for (int k = 0; k < HarpCont::kAbilities; ++k) {
    auto* note = root->add_component<InstanteProjectil>();
    note->arme = root;
    note->rb = rb;
    note->SpawnPoint = spawn;
    note->shot = clip(k == 1 ? ClipRole::Clash : ClipRole::Button);
    note->bullets.resize(kPool);
    note->SpeedBullet = kImpulses[k];
    note->parentWeap = false;
    note->ListPrefabEffect = &note_list(k);
    if (k < 2) {  // along the pillar, away from the hand; the chord a little upward
      note->DirArme = true;
      note->defaultRot = 0;
      // The ratio is a direction in the harp's own frame: (0, 1) is straight up the pillar, and
      // (-0.3, 1) leans about 17 degrees from it. Ability 2 skips this block and keeps the
      // component's defaults.
      note->xRatioRel = kRatios[k].x;
      note->yRatioRel = kRatios[k].y;
    }
    // The order of insertion gives the ability its number, so it must follow the order of the
    // tuning arrays.
    cont->Abilities.emplace_back(note);
  }
  return root;
}

}  // namespace

namespace kits {
namespace {
// Entry i pairs template name i with tuning i, and both indices are written out because the
// lambdas capture nothing.
constexpr TemplateDef kEffects[] = {
    {kHarpNoteTemplates[0], [](GameObject* p) { return build_bolt(p, kHarpNoteTemplates[0], kNotes[0]); }},
    {kHarpNoteTemplates[1], [](GameObject* p) { return build_bolt(p, kHarpNoteTemplates[1], kNotes[1]); }},
    {kHarpNoteTemplates[2], [](GameObject* p) { return build_bolt(p, kHarpNoteTemplates[2], kNotes[2]); }},
};
}  // namespace
// A const at namespace scope is local to its source file by default; this earlier extern
// declaration lets other files link to the record.
extern const KitRecord harp;
const KitRecord harp{26, "Harp", {kHarpKitTemplate, build_harp}, kEffects};
}  // namespace kits

}  // namespace hf
