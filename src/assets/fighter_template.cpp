/*
 * Assembles a fighter as a ragdoll under one root object: a table of body parts becomes rigid
 * bodies with colliders and sprites, and a table of joints then hinges them together. The control,
 * balance, health and stun components are added next and wired to those bodies by reference.
 * Part-indexed arrays carry the pieces from step to step, so bodies come first, then hinges, then
 * the wiring that reads both. Painting works on a finished fighter, finding its parts again by
 * name.
 */
#include "assets/fighter_template.h"

#include "assets/weapons/impact_template.h"
#include "assets/weapons/kit_parts.h"
#include "core/names.h"
#include "core/store_keys.h"
#include "weapons/framework/collision_weapon.h"
#include "core/colour_codes.h"
#include "core/layers.h"
#include "fighter/articulation.h"
#include "fighter/balance.h"
#include "fighter/char_hp.h"
#include "fighter/human_input.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace hf::assets {

namespace {

using namespace fighter_tuning;

// Keeps an object above a body without turning with it (the health bar).
struct FollowAbove : Behaviour<FollowAbove> {
  Ref<Rigidbody2D> target;
  Vec2 offset{0, 0.55f};
  void late_update() override {
    // Copies position only, so the holder stays level while the target tumbles, and it keeps its
    // own z so that its depth survives the move. Without a target it stays where it was put.
    if (target) transform().set_position(Vec3{target->position() + offset, transform().position().z});
  }
};

// The fighter's own contact part: off until something makes the body itself a weapon.
constexpr HitTuning kBodyContact{0.1f, 4, 3, 3, 2};
constexpr float kBodyContactRadius = 0.3f;  // metres, around the upper torso

// The skin's outline: a dark rim behind every part, drawn under the whole figure. The match
// removes it or whitens it by the slot's outline style.
constexpr float kOutlineWidth = 0.05f;  // metres each side
// One below the lowest base for parts (100), so a rim never covers a neighbouring limb and the
// rims merge into one silhouette.
constexpr int kOutlineSorting = 99;
const Color kOutlineColour{0.06f, 0.06f, 0.08f, 1};

// Draws the part's own shape, grown by the rim on both sides: the 0.46 m head gets a 0.56 m
// circle. Being a child object with its own sprite, the rim is not recoloured when the part is
// painted.
void add_outline(GameObject* part, const SpriteRenderer& shape) {
  GameObject* o = engine().create_object("Outline", part);
  o->add_component<Articulation>();
  auto* sr = o->add_component<SpriteRenderer>();
  sr->shape = shape.shape;
  sr->size = shape.size + Vec2{2 * kOutlineWidth, 2 * kOutlineWidth};
  sr->color = kOutlineColour;
  sr->sorting_order = kOutlineSorting;
}

// Gives each fighter its own collision group, counting from 1. The parts of one fighter share the
// number, and so does the shield added later, so that it does not push its own fighter.
uint32_t next_group() {
  static uint32_t g = 0;
  return ++g;
}

// The name doubles as the key by which fighter_parts finds the object again. Row order is free,
// because results are stored by the part value and not by row.
struct PartSpec {
  const char* name;
  Part part;
  Vec2 centre;     // relative to the feet
  Vec2 size;       // capsule width and height, or circle diameter
  float mass;      // kilograms
  const char* tag;
  int sorting;     // draw order within the fighter
};

// Feet at y = 0. Limbs are capsules; the head is a circle.
constexpr PartSpec kParts[] = {
    {"Head", Part::Head, {0, 2.11f}, {0.46f, 0.46f}, 0.6f, strings::kTagHead, 5},
    {"Torso1", Part::Torso1, {0, 1.70f}, {0.30f, 0.52f}, 1.4f, strings::kTagLimb, 3},
    {"Torso2", Part::Torso2, {0, 1.26f}, {0.30f, 0.50f}, 1.4f, strings::kTagLimb, 3},
    {"ArmL", Part::ArmL, {0, 1.68f}, {0.15f, 0.44f}, 0.35f, strings::kTagSmallLimb, 1},
    {"HandL", Part::HandL, {0, 1.30f}, {0.14f, 0.42f}, 0.3f, strings::kTagSmallLimb, 1},
    {"ArmR", Part::ArmR, {0, 1.68f}, {0.15f, 0.44f}, 0.35f, strings::kTagSmallLimb, 6},
    {"HandR", Part::HandR, {0, 1.30f}, {0.14f, 0.42f}, 0.3f, strings::kTagSmallLimb, 6},
    {"LegL", Part::LegL, {0, 0.78f}, {0.18f, 0.52f}, 0.7f, strings::kTagLimb, 2},
    {"FootL", Part::FootL, {0, 0.28f}, {0.16f, 0.52f}, 0.55f, strings::kTagSmallLimb, 2},
    {"LegR", Part::LegR, {0, 0.78f}, {0.18f, 0.52f}, 0.7f, strings::kTagLimb, 4},
    {"FootR", Part::FootR, {0, 0.28f}, {0.16f, 0.52f}, 0.55f, strings::kTagSmallLimb, 4},
};

// The child carries the hinge and the parent is the body it connects to.
struct JointSpec {
  Part child, parent;
  Vec2 at;  // world point relative to the feet
  float lo, hi;
};
// Each point lies where the two parts overlap or meet. The neck at 1.93 is above the head's lower
// edge (2.11 - 0.23 = 1.88) and below the upper torso's top (1.70 + 0.26 = 1.96). The knees have
// mirrored limits, while both elbows bend the same way.
constexpr JointSpec kJoints[] = {
    {Part::Head, Part::Torso1, {0, 1.93f}, -30, 30},
    {Part::Torso1, Part::Torso2, {0, 1.48f}, -25, 25},
    {Part::ArmL, Part::Torso1, {0, 1.88f}, -170, 170},
    {Part::HandL, Part::ArmL, {0, 1.49f}, -140, 10},
    {Part::ArmR, Part::Torso1, {0, 1.88f}, -170, 170},
    {Part::HandR, Part::ArmR, {0, 1.49f}, -140, 10},
    {Part::LegL, Part::Torso2, {0, 1.04f}, -50, 50},
    {Part::FootL, Part::LegL, {0, 0.53f}, -40, 0},
    {Part::LegR, Part::Torso2, {0, 1.04f}, -50, 50},
    {Part::FootR, Part::LegR, {0, 0.53f}, 0, 40},
};

}  // namespace

