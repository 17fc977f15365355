/*
 * Builds the two boots, their ankle flame and their explosion, and registers them as one kit. The
 * root carries the scripts BootsDash and BootsCont, while body, collider, hinge and hit detector
 * sit on each boot. build_boots() makes and links the two scripts first, because build_boot() then
 * files each boot's parts in BootsCont and points its BootsCol at BootsDash. Palettes, data and
 * effect list are function statics, so the pointers kept to them stay valid.
 */
#include "weapons/kits/boots/boots_template.h"

#include "arena/destroy_in_time.h"
#include "assets/sounds/clips.h"
#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/kit_record.h"
#include "weapons/framework/team_colour.h"
#include "weapons/kits/boots/boots_cont.h"

namespace hf {

using namespace boots_tuning;
using namespace assets;

const WeaponData& boots_data() {
  static const WeaponData data{{kKickSteps}, {kCooldown}, {Color{1, 0.55f, 0.1f}}};
  return data;
}

namespace {

const ParticleConteneur& boots_effects() {
  // The order counts: BootsDash makes entry 0 as the flame on each boot and entry 1 as the shared
  // explosion.
  static const ParticleConteneur list{{kBootsFlameTemplate, kBootsBlastTemplate}};
  return list;
}
const ColorSheme& sole_palette() {
  // Four equal entries give the soles one dark grey for teams 0 to 3, and let BootsCont colour
  // them in the same loop as the other parts.
  static const ColorSheme p{std::vector<Color>(4, Color::rgb8(45, 45, 52))};
  return p;
}
const ColorSheme& cuff_palette() {
  static const ColorSheme p = [] {
    ColorSheme out = team_palette();
    // Halfway to white: a channel of 0.2 becomes 0.6, and 1 stays 1. Alpha is set to 1 whatever it
    // was.
    for (Color& c : out.Colors) c = Color{0.5f + c.r * 0.5f, 0.5f + c.g * 0.5f, 0.5f + c.b * 0.5f, 1};
    return out;
  }();
  return p;
}

// One boot, in the frame of the foot it goes on (the foot's centre, the toe to +x): a shaft
// round the lower half of the foot, a toe cap, a dark sole and a light cuff.
Rigidbody2D* build_boot(GameObject* root, const char* name, bool boots1, BootsDash* dash, BootsCont* cont, size_t i) {
  Engine& e = engine();
  GameObject* o = e.create_object(name, root);
  o->set_layer(layers::kTeamWeapon[0]);
  o->set_tag(strings::kTagWeapon);
  auto* rb = o->add_component<Rigidbody2D>();
  rb->set_mass(kBootMass);
  auto* box = o->add_component<BoxCollider2D>();
  box->set_size({0.36f, 0.3f});
  // The box spans -0.12 to 0.24 across and -0.3 to 0 in height, so its top is level with the
  // foot's centre and it reaches further towards the toe than the heel.
  box->set_offset({0.06f, -0.15f});
  box->set_friction(0.6f);
  auto* hinge = o->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});
  hinge->set_use_limits(true);
  hinge->set_limits(-kHingeLimit, kHingeLimit);

  // Team 0's colour is only a start; InitWeapon() repaints the parts through the colTeamSP lists
  // filled below.
  SpriteRenderer* shaft = add_sprite(o, "Shaft", {0, -0.12f}, {0.24f, 0.3f}, team_palette().at(0), kKitSorting);
  shaft->shape = SpriteShape::RoundedBox;
  shaft->corner_radius = 0.05f;
  SpriteRenderer* toe = add_sprite(o, "Toe", {0.1f, -0.2f}, {0.3f, 0.16f}, team_palette().at(0), kKitSorting);
  toe->shape = SpriteShape::Capsule;
  toe->size = {0.3f, 0.16f};
  SpriteRenderer* sole = add_sprite(o, "Sole", {0.06f, -0.28f}, {0.4f, 0.06f}, sole_palette().at(0), kKitSorting + 1);
  sole->shape = SpriteShape::RoundedBox;
  sole->corner_radius = 0.02f;
  SpriteRenderer* cuff = add_sprite(o, "Cuff", {0, 0.02f}, {0.27f, 0.06f}, cuff_palette().at(0), kKitSorting + 1);
  cuff->shape = SpriteShape::RoundedBox;
  cuff->corner_radius = 0.02f;
  cont->colTeamSP_1.emplace_back(shaft);
  cont->colTeamSP_1.emplace_back(toe);
  cont->colTeamSP_2.emplace_back(sole);
  cont->colTeamSP_3.emplace_back(cuff);

