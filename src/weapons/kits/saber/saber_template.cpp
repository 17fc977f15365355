/*
 * Builds the saber and its effects in code and publishes them as the kit's record. build_saber
 * makes two like bodies with add_blade, then wires their parts into one SaberCont and three
 * abilities, all on the first blade's object. In the paired arrays index 0 is the first blade and
 * index 1 the second, and the controller and abilities rely on that. Effects are reached by name:
 * the lists name them, and kEffects maps each name to its builder.
 */
#include "weapons/kits/saber/saber_template.h"

#include "assets/sounds/clips.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/kit_record.h"
#include "weapons/framework/team_colour.h"
#include "weapons/kits/saber/saber_abilities.h"
#include "weapons/kits/saber/saber_cont.h"

namespace hf {

using namespace saber_tuning;
using namespace assets;

// Durations are in the order switch, shot, spin. The controller reads cooldown entry 0 whichever
// power goes with the release, so one entry is enough.
const WeaponData& saber_data() {
  static const WeaponData data{{kStanceSteps, kShotSteps, kSpinSteps}, {kCooldown}, {Color::white()}};
  return data;
}

namespace {

// saberDoubleShot asks for these by position, laser 0 and glow 1, so the order matters.
const ParticleConteneur& shot_effects() {
  static const ParticleConteneur list{{kSaberLaserTemplate, kSaberGlowTemplate}};
  return list;
}
const ParticleConteneur& spin_effects() {
  static const ParticleConteneur list{{kSaberSpinTemplate}};
  return list;
}

struct Blade {
  GameObject* o;
  Rigidbody2D* rb;
  HingeJoint2D* hinge;
  SpriteRenderer* glow;  // the tinted blade
  SpriteRenderer* hilt;  // the team-coloured part
  CollisionWeapon* cw;
  GameObject* spawn;
};

// One blade on `o`, whose hinge holds it 0.95 m along a hand (or on blade 0).
Blade add_blade(GameObject* o) {
  Blade b{};
  b.o = o;
  b.rb = o->get_component<Rigidbody2D>();
  b.rb->set_angular_drag(1);
  // y falls from the hand to the tip, so the length is top minus tip. Were kHand 1, kHilt 0.3 and
  // kTip -1.5, the blade would run from 0.7 down to -1.5: 2.2 long, centred at -0.4.
  constexpr float kBladeTop = kHand - kHilt, kBladeLength = kBladeTop - kTip;
  constexpr float kBladeMid = (kBladeTop + kTip) * 0.5f;
  auto* box = o->add_component<BoxCollider2D>();
  box->set_size({0.12f, kBladeLength});
  box->set_offset({0, kBladeMid});
  b.hinge = o->add_component<HingeJoint2D>();
  b.hinge->set_anchor({0, 0});
  // Automatic placement is off so that the given anchor holds. Both hinges start with the dual
  // settings, matching SaberCont's initial stance of false; saberStance changes them at a switch.
  b.hinge->set_auto_configure_connected_anchor(false);
  b.hinge->set_connected_anchor(saberStance::kDualAnchor);
  b.hinge->set_use_limits(true);
  b.hinge->set_limits(-saberStance::kDualLimit, saberStance::kDualLimit);
  b.glow = add_sprite(o, "Blade", {0, kBladeMid}, {0.13f, kBladeLength}, SaberCont::kUsedTint, kKitSorting);
  b.glow->shape = SpriteShape::Capsule;
  // Narrower and shorter than the glow by 0.08, the white core leaves a tinted rim of 0.04 on each
  // side and at each end.
  SpriteRenderer* core = add_sprite(o, "Core", {0, kBladeMid}, {0.05f, kBladeLength - 0.08f}, Color::white(),
                                    kKitSorting + 1);
  core->shape = SpriteShape::Capsule;
  SpriteRenderer* grip = add_sprite(o, "Hilt", {0, kHand - kHilt * 0.5f}, {0.1f, kHilt}, Color::rgb8(70, 72, 80),
                                    kKitSorting + 2);
  grip->shape = SpriteShape::RoundedBox;
  grip->corner_radius = 0.02f;
  b.hilt = add_sprite(o, "Emitter", {0, kBladeTop}, {0.16f, 0.07f}, Color::white(), kKitSorting + 3);
  b.hilt->shape = SpriteShape::RoundedBox;
  b.hilt->corner_radius = 0.02f;
  b.cw = add_hit_detector(o, kBlade);
  b.spawn = engine().create_object("Spawn", o);
  b.spawn->transform().set_local_position(Vec3{0, kTip, 0});
  return b;
}

GameObject* build_saber(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Saber", parent, kMass);
  GameObject* second = kit_root("Saber2", root, kMass);
  const Blade b0 = add_blade(root), b1 = add_blade(second);

  auto* cont = root->add_component<SaberCont>();
  cont->hjs = {Ref<HingeJoint2D>(b0.hinge), Ref<HingeJoint2D>(b1.hinge)};
  cont->limbJoints = {{b0.hinge, OwnerLimb::Hand1}, {b1.hinge, OwnerLimb::Hand2}};
  cont->layerParts = {second};
  cont->rbgloves = {Ref<Rigidbody2D>(b0.rb), Ref<Rigidbody2D>(b1.rb)};
  cont->sp = {Ref<SpriteRenderer>(b0.glow), Ref<SpriteRenderer>(b1.glow)};
  cont->colWeap = {Ref<CollisionWeapon>(b0.cw), Ref<CollisionWeapon>(b1.cw)};
  cont->spTeam = {Ref<SpriteRenderer>(b0.hilt), Ref<SpriteRenderer>(b1.hilt)};
  cont->colTeam = &team_palette();
  cont->speedMain = kSpeedMain;
  cont->weapData = &saber_data();
  for (int k = 0; k < SaberCont::kPowers; ++k) {
    GameObject* indic = e.create_object("Indicator", root);
    // Puts the dots either side of the hilt: x is -0.1 for k = 0 and 0.1 for k = 1. k is also the
    // power's number, so dot, tint and the order of Abilities have to agree.
    indic->transform().set_local_position(Vec3{0.1f * static_cast<float>(2 * k - 1), kHand - kHilt * 0.5f, 0});
    SpriteRenderer* dot = add_sprite(indic, "Dot", {0, 0}, {0.09f, 0.09f}, SaberCont::kPowerTints[k], kKitSorting + 4);
    dot->shape = SpriteShape::Circle;
    cont->Indic[static_cast<size_t>(k)] = indic;
  }

  // After the controller: each takes its first step on the release step.
  auto* stance = root->add_component<saberStance>();
  stance->saberC = cont;
  stance->soundMono = clip(ClipRole::Clash);
  stance->soundDual = clip(ClipRole::Whoosh);
  auto* shot = root->add_component<saberDoubleShot>();
  shot->saberC = cont;
  shot->SpawnPoint = {Ref<GameObject>(b0.spawn), Ref<GameObject>(b1.spawn)};
  shot->SpeedBullet = kSpeedBullet;
  shot->shot = clip(ClipRole::Shield);
  shot->ListPrefabEffect = &shot_effects();
  auto* spin = root->add_component<saberRotate>();
  spin->saberC = cont;
  spin->spin = clip(ClipRole::Whoosh);
  spin->ListPrefabEffect = &spin_effects();
  // The switch stays out of Abilities, so that numPower 0 is the shot and 1 the spin.
  cont->StanceSwitch = stance;
  cont->Abilities = {Ref<ABILITY_CLASS>(shot), Ref<ABILITY_CLASS>(spin)};
  return root;
}

// The charge glow at a blade's tip, with the muzzle flash as its first child (detached to
// the scene by its ability on first use).
GameObject* build_glow(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* o = engine().create_object(kSaberGlowTemplate, parent);
  // Must come before the sprite: saberDoubleShot takes child 0 as the muzzle flash, and with the
  // order reversed it would detach the glow instead.
  build_flash(o, "Muzzle", kMuzzle);
  auto* effect = o->add_component<Effect>();
  SpriteRenderer* glow = add_sprite(o, "Glow", {0, 0}, {0.35f, 0.35f}, Color{1, 1, 1, 0.6f}, kEffectSorting);
  glow->shape = SpriteShape::Circle;
  auto* colour = o->add_component<SpriteColTeam>();
  colour->colTeam = &team_glow_palette();
  colour->sp = glow;
  effect->colTeam.emplace_back(colour);
  o->set_active(false);
  return o;
}

}  // namespace

namespace kits {
namespace {
// The laser and the spin wrap shared builders to give them a name and tuning. Each name here must
// match the one in the lists above.
constexpr TemplateDef kEffects[] = {
    {kSaberLaserTemplate, [](GameObject* p) { return build_bolt(p, kSaberLaserTemplate, kLaser); }},
    {kSaberGlowTemplate, build_glow},
    {kSaberSpinTemplate, [](GameObject* p) { return build_blast_template(p, kSaberSpinTemplate, kSpin); }},
};
}  // namespace
// Without this declaration the const record would be private to this source file.
extern const KitRecord saber;
const KitRecord saber{43, "Saber", {kSaberKitTemplate, build_saber}, kEffects};
}  // namespace kits

}  // namespace hf
