/*
 * Builds the head accessories from simple shapes and registers them as templates under the names
 * in one table. A template call creates a root object, wraps it in a Build and runs the table's
 * builder, which adds sprites through the helper's methods. Colours and facing that depend on the
 * wearer are left to components attached here, which act once the accessory is worn.
 * accessory_list reads the same table, so the names it gives match the registered ones.
 */
#include "assets/accessories.h"

#include <functional>

#include "assets/props/prop_parts.h"
#include "core/layers.h"
#include "fighter/skin_helpers.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace hf::assets {

namespace {

// Head-local metres: the head is a circle of radius 0.23 at the origin, and its sprite draws at
// order 105; accessories draw just above it.
constexpr float kTop = 0.2f;  // where a hat sits
// Details use one more so that they cover their base, and parts tucked behind use one less, which
// still clears the head's 105.
constexpr int kOrder = 110;

const Color kBlack{0.08f, 0.08f, 0.1f, 1};
const Color kGoldColour{1, 0.82f, 0.2f, 1};
const Color kWhite{0.97f, 0.97f, 0.97f, 1};

// Carries the root that a builder adds to. The returned pointers let a builder adjust a sprite
// further or pass it to head_colour or faces.
struct Build {
  GameObject* root;
  // Position and size are in head-local metres and the rotation is in degrees, counter-clockwise
  // when positive.
  SpriteRenderer* add(const char* name, SpriteShape shape, Vec2 at, Vec2 size, Color c, int order = kOrder,
                      float degrees = 0) {
    SpriteRenderer* sr = props::sprite(root, name, at, size, c, order);
    sr->shape = shape;
    sr->transform().set_local_rotation(degrees);
    return sr;
  }
  SpriteRenderer* poly(const char* name, std::vector<Vec2> pts, Color c, int order = kOrder) {
    // Placed at the origin with unit size, so the points can be given directly in head
    // coordinates.
    SpriteRenderer* sr = add(name, SpriteShape::Polygon, {0, 0}, {1, 1}, c, order);
    sr->points = std::move(pts);
    return sr;
  }
  // The sprite takes the head's colour once it is on the head (and with a second sprite, that one
  // takes its accent): the helper sits on the accessory's root, whose parent is the head.
  void head_colour(SpriteRenderer* a, SpriteRenderer* b = nullptr) {
    auto* g = root->add_component<getColor>();
    g->sp = {Ref<SpriteRenderer>(a), Ref<SpriteRenderer>(b)};
    // Set only when there is a second sprite to take the accent.
    g->iron = b != nullptr;
  }
  // A sprite that faces the way the fighter goes; drawn facing right.
  void faces(SpriteRenderer* s) { s->game_object()->add_component<dirAdapatSkin>(); }
};

using Builder = std::function<void(Build&)>;

// Leaves the root empty, so wearing nothing goes through the same path as the rest.
void none(Build&) {}

// The peak reaches x 0.42 on the right only, so the cap has to be turned with the fighter.
void cap(Build& b) {
  b.faces(b.poly("Cap", {{-0.22f, 0.12f}, {0.22f, 0.12f}, {0.42f, 0.1f}, {0.42f, 0.16f}, {0.2f, 0.2f}, {0.1f, 0.28f},
                         {-0.1f, 0.28f}, {-0.22f, 0.2f}},
                 Color{0.85f, 0.15f, 0.15f, 1}));
}
void top_hat(Build& b) {
  b.add("Brim", SpriteShape::Box, {0, kTop}, {0.56f, 0.06f}, kBlack);
  // The centre is at 0.4 and the height 0.38, so the crown starts at 0.21, inside the brim, which
  // ends at 0.23. No gap shows between them.
  b.add("Crown", SpriteShape::Box, {0, kTop + 0.2f}, {0.36f, 0.38f}, kBlack);
  b.add("Band", SpriteShape::Box, {0, kTop + 0.07f}, {0.37f, 0.07f}, Color{0.7f, 0.1f, 0.1f, 1}, kOrder + 1);
}
void crown(Build& b) {
  b.poly("Crown", {{-0.2f, 0.16f}, {0.2f, 0.16f}, {0.22f, 0.42f}, {0.11f, 0.3f}, {0, 0.44f}, {-0.11f, 0.3f},
                   {-0.22f, 0.42f}},
         kGoldColour);
  b.add("Jewel", SpriteShape::Circle, {0, 0.24f}, {0.07f, 0.07f}, Color{0.9f, 0.1f, 0.3f, 1}, kOrder + 1);
}
void headband(Build& b) {
  // White is only a starting colour for both sprites: the band then takes the head's colour and
  // the stripe the accent.
  SpriteRenderer* band = b.add("Band", SpriteShape::Box, {0, 0.1f}, {0.48f, 0.08f}, kWhite);
  SpriteRenderer* stripe = b.add("Stripe", SpriteShape::Box, {0, 0.1f}, {0.48f, 0.025f}, kWhite, kOrder + 1);
  b.head_colour(band, stripe);
}
void horns(Build& b) {
  b.poly("HornLeft", {{-0.16f, 0.14f}, {-0.06f, 0.19f}, {-0.2f, 0.42f}}, Color{0.92f, 0.88f, 0.78f, 1});
  b.poly("HornRight", {{0.16f, 0.14f}, {0.06f, 0.19f}, {0.2f, 0.42f}}, Color{0.92f, 0.88f, 0.78f, 1});
}
void halo(Build& b) {
  // The fill is transparent, so only the outline is seen and the flattened circle reads as a ring.
  SpriteRenderer* h = b.add("Halo", SpriteShape::Circle, {0, 0.42f}, {0.4f, 0.12f}, Color::clear());
  h->outline_width = 0.035f;
  h->outline_color = kGoldColour;
}
void cat_ears(Build& b) {
  SpriteRenderer* l = b.poly("EarLeft", {{-0.2f, 0.1f}, {-0.04f, 0.2f}, {-0.2f, 0.36f}}, kWhite);
  SpriteRenderer* r = b.poly("EarRight", {{0.2f, 0.1f}, {0.04f, 0.2f}, {0.2f, 0.36f}}, kWhite);
  SpriteRenderer* li = b.poly("InnerLeft", {{-0.17f, 0.16f}, {-0.09f, 0.2f}, {-0.17f, 0.29f}}, kWhite, kOrder + 1);
  SpriteRenderer* ri = b.poly("InnerRight", {{0.17f, 0.16f}, {0.09f, 0.2f}, {0.17f, 0.29f}}, kWhite, kOrder + 1);
  // A helper holds one main and one accent sprite, so each ear gets its own.
  b.head_colour(l, li);
  b.head_colour(r, ri);
}
void bunny_ears(Build& b) {
  // A positive angle tips the left ear's top to the left and the right ear mirrors it, so the ears
  // spread. The inner parts repeat centre and angle to stay inside the outer ones.
  b.add("EarLeft", SpriteShape::Capsule, {-0.09f, 0.42f}, {0.1f, 0.42f}, kWhite, kOrder, 12);
  b.add("EarRight", SpriteShape::Capsule, {0.09f, 0.42f}, {0.1f, 0.42f}, kWhite, kOrder, -12);
  b.add("InnerLeft", SpriteShape::Capsule, {-0.09f, 0.42f}, {0.05f, 0.3f}, Color{1, 0.7f, 0.8f, 1}, kOrder + 1, 12);
  b.add("InnerRight", SpriteShape::Capsule, {0.09f, 0.42f}, {0.05f, 0.3f}, Color{1, 0.7f, 0.8f, 1}, kOrder + 1, -12);
}
// A bob on a stalk, hinged to the head so that it sways; it has no collider.
void antenna(Build& b) {
  b.add("Stalk", SpriteShape::Box, {0, 0.3f}, {0.03f, 0.2f}, kBlack);
  // Made by hand rather than with add, because the bob needs a body and a hinge beside its sprite.
  GameObject* bob = engine().create_object("Bob", b.root);
  bob->transform().set_local_position(Vec3{0, 0.48f, 0});
  auto* rb = bob->add_component<Rigidbody2D>();
  rb->set_mass(0.02f);
  rb->set_gravity_scale(0.3f);
  auto* hinge = bob->add_component<HingeJoint2D>();
  // The bob's centre is at 0.48, so this anchor lies at 0.2, the foot of the stalk, and the bob
  // swings about that point.
  hinge->set_anchor({0, -0.28f});
  auto* sr = bob->add_component<SpriteRenderer>();
  sr->shape = SpriteShape::Circle;
  sr->size = {0.12f, 0.12f};
  sr->color = Color{0.3f, 1, 0.4f, 1};
  sr->sorting_order = kOrder;
  // The hinge gets no connected body here; it is handed to this component instead.
  bob->add_component<compSkin>()->hj = hinge;
}
void viking(Build& b) {
  b.poly("Dome", {{-0.24f, 0.08f}, {0.24f, 0.08f}, {0.2f, 0.22f}, {0.08f, 0.3f}, {-0.08f, 0.3f}, {-0.2f, 0.22f}},
         Color{0.6f, 0.62f, 0.66f, 1});
  // Drawn one order below the dome, which hides the roots of the horns.
  b.poly("HornLeft", {{-0.2f, 0.14f}, {-0.32f, 0.36f}, {-0.24f, 0.2f}}, Color{0.95f, 0.92f, 0.82f, 1}, kOrder - 1);
  b.poly("HornRight", {{0.2f, 0.14f}, {0.32f, 0.36f}, {0.24f, 0.2f}}, Color{0.95f, 0.92f, 0.82f, 1}, kOrder - 1);
}
void party_hat(Build& b) {
  b.poly("Cone", {{-0.15f, 0.16f}, {0.15f, 0.16f}, {0, 0.6f}}, Color{0.3f, 0.6f, 1, 1});
  b.add("Stripe", SpriteShape::Box, {0, 0.3f}, {0.2f, 0.04f}, Color{1, 0.9f, 0.2f, 1}, kOrder + 1);
  b.add("Pompom", SpriteShape::Circle, {0, 0.6f}, {0.1f, 0.1f}, Color{1, 0.3f, 0.5f, 1}, kOrder + 1);
}
void bow(Build& b) {
  b.poly("Left", {{0, 0.24f}, {-0.16f, 0.34f}, {-0.16f, 0.14f}}, Color{1, 0.35f, 0.6f, 1});
  b.poly("Right", {{0, 0.24f}, {0.16f, 0.34f}, {0.16f, 0.14f}}, Color{1, 0.35f, 0.6f, 1});
  // Covers the point (0, 0.24) where the two wings meet.
  b.add("Knot", SpriteShape::Circle, {0, 0.24f}, {0.07f, 0.07f}, Color{0.85f, 0.2f, 0.45f, 1}, kOrder + 1);
}
void shades(Build& b) {
  // The lens runs from -0.06 to 0.25, just past the head's edge at 0.23, so it shows a profile and
  // must follow the facing.
  b.faces(b.poly("Shades", {{-0.06f, 0.02f}, {0.25f, 0.02f}, {0.25f, 0.1f}, {-0.06f, 0.1f}}, kBlack));
}
void mohawk(Build& b) {
  SpriteRenderer* m = b.poly("Mohawk", {{-0.14f, 0.18f}, {0.14f, 0.18f}, {0.1f, 0.4f}, {0.03f, 0.26f}, {-0.03f, 0.44f},
                                        {-0.07f, 0.27f}, {-0.13f, 0.38f}},
                             Color{0.9f, 0.2f, 0.8f, 1});
  SpriteRenderer* tips = b.add("Root", SpriteShape::Box, {0, 0.19f}, {0.28f, 0.03f}, kWhite, kOrder + 1);
  // The order of arguments matters: the strip at the base takes the head's colour and the crest
  // the accent.
  b.head_colour(tips, m);
}
void chef_hat(Build& b) {
  b.add("Band", SpriteShape::Box, {0, kTop + 0.04f}, {0.36f, 0.12f}, kWhite);
  // The puff's lower edge is at 0.27 and the band's top at 0.3, so the two overlap.
  b.add("Puff", SpriteShape::Circle, {0, kTop + 0.22f}, {0.44f, 0.3f}, kWhite);
}
void beanie(Build& b) {
  SpriteRenderer* dome = b.poly("Dome", {{-0.23f, 0.08f}, {0.23f, 0.08f}, {0.18f, 0.22f}, {0, 0.29f}, {-0.18f, 0.22f}},
                                kWhite);
  SpriteRenderer* pom = b.add("Pompom", SpriteShape::Circle, {0, 0.3f}, {0.12f, 0.12f}, kWhite, kOrder + 1);
  b.head_colour(dome, pom);
}
void sombrero(Build& b) {
  // The capsule is given upright, 0.08 wide and 0.8 long, and the 90 degrees lay it flat.
  b.add("Brim", SpriteShape::Capsule, {0, kTop}, {0.08f, 0.8f}, Color{0.85f, 0.7f, 0.3f, 1}, kOrder, 90);
  b.poly("Crown", {{-0.14f, kTop}, {0.14f, kTop}, {0.08f, kTop + 0.26f}, {-0.08f, kTop + 0.26f}},
         Color{0.85f, 0.7f, 0.3f, 1});
  b.add("Band", SpriteShape::Box, {0, kTop + 0.05f}, {0.27f, 0.05f}, Color{0.8f, 0.15f, 0.15f, 1}, kOrder + 1);
}
void propeller(Build& b) {
  b.poly("Cap", {{-0.22f, 0.12f}, {0.22f, 0.12f}, {0.16f, 0.24f}, {0, 0.28f}, {-0.16f, 0.24f}},
         Color{0.2f, 0.5f, 1, 1});
  b.add("Stem", SpriteShape::Box, {0, 0.32f}, {0.03f, 0.08f}, kBlack);
  // Laid flat across the top of the stem, which ends at 0.36. It is a plain sprite, and nothing
  // added here turns it.
  b.add("Blade", SpriteShape::Capsule, {0, 0.36f}, {0.05f, 0.42f}, Color{1, 0.85f, 0.1f, 1}, kOrder + 1, 90);
}
// A tail that hangs from the upper torso and trails behind the way the fighter goes.
void tail(Build& b) {
  GameObject* t = engine().create_object("Tail", b.root);
  auto* line = t->add_component<LineRenderer>();
  line->start_width = 0.12f;
  line->end_width = 0.04f;
  line->start_color = Color{0.55f, 0.35f, 0.2f, 1};
  line->end_color = Color{0.75f, 0.55f, 0.35f, 1};
  // Below the head's 105, so the tail passes behind it.
  line->sorting_order = 99;
  auto* q = t->add_component<apQueue>();
  q->lineRend = line;
  // The object turns toward where the fighter goes; the tail's root faces the other way.
  GameObject* root = engine().create_object("TailRoot", t);
  // The half turn is local to the tail object, so it stays opposite to that object's direction
  // however the object turns.
  root->transform().set_local_rotation(180);
  q->targetDir = root;
}

// The name serves both as the template's key and as the name of the root object.
struct Entry {
  const char* name;
  void (*build)(Build&);
};
// The rows must match kAccessoryCount. One too many fails to compile, but a missing one compiles
// and leaves a null name and builder that the loops below would use. The row order is also the
// order of accessory_list.
constexpr Entry kAccessories[kAccessoryCount] = {
    {"AccessoryNone", none},     {"AccessoryCap", cap},           {"AccessoryTopHat", top_hat},
    {"AccessoryCrown", crown},   {"AccessoryHeadband", headband}, {"AccessoryHorns", horns},
    {"AccessoryHalo", halo},     {"AccessoryCatEars", cat_ears},  {"AccessoryBunnyEars", bunny_ears},
    {"AccessoryAntenna", antenna}, {"AccessoryViking", viking},   {"AccessoryPartyHat", party_hat},
    {"AccessoryBow", bow},       {"AccessoryShades", shades},     {"AccessoryMohawk", mohawk},
    {"AccessoryChefHat", chef_hat}, {"AccessoryBeanie", beanie},  {"AccessorySombrero", sombrero},
    {"AccessoryPropeller", propeller}, {"AccessoryTail", tail},
};

}  // namespace

// Must run before a template is asked for by name. The entry is captured by value, so the callback
// doesn't depend on the loop variable.
void register_accessory_templates() {
  for (const Entry& a : kAccessories)
    engine().register_template(a.name, [a](GameObject* parent) {
      // Lives until the return, so it spans the creation of the root and everything the builder
      // adds.
      Engine::BuildScope scope(engine());
      GameObject* root = engine().create_object(a.name, parent);
      Build b{root};
      a.build(b);
      return root;
    });
}

// Returns fresh copies in table order, starting with the empty accessory.
std::vector<std::string> accessory_list() {
  std::vector<std::string> out;
  for (const Entry& a : kAccessories) out.emplace_back(a.name);
  return out;
}

}  // namespace hf::assets
