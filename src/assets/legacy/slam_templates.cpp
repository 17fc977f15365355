/*
 * Builds an axe, a lance and a powered saw, and binds each to the fighter that holds it. The axe
 * and the lance prepare a growing spike through one shared helper; the saw instead hangs a
 * motor-driven blade from its handle. Each build leaves its parts in the weapon's component, and
 * bind, which has to come after it, finds that component and adds the carrier's arms and other
 * body references. When the component is not found, bind does nothing.
 */
#include "assets/legacy/slam_templates.h"

#include "arena/destroy_in_time.h"
#include "assets/legacy/legacy_parts.h"
#include "assets/sounds/clips.h"
#include "assets/weapons/shot_parts.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/effects/ground_traps.h"
#include "weapons/legacy/arm_slams.h"

namespace hf::assets::legacy {

namespace {
constexpr Color kWood{0.5f, 0.32f, 0.16f};
constexpr Color kSteel{0.8f, 0.82f, 0.88f};
constexpr Color kDark{0.22f, 0.22f, 0.26f};

// A spike that grows out of its place once switched on and hits what it meets.
GameObject* spike(GameObject* root, const char* name, const BlastTuning& t, Color c) {
  GameObject* o = build_blast_template(root, name, t);
  // The peak scales with the blast: at radius 1 it is 1.4 wide and runs from -0.7 to 1.7 on y, so
  // most of it stands above the origin.
  SpriteRenderer* peak = add_sprite(o, "Peak", {0, t.radius * 0.5f}, {t.radius * 1.4f, t.radius * 2.4f}, c, kEffectSorting - 2);
  peak->shape = SpriteShape::Polygon;
  peak->points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
  auto* grow = o->add_component<Montagne>();
  // The growth numbers come from the axe's tuning even when the lancer asks for a spike, so
  // changing them alters both weapons.
  grow->Maxtaille = axe::kSpikeMax;
  grow->rationTaille = axe::kSpikeRatio;
  grow->rationGrossi = axe::kSpikeDamping;
  return o;
}
}  // namespace

namespace axe {

GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = held_root(kTemplate, parent, kMass, {0.75f, 0.08f}, {0.3f, 0});
  add_sprite(root, "Handle", {0.3f, 0}, {0.75f, 0.07f}, kWood, kKitSorting);
  SpriteRenderer* head = add_sprite(root, "Head", {0.62f, 0.05f}, {0.26f, 0.36f}, kSteel, kKitSorting + 1);
  head->shape = SpriteShape::Polygon;
  head->points = {{-0.5f, 0.2f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.2f}};
  // The edge feels the ground it lands on.
  auto* edge = root->add_component<CircleCollider2D>();
  // A trigger reports overlaps without pushing back, so this circle senses the ground while the
  // handle's own box does the colliding. It covers 0.43 to 0.87 m from the grip, a little beyond
  // the drawn head on both sides.
  edge->set_trigger(true);
  edge->set_radius(0.22f);
  edge->set_offset({0.65f, 0});
  SpriteRenderer* ready = indicator(root, {0.05f, 0}, 0.1f);
  add_hit_detector(root, kHeadHit);

  auto* s = root->add_component<Hache>();
  s->sk.maniment = kManiment;
  s->symboleUlt = ready;
  s->Montagne = spike(root, "AxeSpike", kSpike, Color{0.55f, 0.42f, 0.3f});
  // The spike is held twice, as Montagne and in sk.ob; both must name the same object.
  s->sk.ob = {s->Montagne};
  s->PowerAbility = clip(ClipRole::Clash);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (Hache* s = root.get_component<Hache>()) {
    s->sk.drive_by(carrier, bot);
    s->Bras = carrier.BrasR[0].get();
    s->Corps = carrier.corpsR.get();
  }
}

}  // namespace axe

