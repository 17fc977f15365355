/*
 * Builds the template objects of two hinged melee weapons and later wires one to the fighter that
 * carries it. A build makes a handle with its own body, hangs the striking part from it through
 * head_on, and stores both bodies in the weapon's component. charge_parts then adds the charge
 * line and the dash exhaust, which the two weapons share through ChargeLine. bind comes after
 * build: it looks up the component build added, fills in the pointers to the carrier's body parts,
 * and does nothing when that component is absent.
 */
#include "assets/legacy/melee_templates.h"

#include "assets/legacy/legacy_parts.h"
#include "assets/sounds/clips.h"
#include "fighter/balance.h"
#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/legacy/hammer.h"
#include "weapons/legacy/sword.h"

namespace hf::assets::legacy {

namespace {
constexpr Color kWood{0.55f, 0.36f, 0.2f};
constexpr Color kSteel{0.7f, 0.72f, 0.78f};
constexpr float kLineScale = 0.25f;  // the charge line is drawn a quarter of its length
constexpr float kExhaustRate = 60, kExhaustSpeed = 2, kExhaustSize = 0.15f;

// The part at the end of the handle: its own body on a stiff hinge to the handle.
GameObject* head_on(GameObject* root, const char* name, float mass, Vec2 at) {
  GameObject* head = kit_root(name, root, mass);
  head->transform().set_local_position(Vec3{at, 0});
  auto* hinge = head->add_component<HingeJoint2D>();
  // The root needs its Rigidbody2D before this call, since the hinge ties the head to that body.
  hinge->set_connected_body(root->get_component<Rigidbody2D>());
  hinge->set_use_limits(true);
  hinge->set_limits(-10, 10);
  return head;
}

// The charge line beside the grip and the exhaust of the dash.
void charge_parts(ChargeLine& s, GameObject* root, GameObject* head, Color c) {
  // The line hangs from the root and stays by the grip; the exhaust hangs from the head, so it
  // follows the part that swings.
  GameObject* o = engine().create_object("Charge", root);
  o->transform().set_local_position(Vec3{0.1f, 0.2f, 0});
  o->transform().set_local_scale(Vec3{kLineScale, kLineScale, 1});
  auto* line = o->add_component<LineRenderer>();
  // Points are read in the object's own space, so the quarter scale applies: a point set at x = 2
  // is drawn 0.5 from the line's origin.
  line->use_world_space = false;
  line->set_position_count(2);
  line->start_width = line->end_width = 0.08f;
  line->start_color = line->end_color = c;
  line->sorting_order = kEffectSorting;
  s.SwordCharge = line;
  GameObject* gaz = engine().create_object("Exhaust", head);
  steady_trail(gaz, Color{1, 0.6f, 0.2f}, kExhaustRate, kExhaustSpeed, kExhaustSize);
  gaz->set_active(false);
  s.Gaz = gaz;
  s.PowerAbility = clip(ClipRole::Whoosh);
}

// A missing leg is written as null rather than skipped, so a second bind leaves no leg of an
// earlier carrier behind.
void legs_of(ChargeLine& s, PlayerDirection& carrier) {
  for (size_t i = 0; i < 2; ++i) {
    GameObject* leg = carrier.jambes[i] ? carrier.jambes[i]->game_object() : nullptr;
    (i == 0 ? s.Jambe1 : s.Jambe2) = leg;
  }
}
}  // namespace

namespace hammer {

GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = kit_root(kTemplate, parent, kHandleMass);
  root->get_component<Rigidbody2D>()->set_angular_drag(0.5f);
  root->add_component<HingeJoint2D>()->set_anchor({0, 0});
  GameObject* handle = engine().create_object("Handle", root);
  // The x scale is 0.85 / 2.13, about 0.4. It shrinks the 2.13-long box to 0.85 m and its 1.065
  // offset to 0.425, so the collider runs from the grip to the head.
  handle->transform().set_local_scale(Vec3{kHandleScale, kHandleThickness, 1});
  auto* box = handle->add_component<BoxCollider2D>();
  box->set_size(Hammer::kHandleRest);
  box->set_offset({Hammer::kHandleRest.x / 2, 0});
  // Put on the root, not on the scaled handle object, so its size can be given in plain metres.
  add_sprite(root, "Shaft", {kHandle / 2, 0}, {kHandle, 0.08f}, kWood, kKitSorting);
  GameObject* head = head_on(root, "HammerHead", kHeadMass, {kHandle, 0});
  head->add_component<BoxCollider2D>()->set_size({0.3f, 0.5f});
  add_sprite(head, "Iron", {}, {0.3f, 0.5f}, kSteel, kKitSorting + 1);
  add_hit_detector(head, kHead);

  // The component sits on the head, which is why bind has to search the children. Its rbSword is
  // the head's body and manche the handle's.
  auto* s = head->add_component<Hammer>();
  s->sk.maniment = kManiment;
  s->speed2 = kSpeed2;
  s->rbSword = head->get_component<Rigidbody2D>();
  s->manche = root->get_component<Rigidbody2D>();
  s->handleBox = box;
  s->chargeSorting = kEffectSorting;
  charge_parts(*s, root, head, kCharge);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (Hammer* s = root.get_component_in_children<Hammer>(true)) {
    s->sk.drive_by(carrier, bot);
    s->playDir = &carrier;
    s->corps = carrier.corpsR.get();
    s->corps_sec = carrier.RelativeCorpsPoint.get();
    s->bras = carrier.BrasR[0].get();
    s->main = carrier.mainsR[0].get();
    legs_of(*s, carrier);
  }
}

}  // namespace hammer

namespace sword {

GameObject* build(GameObject* parent) {
  Engine::BuildScope scope(engine());
  GameObject* root = held_root(kTemplate, parent, kHandleMass, {0.25f, 0.08f}, {0.05f, 0});
  add_sprite(root, "Hilt", {0.05f, 0}, {0.25f, 0.07f}, kWood, kKitSorting);
  add_sprite(root, "Guard", {0.18f, 0}, {0.05f, 0.25f}, Color{0.8f, 0.7f, 0.3f}, kKitSorting + 1);
  GameObject* blade = head_on(root, "SwordBlade", kBladeMass, {0.2f, 0});
  blade->add_component<BoxCollider2D>()->set_size({kBlade, 0.1f});
  // Shifted by half its length, the box starts at the hinge: 0.2 to 1.2 m from the grip.
  blade->get_component<BoxCollider2D>()->set_offset({kBlade / 2, 0});
  add_sprite(blade, "Edge", {kBlade / 2, 0}, {kBlade, 0.09f}, kSteel, kKitSorting);
  add_hit_detector(blade, kEdge);

  // Unlike the hammer's, this component sits on the root, so sk.rb is the hilt's body and rbSword
  // the blade's.
  auto* s = root->add_component<Sword>();
  s->sk.maniment = kManiment;
  s->sk.rb = root->get_component<Rigidbody2D>();
  s->speed2 = kSpeed2;
  s->rbSword = blade->get_component<Rigidbody2D>();
  // The order matters to whoever indexes it: 0 and 1 are the charged pair, 2 and 3 the dashing
  // pair.
  s->SwordColor = {kCharged[0], kCharged[1], kDashing[0], kDashing[1]};
  charge_parts(*s, root, blade, kCharged[0]);
  return root;
}

void bind(GameObject& root, PlayerDirection& carrier, bool bot) {
  if (Sword* s = root.get_component<Sword>()) {
    s->sk.drive_by(carrier, bot);
    legs_of(*s, carrier);
  }
}

}  // namespace sword

}  // namespace hf::assets::legacy