// Slots follow the Part values. A null fighter gives an array of nulls, and a part that is not
// found leaves its slot null, so callers must check each entry.
std::array<GameObject*, kPartCount> fighter_parts(PlayerDirection* fighter) {
  std::array<GameObject*, kPartCount> out{};
  if (!fighter) return out;
  for (const PartSpec& p : kParts)
    if (Transform* t = fighter->transform().find(p.name)) out[static_cast<int>(p.part)] = t->game_object();
  return out;
}

// Character i colours the part whose value is i. A short string leaves the remaining parts as they
// are, extra characters are ignored, and a code without a colour skips its part.
void paint_fighter(PlayerDirection* fighter, const std::string& colours) {
  auto parts = fighter_parts(fighter);
  for (size_t i = 0; i < colours.size() && i < parts.size(); ++i) {
    if (!parts[i]) continue;
    auto c = colour_of_code(colours[i]);
    if (!c) continue;
    if (auto* s = parts[i]->get_component<SpriteRenderer>()) s->color = *c;
  }
}

// Builds the fighter standing with its feet at the given point, on team 0's layers. Jump and
// shield are not included: add_jump_and_shield adds them to the result, and it relies on the
// corpsR, CharData and BarHolder set up here.
PlayerDirection* build_fighter(Vec2 feet, const std::string& colours, GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* root = e.create_object("Fighter", parent);
  root->transform().set_position(Vec3{feet, 0});
  const uint32_t group = next_group();

  // Both arrays are indexed by Part. The wiring below uses the slots unchecked, so every Part
  // needs a row in kParts.
  std::array<GameObject*, kPartCount> obj{};
  std::array<Rigidbody2D*, kPartCount> body{};
  for (const PartSpec& p : kParts) {
    GameObject* o = e.create_object(p.name, root);
    o->set_tag(p.tag);
    o->set_layer(layers::kTeamBody[0]);
    o->transform().set_position(Vec3{feet + p.centre, 0});
    auto* rb = o->add_component<Rigidbody2D>();
    rb->set_mass(p.mass * kMassScale);
    rb->set_collision_group(group);
    rb->set_angular_drag(0.05f);
    auto* sr = o->add_component<SpriteRenderer>();
    sr->color = Color{0.9f, 0.9f, 0.9f};
    // Gives 101 to 106: above the outlines at 99, below the shield at 150 and the health bar from
    // 200.
    sr->sorting_order = 100 + p.sorting;
    if (p.part == Part::Head) {
      auto* c = o->add_component<CircleCollider2D>();
      c->set_radius(p.size.x * 0.5f);
      c->set_friction(0.4f);
      sr->shape = SpriteShape::Circle;
      sr->size = p.size;
    } else {
      auto* c = o->add_component<CapsuleCollider2D>();
      c->set_size(p.size);
      c->set_friction(p.part == Part::FootL || p.part == Part::FootR ? kFootFriction : 0.4f);
      sr->shape = SpriteShape::Capsule;
      sr->size = p.size;
    }
    // Must follow the sprite setup, since the outline copies the shape and size set just above.
    add_outline(o, *sr);
    obj[static_cast<int>(p.part)] = o;
    body[static_cast<int>(p.part)] = rb;
  }
  auto at = [&](Part p) { return static_cast<int>(p); };
  // Needs a second pass: Torso1 hangs on Torso2, which is built after it, so its parent body would
  // not exist yet in the first loop.
  for (const JointSpec& j : kJoints) {
    GameObject* c = obj[at(j.child)];
    auto* h = c->add_component<HingeJoint2D>();
    h->set_connected_body(body[at(j.parent)]);
    Vec2 centre = c->transform().position2();
    // Turns the joint point into an offset from the child's centre, which works because the parts
    // are still unrotated. For the head this is 1.93 - 2.11 = -0.18, wherever the feet are.
    h->set_anchor(feet + j.at - centre);
    h->set_use_limits(true);
    h->set_limits(j.lo, j.hi);
  }

  auto* pd = root->add_component<PlayerDirection>();
  auto* hp = root->add_component<CharHP>();
  root->add_component<Human>();
  auto* input = root->add_component<humCont>();
  auto* spin = root->add_component<TournateState>();
  auto* freeze = root->add_component<congelation>();
  // Both stun states start switched off; the health component receives references to them below.
  spin->set_enabled(false);
  freeze->set_enabled(false);

  // Balance: the two torso bodies turn upright; the legs swing; the feet lift the hips.
  Equilibre* eq1 = obj[at(Part::Torso1)]->add_component<Equilibre>();
  Equilibre* eq2 = obj[at(Part::Torso2)]->add_component<Equilibre>();
  eq1->rb2D = body[at(Part::Torso1)];
  eq2->rb2D = body[at(Part::Torso2)];
  Jambe* leg[2];
  Pied* foot[2];
  const Part legs[2] = {Part::LegL, Part::LegR}, feet_parts[2] = {Part::FootL, Part::FootR};
  for (int i = 0; i < 2; ++i) {
    leg[i] = obj[at(legs[i])]->add_component<Jambe>();
    leg[i]->rb = body[at(legs[i])];
    leg[i]->pied = obj[at(feet_parts[i])];
    leg[i]->BrasMove = pd;
    leg[i]->revSpeed = kLegSwingSpeed;
    leg[i]->state = i == 0 ? 1 : 2;
    foot[i] = obj[at(feet_parts[i])]->add_component<Pied>();
    // Each foot holds two bodies: the lower torso, which it lifts, and its own.
    foot[i]->rg = body[at(Part::Torso2)];
    foot[i]->rgPied = body[at(feet_parts[i])];
    foot[i]->puissanceJump = kPuissanceJump;
    foot[i]->DirectionJoueur = pd;
  }
  leg[0]->jambe2 = obj[at(Part::LegR)];
  leg[1]->jambe2 = obj[at(Part::LegL)];

  pd->speed = kWalkSpeed;
  // Several fields share a body on purpose: rb and RelativeCorpsPoint are the lower torso, while
  // rb2, AvanceCorps and corpsR are the upper one.
  pd->rb = body[at(Part::Torso2)];
  pd->RelativeCorpsPoint = body[at(Part::Torso2)];
  pd->rb2 = body[at(Part::Torso1)];
  pd->AvanceCorps = body[at(Part::Torso1)];
  pd->corpsR = body[at(Part::Torso1)];
  pd->tete = body[at(Part::Head)];
  pd->PiedsR = {Ref<Rigidbody2D>(body[at(Part::FootL)]), Ref<Rigidbody2D>(body[at(Part::FootR)])};
  // Hands and arms are stored right first, but feet and legs left first, so index 0 is not the
  // same side in all four lists.
  pd->mainsR = {Ref<Rigidbody2D>(body[at(Part::HandR)]), Ref<Rigidbody2D>(body[at(Part::HandL)])};
  pd->BrasR = {Ref<Rigidbody2D>(body[at(Part::ArmR)]), Ref<Rigidbody2D>(body[at(Part::ArmL)])};
  pd->JambesR = {Ref<Rigidbody2D>(body[at(Part::LegL)]), Ref<Rigidbody2D>(body[at(Part::LegR)])};
  // The waist hinge, followed by the two hips. They exist only once the joint loop has run.
  pd->corp = obj[at(Part::Torso1)]->get_component<HingeJoint2D>();
  pd->jambesJ1 = obj[at(Part::LegL)]->get_component<HingeJoint2D>();
  pd->jambesJ2 = obj[at(Part::LegR)]->get_component<HingeJoint2D>();
  pd->corps = {Ref<Equilibre>(eq1), Ref<Equilibre>(eq2)};
  pd->jambes = {Ref<Jambe>(leg[0]), Ref<Jambe>(leg[1])};
  pd->pieds = {Ref<Pied>(foot[0]), Ref<Pied>(foot[1])};
  pd->CharData = hp;

  // The object that goes on the team's weapon layer.
  GameObject* bout = e.create_object("WeaponLayer", root);
  bout->set_layer(layers::kTeamWeapon[0]);

  // The impact burst that the fighter's weapons share, and the body's own contact part.
  pd->ImpactDedic = build_impact(root);
  GameObject* contact = e.create_object("BodyContact", obj[at(Part::Torso1)]);
  contact->set_layer(layers::kTeamWeapon[0]);
  contact->add_component<CircleCollider2D>()->set_radius(kBodyContactRadius);
  // The health component keeps the detector, whose object is switched off just below and hangs on
  // the upper torso so that it moves with it.
  hp->colWeap = Ref<Component>(add_hit_detector(contact, kBodyContact));
  contact->set_active(false);

  // Health bar: a holder that follows the head, and the bar that shrinks toward its right end.
  GameObject* holder = e.create_object("BarHolder", root);
  // Only a starting place: once following, the holder sits 0.6 above the head's centre, at 2.71
  // for a standing fighter. The z of -1 is kept.
  holder->transform().set_position(Vec3{feet + Vec2{0, 2.9f}, -1});
  // Shrinks everything under the holder, the charge bar included: the 4.92 wide fill shows as
  // about 0.79 m.
  holder->transform().set_local_scale(Vec3{0.16f, 0.16f, 1});
  auto* follow = holder->add_component<FollowAbove>();
  follow->target = body[at(Part::Head)];
  follow->offset = {0, 0.6f};
  GameObject* bar_obj = e.create_object("Bar", holder);
  auto* bar = bar_obj->add_component<barre>();
  GameObject* back = e.create_object("BarBack", bar_obj);
  auto* back_sr = back->add_component<SpriteRenderer>();
  // 0.3 larger than the fill in both directions, which leaves a border of 0.15 on each side before
  // scaling.
  back_sr->size = {4.92f + 0.3f, 0.9f};
  back_sr->color = Color{0.1f, 0.1f, 0.1f, 0.85f};
  back_sr->sorting_order = 200;
  GameObject* fill = e.create_object("BarFill", bar_obj);
  auto* fill_sr = fill->add_component<SpriteRenderer>();
  fill_sr->size = {4.92f, 0.6f};
  fill_sr->color = Color{0.2f, 0.9f, 0.3f};
  fill_sr->sorting_order = 201;
  bar->hp = hp;
  bar->bar = {Ref<SpriteRenderer>(back_sr), Ref<SpriteRenderer>(fill_sr)};
  // The bar starts switched on, so that it takes the full health as its maximum before any
  // hit; it switches itself off on its first step.
  back_sr->set_enabled(false);
  fill_sr->set_enabled(false);

  hp->Hp = kHp;
  hp->corps = body[at(Part::Torso1)];
  // Human input stays on at death: it is what clears a dead fighter's stick.
  hp->scriptRemove = {Ref<Component>(eq1), Ref<Component>(eq2), Ref<Component>(leg[0]), Ref<Component>(leg[1]),
                      Ref<Component>(foot[0]), Ref<Component>(foot[1])};
  // Adds the bodies in Part order, not in the order of the table.
  for (auto* b : body) hp->allRb.emplace_back(b);
  hp->bout = bout;
  hp->barreHp = bar;
  hp->playerData = pd;
  hp->stunTurn = spin;
  hp->congel = freeze;
  spin->Corps1 = body[at(Part::Torso1)];
  spin->Corps2 = body[at(Part::Torso2)];
  spin->Equil1 = eq1;
  spin->Equil2 = eq2;
  spin->owner = hp;
  freeze->charData = hp;
  input->playDir = pd;
  input->CharData = hp;
  // Two shades for each team, strong then light, in the order blue, red, green, purple: team t has
  // entries 2t and 2t + 1, so red is 2 and 3.
  input->teamColor = {Color{0.1f, 0.3f, 1}, Color{0.5f, 0.7f, 1}, Color{0.9f, 0.1f, 0.1f}, Color{1, 0.5f, 0.5f},
                      Color{0.1f, 0.8f, 0.2f}, Color{0.5f, 1, 0.6f}, Color{0.6f, 0.2f, 0.9f}, Color{0.8f, 0.6f, 1}};
  // Replaces the light grey given to each part at creation; parts without a valid code keep that
  // grey.
  paint_fighter(pd, colours);
  return pd;
}

// The template stands at the origin in the first default colours and hands back the root object,
// not the component.
void register_fighter_template() {
  engine().register_template("Fighter", [](GameObject* parent) {
    return build_fighter({0, 0}, strings::kDefaultColour[0], parent)->game_object();
  });
}

}  // namespace hf::assets
