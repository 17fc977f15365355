/*
 * Builds the flashlight kit, the light cone's template and the record that lists them. The lamp's
 * root carries the body, the hinge, the sprites and the beam's line and end spark, which start
 * hidden; the controller comes next and then the two abilities, which are handed those parts. The
 * cone is a separate object with its own body, made when the light is first used and joined to its
 * link body by LaserFlash.
 */
#include "weapons/kits/flashlight/flashlight_template.h"

#include "assets/sounds/clips.h"
#include "core/layers.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/kit_record.h"
#include "weapons/kits/flashlight/flashlight_abilities.h"
#include "weapons/kits/flashlight/flashlight_cont.h"

namespace hf {

using namespace flashlight_tuning;
using namespace assets;

const WeaponData& flashlight_data() {
  // Entry 0 of each list is for the beam and entry 1 for the light, the same order as in
  // cont->Abilities; change them together.
  static const WeaponData data{{kBeamSteps, kLightSteps}, {kBeamCooldown, kLightCooldown}, {kBeamColour, kLightColour}};
  return data;
}

namespace {

// Only the light draws on an effect list; the beam uses the line and spark built into the kit.
const ParticleConteneur& light_effects() {
  static const ParticleConteneur list{{kLightConeTemplate}};
  return list;
}

// Local frame: the origin is the hand's centre, where the hinge holds the grip; the lamp hangs
// down (-y) to its lens, the way its light goes.
GameObject* build_flashlight(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = kit_root("Flashlight", parent, kMass);
  auto* rb = root->get_component<Rigidbody2D>();
  rb->set_angular_drag(2);
  auto* body = root->add_component<BoxCollider2D>();
  body->set_size({0.2f, kLength});
  // Moved down by half its length, the box runs from the hand at 0 to the lens at -kLength.
  body->set_offset({0, -kLength * 0.5f});
  auto* hinge = root->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});

  // A centre at 0.42 and a height of 0.84 of the length make the tube run from 0 to -0.84 *
  // kLength.
  SpriteRenderer* tube = add_sprite(root, "Tube", {0, -kLength * 0.42f}, {0.17f, kLength * 0.84f}, Color::rgb8(52, 56, 66),
                                    kKitSorting);
  tube->shape = SpriteShape::RoundedBox;
  tube->corner_radius = 0.05f;
  SpriteRenderer* band = add_sprite(root, "Band", {0, -kLength * 0.3f}, {0.19f, 0.07f}, kBeamColour, kKitSorting + 1);
  band->shape = SpriteShape::RoundedBox;
  band->corner_radius = 0.02f;
  SpriteRenderer* head = add_sprite(root, "Head", {0, -kLength * 0.9f}, {0.3f, 0.16f}, Color::rgb8(70, 74, 86), kKitSorting + 1);
  head->shape = SpriteShape::RoundedBox;
  head->corner_radius = 0.04f;
  SpriteRenderer* lens = add_sprite(root, "Lens", {0, -kLength}, {0.26f, 0.07f}, kBeamColour, kKitSorting + 2);
  lens->shape = SpriteShape::Capsule;

  GameObject* beam_line = e.create_object("Beam", root);
  auto* beam = beam_line->add_component<LineRenderer>();
  beam->set_position_count(2);
  beam->start_width = 0.12f;
  beam->end_width = 0.05f;
  beam->start_color = Color{1, 0.3f, 0.2f, 0.9f};
  beam->end_color = Color{1, 0.8f, 0.3f, 0.7f};
  beam->sorting_order = kEffectSorting;
  // Stays off until traceRay has placed both ends and switches it on.
  beam->set_enabled(false);
  // An object of its own, so that flashlightAb can move it to the beam's end and switch it on or
  // off without affecting the lamp.
  GameObject* end = e.create_object("BeamEnd", root);
  SpriteRenderer* spark = add_sprite(end, "Spark", {0, 0}, {0.35f, 0.35f}, Color{1, 0.7f, 0.3f, 0.8f}, kEffectSorting + 1);
  spark->shape = SpriteShape::Circle;
  end->set_active(false);

  auto* cw = add_hit_detector(root, kLamp);
  auto* cont = root->add_component<flashlightCont>();
  cont->hj = hinge;
  cont->Rb = rb;
  cont->maniement = kManiment;
  cont->weapData = &flashlight_data();
  cont->sp = {Ref<SpriteRenderer>(lens), Ref<SpriteRenderer>(band)};
  cont->colWeap = {Ref<CollisionWeapon>(cw)};
  cont->activeSound = clip(ClipRole::Button);

  // After the controller: both take their first step on the release step.
  auto* ray = root->add_component<flashlightAb>();
  ray->rb = rb;
  ray->fire = clip(ClipRole::Shield);
  ray->eclair = beam;
  ray->point = end;
  auto* light = root->add_component<flashLightAb2>();
  light->arme = root;
  light->rb = rb;
  light->lightSound = clip(ClipRole::Whoosh);
  light->ListPrefabEffect = &light_effects();
  cont->Abilities = {Ref<ABILITY_CLASS>(ray), Ref<ABILITY_CLASS>(light)};
  return root;
}

// The light cone: a see-through wedge hanging from its top, one metre long at scale 1, held to
// the lamp by a hinge that its first step joins.
GameObject* build_cone(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* o = engine().create_object(kLightConeTemplate, parent);
  o->set_layer(layers::kTeamWeapon[0]);
  auto* rb = o->add_component<Rigidbody2D>();
  rb->set_mass(0.05f);
  // Without gravity the cone adds no weight of its own to the lamp it hangs from.
  rb->set_gravity_scale(0);
  auto* box = o->add_component<BoxCollider2D>();
  // A trigger reports contacts without pushing what it touches; LaserFlash answers them by
  // shrinking the cone.
  box->set_trigger(true);
  box->set_size({0.5f, 1});
  // The box reaches from 0 to -1, so a larger y scale lengthens the cone downwards while its top
  // stays at the hinge.
  box->set_offset({0, -0.5f});
  auto* hinge = o->add_component<HingeJoint2D>();
  hinge->set_anchor({0, 0});
  // Off until LaserFlash, on its first step, gives it the body to connect to.
  hinge->set_enabled(false);
  SpriteRenderer* glow = add_sprite(o, "Light", {0, 0}, {1, 1}, Color{1, 0.95f, 0.5f, 0.45f}, kEffectSorting);
  glow->shape = SpriteShape::Polygon;
  // The wedge widens from 0.16 at the top to 0.6 at the bottom, while the trigger box is 0.5 wide
  // throughout.
  glow->points = {{-0.08f, 0}, {0.08f, 0}, {0.3f, -1}, {-0.3f, -1}};
  auto* effect = o->add_component<Effect>();
  effect->GameObjlayer.emplace_back(o);
  auto* flash = o->add_component<LaserFlash>();
  flash->rb = rb;
  // LaserFlash::awake copies this into MaxSpeed, so it has to be set before awake runs; on_enable
  // then restores the speed from that copy at each showing.
  flash->speed = kConeGrowth;
  flash->hj = hinge;
  flash->eff = effect;
  // Left inactive, so that growth begins only when flashLightAb2 switches its cone on.
  o->set_active(false);
  return o;
}

}  // namespace

namespace kits {
namespace {
constexpr TemplateDef kEffects[] = {{kLightConeTemplate, build_cone}};
}  // namespace
// Gives the const record external linkage, so that other source files can name it.
extern const KitRecord flashlight;
const KitRecord flashlight{16, "Flashlight", {kFlashlightKitTemplate, build_flashlight}, kEffects};
}  // namespace kits

}  // namespace hf