namespace lancer {

GameObject* build(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = held_root(kTemplate, parent, kMass, {1.3f, 0.08f}, {0.45f, 0});
  add_sprite(root, "Pole", {0.45f, 0}, {1.3f, 0.06f}, kDark, kKitSorting);
  // The pole is 1.3 long about 0.45, so it ends at 1.1, exactly where this light sits. The second
  // light and the spark are both near the grip, at 0.1.
  SpriteRenderer* tip = indicator(root, {1.1f, 0}, 0.16f);
  SpriteRenderer* charge = indicator(root, {0.1f, 0}, 0.12f);
  add_hit_detector(root, kPoleHit);
  GameObject* spark = e.create_object("ElectricIndic", root);
  spark->transform().set_local_position(Vec3{0.1f, 0, 0});
  steady_trail(spark, Color{0.4f, 0.9f, 1}, 30, 0.6f, 0.08f);
  spark->set_active(false);
  // The spin's electric field rides on the lancer's own body.
  GameObject* patch = e.create_object("ElectricPatch", root);
  patch->add_component<CircleCollider2D>()->set_radius(0.8f);
  add_hit_detector(patch, kSpinHit);
  steady_trail(patch, Color{0.5f, 0.9f, 1}, 80, 3, 0.12f);
  patch->add_component<DestroyInTime>()->timeToDesactive = kSpinLife;
  // Switching the whole object off holds back the collider, the hit detector and the trail
  // together, so activating it starts the field in one go.
  patch->set_active(false);

  auto* s = root->add_component<Lancier>();
  s->sk.maniment = kManiment;
  s->ReculLance = kRecoil;
  s->symboleUlt = tip;
  s->symboleUlt2 = charge;
  s->ElectricIndic = spark;
  s->ElectricPatch = patch;
  GameObject* thrown = spike(root, "LancerSpike", kSpike, kSteel);
  if (auto* b = thrown->get_component<Rigidbody2D>()) {
    // This spike is thrown, so it needs a dynamic body with a mass of its own. Gravity at 0.3 of
    // normal bends its path into a shallow arc; the axe's spike gets none of these settings.
    b->set_body_type(BodyType::Dynamic);
    b->set_mass(kSpikeMass);
    b->set_gravity_scale(0.3f);
  }
  s->Montagne = thrown;
  s->sk.ob = {thrown};
  s->PowerAbility = clip(ClipRole::Throw);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (Lancier* s = root.get_component<Lancier>()) {
    s->sk.drive_by(carrier, bot);
    s->Bras = carrier.BrasR[0].get();
    s->AutreBras = carrier.BrasR[1].get();
    s->DirPlayer2 = &carrier;
  }
}

}  // namespace lancer

namespace saw {

GameObject* build(GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  // The handle is held; the blade turns on its own motorised hinge at the handle's end.
  GameObject* root = held_root(kTemplate, parent, kMass, {0.1f, 0.6f}, {0, -0.3f});
  add_sprite(root, "Handle", {0, -0.3f}, {0.1f, 0.6f}, kDark, kKitSorting);
  SpriteRenderer* ready = indicator(root, {0, -0.1f}, 0.1f);

  GameObject* blade = kit_root("SawBlade", root, kBladeMass);
  // The handle's box runs from the grip down to -0.6, so the blade's centre lies at its far end.
  blade->transform().set_local_position(Vec3{0, -0.6f, 0});
  auto* circle = blade->add_component<CircleCollider2D>();
  circle->set_radius(0.5f);
  auto* box = blade->add_component<BoxCollider2D>();
  box->set_size({1.6f, 0.3f});
  // The saw starts with the round collider alone in force. The box would reach 0.8 from the axle
  // against the circle's 0.5; SCi gets both and can change which one is enabled.
  box->set_enabled(false);
  auto* axle = blade->add_component<HingeJoint2D>();
  axle->set_anchor({0, 0});
  axle->set_connected_body(root->get_component<Rigidbody2D>());
  axle->set_use_motor(true);
  // This caps the torque the motor may use; no motor speed is set during the build.
  axle->set_max_motor_torque(kMotorTorque);
  SpriteRenderer* disc = add_sprite(blade, "Disc", {0, 0}, {0.9f, 0.9f}, kSteel, kKitSorting + 1);
  disc->shape = SpriteShape::Circle;
  SpriteRenderer* hub = add_sprite(blade, "Hub", {0, 0}, {0.25f, 0.25f}, Color::white(), kKitSorting + 3);
  hub->shape = SpriteShape::Circle;
  add_hit_detector(blade, kBladeHit);

  // Added to the blade, not the root, so bind must search the children. It has to exist before the
  // loop, which appends the teeth to it.
  auto* s = blade->add_component<SCi>();
  for (int i = 0; i < kTeeth; ++i) {
    GameObject* t = e.create_object("Tooth", blade);
    // The tooth object sits at the blade's centre and its sprite 0.45 out, so turning the object
    // carries the sprite round the rim. Eight teeth, for example, would stand 45 degrees apart.
    // The float division keeps the spacing exact when 360 is not a multiple of the count.
    t->transform().set_local_rotation(360.0f / kTeeth * static_cast<float>(i));
    // The tooth spans 0.38 to 0.52 from the centre, and the disc, 0.45 in radius and sorted one
    // higher, hides its inner half.
    SpriteRenderer* tooth = add_sprite(t, "Edge", {0, 0.45f}, {0.12f, 0.14f}, kSteel, kKitSorting);
    tooth->shape = SpriteShape::Polygon;
    tooth->points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
    s->DentDeScie.emplace_back(t);
  }
  s->sk.maniment = kManiment;
  s->Manche = root->get_component<Rigidbody2D>();
  s->circle = circle;
  s->box = box;
  s->symboleUlt = ready;
  s->symboleUltLame = hub;
  s->PowerAbility = clip(ClipRole::Whoosh);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (SCi* s = root.get_component_in_children<SCi>(true)) {
    s->sk.drive_by(carrier, bot);
    // The saw takes the first arm and two torso references, corpsR and RelativeCorpsPoint, which
    // go to separate fields and are not interchangeable.
    s->Bras = carrier.BrasR[0].get();
    s->Corps = carrier.corpsR.get();
    s->Corps2 = carrier.RelativeCorpsPoint.get();
    s->DirPlayer2 = &carrier;
  }
}

}  // namespace saw

}  // namespace hf::assets::legacy