  GameObject* trail = e.create_object("Trail", o);
  trail->transform().set_local_position(Vec3{-0.06f, -0.28f, 0});
  auto* ps = trail->add_component<ParticleSystem>();
  ParticleConfig& c = ps->config;
  c.start_color = Color::white();
  c.rate_over_time = 5;
  c.start_speed_min = 0.1f;
  c.start_speed_max = 0.4f;
  c.start_lifetime_min = c.start_lifetime_max = 0.35f;
  c.start_size_min = 0.05f;
  c.start_size_max = 0.08f;
  c.trail = true;
  c.trail_length = 0.2f;
  c.sorting_order = kKitSorting - 1;

  auto* cw = add_hit_detector(o, kBoot);
  auto* pied = o->add_component<Pied>();
  // BootsDash pushes the boot through this pointer; without it a kick would act on the head alone.
  pied->rgPied = rb;
  pied->puissanceJump = kLift;
  auto* col = o->add_component<BootsCol>();
  col->bootsAttack = dash;
  // Ties the boot to its own chance: true uses GoOn1, false GoOn2. Two boots with the same value
  // would share one chance.
  col->Boots1 = boots1;
  col->cc = box;

  cont->limbJoints.push_back({Ref<Joint2D>(hinge), i == 0 ? OwnerLimb::Foot1 : OwnerLimb::Foot2});
  cont->colWeap.emplace_back(cw);
  // `i` has to be 0 or 1, since these arrays hold two entries; the same index chose the foot for
  // the hinge above.
  cont->sp[i] = ps;
  cont->rbBoots[i] = rb;
  cont->bootPied[i] = pied;
  return rb;
}

GameObject* build_boots(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = engine().create_object("Boots", parent);
  root->set_layer(layers::kTeamWeapon[0]);
  root->set_tag(strings::kTagWeapon);
  auto* dash = root->add_component<BootsDash>();
  dash->ListPrefabEffect = &boots_effects();
  dash->dash = clip(ClipRole::Whoosh);
  dash->explose = clip(ClipRole::Explosion);
  dash->speedDash = kSpeedDash;
  dash->set_enabled(false);
  auto* cont = root->add_component<BootsCont>();
  cont->weapData = &boots_data();
  cont->DashAttack = dash;
  cont->colTeamSp_1 = &team_palette();
  cont->colTeamSp_2 = &sole_palette();
  cont->colTeamSp_3 = &cuff_palette();
  cont->colTeamIndic = &team_palette();
  dash->Boots = cont;
  build_boot(root, "Boot0", true, dash, cont, 0);
  build_boot(root, "Boot1", false, dash, cont, 1);
  return root;
}

// Flames round the ankle while the boots are driven; they go out by themselves.
GameObject* build_flame(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* o = e.create_object("BootsFlame", parent);
  auto* effect = o->add_component<Effect>();
  auto* ps = o->add_component<ParticleSystem>();
  ParticleConfig& c = ps->config;
  c.start_color = Color{1, 0.85f, 0.3f};
  // With a mean lifetime of 0.185 s, about 90 * 0.185 = 17 flames are alive at once.
  c.rate_over_time = 90;
  c.start_speed_min = 1;
  c.start_speed_max = 3;
  c.start_lifetime_min = 0.12f;
  c.start_lifetime_max = 0.25f;
  c.start_size_min = 0.08f;
  c.start_size_max = 0.16f;
  c.cone_angle = 180;
  c.color_over_lifetime = true;
  c.color_start = Color::white();
  c.color_end = Color{1, 0.3f, 0.1f, 0};
  c.sorting_order = kEffectSorting;
  auto* colour = o->add_component<ParticleColTeam>();
  colour->colTeam = &team_palette();
  colour->ps = ps;
  effect->colTeam.emplace_back(colour);
  // 160 - 141 = 19 steps. The 141 is written out in kFlameSteps, so a change to
  // BootsDash::kCoastSteps has to be matched there, or flame and thrust no longer end together.
  o->add_component<DestroyInTime>()->timeToDesactive = kFlameSteps;
  return o;
}

GameObject* build_boots_blast(GameObject* parent) {
  Engine::BuildScope scope(engine());
  return build_blast(parent, "BootsBlast", kBlast, nullptr);
}

}  // namespace

namespace kits {
namespace {
// These names have to match the entries of boots_effects(), which refers to its effects by name.
constexpr TemplateDef kEffects[] = {{kBootsFlameTemplate, build_flame}, {kBootsBlastTemplate, build_boots_blast}};
}  // namespace
extern const KitRecord boots;
const KitRecord boots{11, "Boots", {kBootsKitTemplate, build_boots}, kEffects};
}  // namespace kits

}  // namespace hf
