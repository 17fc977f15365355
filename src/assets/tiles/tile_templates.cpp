/*
 * Builds the tiles of the level editor and turns a saved level into objects. Each template starts
 * from base(), which makes the body, sprite and Tile; its builder then adds pictures with mark()
 * and the component that gives the tile its behaviour. build_tile() finds a template by name,
 * writes the saved record into its Tile and calls Test(), so register_tile_templates() has to run
 * first. build_level_host() and build_level() read the same data and both pass over ids that have
 * no template.
 */
#include "assets/tiles/tile_templates.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "arena/movers.h"
#include "arena/pads/contact_pads.h"
#include "arena/switch_blocks.h"
#include "arena/tile_blocks.h"
#include "arena/tile_drivers.h"
#include "assets/sounds/clips.h"
#include "core/layers.h"
#include "core/names.h"
#include "core/texts.h"
#include "editor/level_file.h"
#include "editor/special_tiles.h"
#include "editor/tile.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "weapons/effects/endgame.h"

namespace hf::assets::tiles {

namespace {

// ---- tuning values -------------------------------------------------------------------
constexpr float kFriction = 0.8f;
// Pictures made by mark() go one above their tile, at 13, and the switch label at 14. Drivers at
// 30 stay above them all.
constexpr int kTileSorting = 12;
constexpr int kDriverSorting = 30;
// Movers (tiles 8, 9): 160 steps out at 3 m/s, 160 back, a pause of 50.
constexpr float kMoverSpeed = 3;
// Taken from Tile so that the leg and the step count Tile works with cannot drift apart.
constexpr int kMoverLegSteps = Tile::kMoverRestStep;
constexpr int kMoverPauseSteps = 50;
// Drivers: metres per second pushing, degrees per second turning (19 anticlockwise, 20 clockwise).
constexpr float kPushSpeed = 3;
// The direction is in the sign given by build(): +90 for tile 19, -90 for tile 20.
constexpr float kTurnSpeed = 90;
constexpr float kDriverRadius = 0.35f;
// The push platform's speed, metres per second, and its bumper picture's rest size.
constexpr float kPlatformSpeed = 3;
// Used twice in bumper_tile(), as the picture's scale and as the rest size its component is told.
// The two must agree, or the picture would not match its own rest size.
constexpr float kBumperPicture = 0.7f;

// ---- colours: one family per kind ----
const Color kGround = Color::rgb8(70, 76, 96);
const Color kGroundLip = Color::rgb8(120, 130, 160);
const Color kWood = Color::rgb8(184, 118, 56);
const Color kWoodDark = Color::rgb8(120, 72, 30);
const Color kBounce = Color::rgb8(80, 210, 90);
const Color kPlatform = Color::rgb8(40, 190, 200);
const Color kPlatformRest = Color::rgb8(30, 120, 130);
const Color kBlinkA = Color::rgb8(110, 170, 255);
const Color kBlinkB = Color::rgb8(255, 130, 200);
const Color kIce = Color::rgb8(200, 240, 255);
const Color kBumper = Color::rgb8(230, 50, 50);
const Color kStone = Color::rgb8(150, 150, 158);
const Color kCrack = Color::rgb8(50, 50, 56);
const Color kMover = Color::rgb8(240, 200, 40);
const Color kPad = Color::rgb8(120, 20, 30);
const Color kSpike = Color::rgb8(255, 200, 0);
const Color kSteel = Color::rgb8(90, 120, 170);
const Color kRivet = Color::rgb8(200, 210, 230);
const Color kTrampoline = Color::rgb8(210, 60, 210);
const Color kSwitchBase = Color::rgb8(60, 60, 70);
const Color kOn = Color::rgb8(60, 220, 90);
const Color kOff = Color::rgb8(230, 60, 60);
const Color kBlockA = Color::rgb8(255, 150, 30);
const Color kBlockB = Color::rgb8(30, 150, 255);
const Color kDriver = Color::rgb8(250, 250, 250);
const Color kArrow = Color::rgb8(20, 20, 20);
const Color kHold = Color::rgb8(200, 30, 30);
const Color kSpawn = Color::rgb8(40, 200, 60);
const Color kWater = Color::rgb8(40, 110, 230);
const Color kCrate = Color::rgb8(160, 100, 50);

// What base() made, handed on so that a builder can wire its own component to the same parts. The
// pointers own nothing. `bc` stays null for a tile built without a box.
struct Parts {
  GameObject* o = nullptr;
  Tile* tile = nullptr;
  Rigidbody2D* rb = nullptr;
  BoxCollider2D* bc = nullptr;
  SpriteRenderer* sp = nullptr;
};

// A unit tile on the tile layer with a static body, a unit box and its sprite.
Parts base(int id, GameObject* parent, Color c, bool box = true, SpriteShape shape = SpriteShape::Box) {
  Parts p;
  p.o = engine().create_object(template_name(id), parent);
  p.o->set_layer(layers::kTerrain);
  // Ground is the default tag; damage_pad() and marker() replace it after base() returns.
  p.o->set_tag(strings::kTagGround);
  p.rb = p.o->add_component<Rigidbody2D>();
  // Every tile starts static. Among the builders here, breakable() is the one that changes the
  // type.
  p.rb->set_body_type(BodyType::Static);
  if (box) {
    p.bc = p.o->add_component<BoxCollider2D>();
    p.bc->set_friction(kFriction);
  }
  p.sp = p.o->add_component<SpriteRenderer>();
  p.sp->shape = shape;
  p.sp->color = c;
  p.sp->sorting_order = kTileSorting;
  p.tile = p.o->add_component<Tile>();
  // Gives a tile made straight from its template the right id; build_tile() later overwrites the
  // whole record with the saved one.
  p.tile->tileData.id = id;
  p.tile->rb = p.rb;
  // Null here for the round tiles and markers, which pass box = false; the round ones add a circle
  // collider themselves.
  p.tile->bc = p.bc;
  p.tile->sp = p.sp;
  return p;
}

// A picture on a tile, in the tile's unit space.
SpriteRenderer* mark(GameObject* parent, const char* name, SpriteShape shape, Vec2 at, Vec2 size, Color c,
                     float rotation = 0, std::vector<Vec2> points = {}) {
  GameObject* m = engine().create_object(name, parent);
  m->set_layer(parent->layer());
  // The small step in z puts the picture just in front of its tile.
  m->transform().set_local_position(Vec3{at, -0.01f});
  m->transform().set_local_rotation(rotation);
  auto* sr = m->add_component<SpriteRenderer>();
  sr->shape = shape;
  sr->size = size;
  sr->color = c;
  sr->points = std::move(points);
  // Reads the parent's order at the moment of the call, so a builder that changes its tile's order
  // must do so before it adds pictures. With no sprite on the parent the picture keeps its default
  // order.
  if (auto* owner = parent->get_component<SpriteRenderer>()) sr->sorting_order = owner->sorting_order + 1;
  return sr;
}

// An arrow pointing along local +y, in a unit box.
std::vector<Vec2> arrow(float scale) {
  // Seven points round the outline, from the tip down the left side and up the right. Scaling is
  // about the centre: at 0.5 the tip sits at y 0.225.
  std::vector<Vec2> pts = {{0, 0.45f}, {-0.3f, 0.1f}, {-0.1f, 0.1f}, {-0.1f, -0.4f},
                           {0.1f, -0.4f}, {0.1f, 0.1f}, {0.3f, 0.1f}};
  for (Vec2& v : pts) v = v * scale;
  return pts;
}

// Centred at 0.44 and 0.12 high, the strip spans 0.38 to 0.5 and so ends flush with the tile's top
// edge.
void lip(Parts& p, Color c) { mark(p.o, "Lip", SpriteShape::Box, {0, 0.44f}, {1, 0.12f}, c); }

// A curve over t from 0 to 1: it starts at 1, peaks at 1.4 at t 0.5 and is back at 1 at the end,
// so a scale driven by it ends where it began.
float pulse(float t) { return 1 + 0.4f * std::sin(t * 3.14159265f); }

// ---- the tiles ----

GameObject* ground(GameObject* parent) {
  Parts p = base(0, parent, kGround);
  lip(p, kGroundLip);
  return p.o;
}

GameObject* loose_box(GameObject* parent) {
  Parts p = base(1, parent, kWood);
  mark(p.o, "Inner", SpriteShape::Box, {}, {0.7f, 0.7f}, kWoodDark);
  mark(p.o, "Core", SpriteShape::Box, {}, {0.5f, 0.5f}, kWood);
  return p.o;
}

GameObject* bounce_ground(GameObject* parent) {
  Parts p = base(2, parent, kBounce);
  // Three arrows, at x -0.3, 0 and 0.3.
  for (int i = -1; i <= 1; ++i)
    mark(p.o, "Spring", SpriteShape::Polygon, {i * 0.3f, 0.1f}, {0.25f, 0.4f}, Color{1, 1, 1, 0.8f}, 0, arrow(0.5f));
  return p.o;
}

GameObject* push_platform(GameObject* parent) {
  Parts p = base(3, parent, kPlatformRest);
  p.rb->set_gravity_scale(0);
  p.rb->set_constraints(Constraints::FreezeRotation);
  // The rest drag comes from the component's own constant, so the body starts with the value that
  // component calls rest.
  p.rb->set_linear_drag(AdvancePlatform::kRestDrag);
  mark(p.o, "Arrow", SpriteShape::Polygon, {}, {1, 1}, Color{1, 1, 1, 0.9f}, 0, arrow(0.9f));
  auto* a = p.o->add_component<AdvancePlatform>();
  a->rb = p.rb;
  a->sp = p.sp;
  a->speed = kPlatformSpeed;
  // Two entries in a fixed order, the bright colour and then the resting one; the second matches
  // the colour the sprite was built with.
  a->col = {kPlatform, kPlatformRest};
  a->snd = clip(ClipRole::Whoosh);
  // Left switched off, as most behaviours in these builders are, so that a tile just made from its
  // template does not run until other code enables it.
  a->set_enabled(false);
  return p.o;
}

// Tiles 4 and 23 share this builder. They differ in colour and in the count they start from, 0 or
// Tile::kBlinkOffset, which puts the two kinds out of step with each other.
GameObject* blinking(GameObject* parent, int id, Color c, int start_count) {
  Parts p = base(id, parent, c);
  auto* frame = mark(p.o, "Frame", SpriteShape::Box, {}, {0.8f, 0.8f}, Color{1, 1, 1, 0.9f});
  frame->outline_width = 0.06f;
  frame->outline_color = Color{1, 1, 1, 0.9f};
  auto* b = p.o->add_component<blinkBlock>();
  b->sp = p.sp;
  b->bc = p.bc;
  b->count = start_count;
  b->set_enabled(false);
  p.tile->bb = b;
  return p.o;
}

GameObject* shrinking(GameObject* parent) {
  Parts p = base(5, parent, kIce, true, SpriteShape::RoundedBox);
  p.sp->corner_radius = 0.15f;
  mark(p.o, "Shine", SpriteShape::Box, {-0.2f, 0.2f}, {0.3f, 0.1f}, Color{1, 1, 1, 0.9f}, 30);
  auto* s = p.o->add_component<small>();
  s->sm = s;
  s->bx = p.bc;
  s->sp = p.sp;
  s->set_enabled(false);
  p.tile->sm = s;
  return p.o;
}

GameObject* bumper_tile(GameObject* parent) {
  Parts p = base(6, parent, kBumper, false, SpriteShape::Circle);
  // Radius 0.5 fits the circle drawn in the unit tile. The friction base() sets belongs to the
  // box, so this collider keeps its default.
  p.o->add_component<CircleCollider2D>()->set_radius(0.5f);
  auto* ring = mark(p.o, "Picture", SpriteShape::Circle, {}, {1, 1}, Color{1, 1, 1, 1});
  ring->outline_width = 0.12f;
  ring->outline_color = Color{1, 1, 1, 1};
  ring->transform().set_local_scale(Vec3{kBumperPicture, kBumperPicture, bumper::kPictureDepth});
  auto* b = p.o->add_component<bumper>();
  // The ring is a child object, so a change to its scale leaves the tile's collider as it is.
  b->image = ring->game_object();
  b->imageScale = kBumperPicture;
  b->br = b;
  b->bump = clip(ClipRole::Jump);
  b->set_enabled(false);
  return p.o;
}

GameObject* breakable(GameObject* parent) {
  Parts p = base(7, parent, kStone);
  p.rb->set_body_type(BodyType::Dynamic);
  // A dynamic body with every axis frozen stands as still as a static one, yet can start to move
  // as soon as its constraints are lifted, with no change of body type.
  p.rb->set_constraints(Constraints::FreezeAll);
  // Cracks, so that it reads as breakable.
  mark(p.o, "Crack", SpriteShape::Box, {-0.1f, 0.1f}, {0.6f, 0.05f}, kCrack, 35);
  mark(p.o, "Crack", SpriteShape::Box, {0.15f, -0.1f}, {0.5f, 0.05f}, kCrack, -50);
  mark(p.o, "Crack", SpriteShape::Box, {-0.25f, -0.2f}, {0.3f, 0.05f}, kCrack, 80);
  p.o->add_component<breakBlock>()->rb = p.rb;
  return p.o;
}

// `leg` is the velocity of the way out: {3, 0} for tile 8 and {0, 3} for tile 9.
GameObject* mover(GameObject* parent, int id, Vec2 leg) {
  Parts p = base(id, parent, kMover);
  mark(p.o, "Stripe", SpriteShape::Box, {0, 0.35f}, {1, 0.1f}, kArrow);
  // The marker stays where the tile started while the tile travels.
  SpriteRenderer* start = mark(p.o, "Start", SpriteShape::Polygon, {}, {1, 1}, Color{1, 0.9f, 0.3f, 0.45f},
                               leg.x != 0 ? -90 : 0, arrow(0.8f));
  // From here the Tile's sprite is the start marker and no longer the body that base() set. The
  // marker's arrow points along +y by default and is turned by -90 degrees for a sideways mover.
  p.tile->sp = start;
  auto* m = p.o->add_component<MovibleObject>();
  m->Moove1 = leg;
  m->Moove2 = leg * -1.0f;
  // Equal step counts and opposite velocities cancel out, so the tile ends each round where it
  // began. Change one leg alone and it would creep away a little every round.
  m->time1Max = m->time2Max = kMoverLegSteps;
  m->timePauseMax = kMoverPauseSteps;
  m->set_enabled(false);
  p.tile->mo = m;
  return p.o;
}

GameObject* seesaw(GameObject* parent) {
  Parts p = base(10, parent, kWood);
  mark(p.o, "Pivot", SpriteShape::Circle, {}, {0.3f, 0.3f}, kWoodDark);
  auto* h = p.o->add_component<HingeJoint2D>();
  // The anchor is the tile's centre, where the pivot is drawn, so the tile turns about its middle.
  h->set_anchor(Vec2{0, 0});
  h->set_enabled(false);
  p.tile->hj = h;
  return p.o;
}

GameObject* damage_pad(GameObject* parent) {
  Parts p = base(11, parent, kPad);
  p.o->set_tag(strings::kTagLava);  // bots keep off it; drivers never attach to it
  // Spike centres at x -0.375, -0.125, 0.125 and 0.375 split the unit width into four equal parts.
  for (int i = 0; i < 4; ++i)
    mark(p.o, "Spike", SpriteShape::Polygon, {-0.375f + i * 0.25f, 0.35f}, {0.25f, 0.3f}, kSpike, 0,
         {{-0.12f, -0.12f}, {0.12f, -0.12f}, {0, 0.18f}});
  auto* d = p.o->add_component<damageFunc>();
  d->rb = p.rb;
  d->soundHit = {clip(ClipRole::Hit)};
  d->touchGround = {clip(ClipRole::Hit)};
  d->set_enabled(false);
  return p.o;
}

GameObject* connected(GameObject* parent) {
  Parts p = base(12, parent, kSteel);
  for (Vec2 c : {Vec2{-0.35f, -0.35f}, Vec2{0.35f, -0.35f}, Vec2{-0.35f, 0.35f}, Vec2{0.35f, 0.35f}})
    mark(p.o, "Rivet", SpriteShape::Circle, c, {0.12f, 0.12f}, kRivet);
  auto* c = p.o->add_component<ConnectedBlock>();
  c->rb = p.rb;
  c->set_enabled(false);
  return p.o;
}

GameObject* wheel(GameObject* parent) {
  Parts p = base(13, parent, Color::rgb8(40, 40, 44), false, SpriteShape::Circle);
  p.o->add_component<CircleCollider2D>()->set_radius(0.5f);
  mark(p.o, "Hub", SpriteShape::Circle, {}, {0.35f, 0.35f}, kRivet);
  // A plain disc would look the same at any angle; the spoke makes the turning visible.
  mark(p.o, "Spoke", SpriteShape::Box, {}, {0.8f, 0.08f}, kRivet);
  auto* h = p.o->add_component<HingeJoint2D>();
  h->set_anchor(Vec2{0, 0});
  h->set_enabled(false);
  auto* w = p.o->add_component<wheelConnect>();
  w->rb = p.rb;
  // The hinge goes to this component, while the seesaw hands its hinge to the Tile.
  w->hj = h;
  w->set_enabled(false);
  return p.o;
}

// Carries no behaviour component beyond Tile, like the ground, loose box, bounce ground and crate.
// The id is what tells these apart.
GameObject* trampoline(GameObject* parent) {
  Parts p = base(14, parent, kTrampoline);
  mark(p.o, "Bed", SpriteShape::Box, {0, 0.4f}, {1, 0.2f}, Color{1, 1, 1, 0.9f});
  return p.o;
}

GameObject* switch_tile(GameObject* parent) {
  Parts p = base(15, parent, kSwitchBase, true, SpriteShape::RoundedBox);
  GameObject* face = engine().create_object("Face", p.o);
  face->set_layer(p.o->layer());
  face->transform().set_local_position(Vec3{0, 0, -0.01f});
  face->transform().set_local_scale(Vec3{0.1f, 0.1f, 1});
  auto* fs = face->add_component<SpriteRenderer>();
  fs->shape = SpriteShape::Circle;
  // Size 7 under the local scale of 0.1 draws a disc 0.7 across. Change one and the other has to
  // follow.
  fs->size = {7, 7};
  fs->color = kOn;
  fs->sorting_order = kTileSorting + 1;
  GameObject* label = engine().create_object("Label", p.o);
  label->transform().set_local_position(Vec3{0, 0, -0.02f});
  auto* tr = label->add_component<TextRenderer>();
  tr->size = 0.35f;
  tr->text = strings::kTextSwitchOn;
  // Face and label are created without mark(), so their orders are set by hand: 13 for the face,
  // 14 for the text over it.
  tr->sorting_order = kTileSorting + 2;
  auto* c = p.o->add_component<cmdBlocRB>();
  c->sp = fs;
  c->text = tr;
  // Both lists have the "on" entry first. The face colour and the text set above are those first
  // entries, so the picture agrees with them before the component has run.
  c->stateTxt = {strings::kTextSwitchOn, strings::kTextSwitchOff};
  c->stateCol = {kOn, kOff};
  c->blocAnim = pulse;
  c->snd = clip(ClipRole::Button);
  c->set_enabled(false);
  return p.o;
}

// Tiles 16 and 17 use the same component with opposite default states and a colour each. Unlike
// most behaviours here, it is left enabled.
GameObject* switch_block(GameObject* parent, int id, bool default_state, Color c) {
  Parts p = base(id, parent, c);
  auto* inner = mark(p.o, "Inner", SpriteShape::Box, {}, {0.6f, 0.6f}, Color{1, 1, 1, 0.8f});
  auto* b = p.o->add_component<BlocRB>();
  b->defaultState = default_state;
  b->sp = p.sp;
  b->spInt = inner;
  b->bc = p.bc;
  // Passable, it stays in sight as a pale ghost of itself.
  b->stateCol = {c, c.with_alpha(0.4f)};
  // The inner square fades along with the block, from 0.8 to 0.3, or it would stay bright on a
  // pale ghost.
  b->stateCol2 = {Color{1, 1, 1, 0.8f}, Color{1, 1, 1, 0.3f}};
  return p.o;
}

// A driver: a small round icon with its own collider for picking in the editor.
template <class D>
GameObject* driver(GameObject* parent, int id, float speed, Color icon, std::vector<Vec2> picture) {
  Parts p = base(id, parent, kDriver, false, SpriteShape::Circle);
  // The diameter of the collider, so the drawn disc and the area that can be picked are the same.
  p.sp->size = {2 * kDriverRadius, 2 * kDriverRadius};
  // Set before mark() is called, because the icon takes its order from this sprite and has to land
  // on 31.
  p.sp->sorting_order = kDriverSorting;
  auto* col = p.o->add_component<CircleCollider2D>();
  col->set_radius(kDriverRadius);
  mark(p.o, "Icon", SpriteShape::Polygon, {}, {1, 1}, icon, 0, std::move(picture));
  // A type used for D needs `speed`, `sp` and `cl` members that accept these values. The hold
  // driver passes a speed of 0.
  auto* d = p.o->add_component<D>();
  d->speed = speed;
  d->sp = p.sp;
  d->cl = col;
  d->set_enabled(false);
  return p.o;
}

// Traces one closed outline of 23 points: out along the outer arc, round the arrow head, back
// along the inner arc. Clockwise negates the angles, which mirrors the picture.
std::vector<Vec2> turn_picture(bool clockwise) {
  std::vector<Vec2> pts;
  // A three-quarter ring with an arrow head at its end.
  const float r0 = 0.14f, r1 = 0.24f;
  for (int i = 0; i <= 9; ++i) {
    // Steps of 0.52 radians, so nine of them reach 4.68, about 268 degrees.
    const float a = (clockwise ? -1 : 1) * i * 0.52f;
    pts.push_back({r1 * std::cos(a), r1 * std::sin(a)});
  }
  const float end = (clockwise ? -1 : 1) * 9 * 0.52f;
  pts.push_back({0.32f * std::cos(end), 0.32f * std::sin(end)});
  // The tip lies half a radian beyond the arc's end at radius 0.19, the middle of the band from
  // 0.14 to 0.24. The head's two corners, at 0.32 and 0.06, stand equally far to either side.
  const float tip = end + (clockwise ? -0.5f : 0.5f);
  pts.push_back({0.19f * std::cos(tip), 0.19f * std::sin(tip)});
  pts.push_back({0.06f * std::cos(end), 0.06f * std::sin(end)});
  // Runs backwards so that the outline returns to its start without crossing itself.
  for (int i = 9; i >= 0; --i) {
    const float a = (clockwise ? -1 : 1) * i * 0.52f;
    pts.push_back({r0 * std::cos(a), r0 * std::sin(a)});
  }
  return pts;
}

GameObject* marker(GameObject* parent, int id, Color c, SpriteShape shape) {
  Parts p = base(id, parent, c, false, shape);
  // Markers are no ground, so the tag from base() is taken off again. They are also built without
  // a collider.
  p.o->set_tag("Untagged");
  if (id == tile_ids::kSpawnPoint) {
    // A thin pole as high as the tile; the flag's points begin at its right edge.
    p.sp->size = {0.1f, 1};
    mark(p.o, "Flag", SpriteShape::Polygon, {0.05f, 0.3f}, {1, 1}, c, 0, {{0, -0.15f}, {0.45f, 0}, {0, 0.15f}});
    p.o->add_component<spawnPoint>();
  } else if (id == tile_ids::kWater) {
    p.o->add_component<backgroundMapEdit>()->colFond.assign(std::begin(kWaterColours), std::end(kWaterColours));
  } else {
    auto* b = p.o->add_component<backgroundTile>();
    // Both flags come from the id, so one component serves the top and the bottom colour. The
    // default colour follows `top`: whatever is not the top gets the bottom sky colour.
    b->top = id == tile_ids::kTopColour;
    b->bot = id == tile_ids::kBottomColour;
    b->defaultCol = b->top ? kSkyTop : kSkyBottom;
  }
  return p.o;
}

GameObject* crate(GameObject* parent) {
  Parts p = base(24, parent, kCrate);
  // Bars 1.2 long, turned 45 degrees, reach about 0.46 from the centre on each axis and so stay
  // inside the tile's edge at 0.5.
  mark(p.o, "Cross", SpriteShape::Box, {}, {1.2f, 0.1f}, kWoodDark, 45);
  mark(p.o, "Cross", SpriteShape::Box, {}, {1.2f, 0.1f}, kWoodDark, -45);
  return p.o;
}

// The case numbers are the ids stored in level files, so changing one would turn saved tiles into
// another kind.
GameObject* build(int id, GameObject* parent) {
  switch (id) {
    case 0: return ground(parent);
    case 1: return loose_box(parent);
    case 2: return bounce_ground(parent);
    case 3: return push_platform(parent);
    case 4: return blinking(parent, 4, kBlinkA, 0);
    case 5: return shrinking(parent);
    case 6: return bumper_tile(parent);
    case 7: return breakable(parent);
    case 8: return mover(parent, 8, {kMoverSpeed, 0});
    case 9: return mover(parent, 9, {0, kMoverSpeed});
    case 10: return seesaw(parent);
    case 11: return damage_pad(parent);
    case 12: return connected(parent);
    case 13: return wheel(parent);
    case 14: return trampoline(parent);
    case 15: return switch_tile(parent);
    case 16: return switch_block(parent, 16, true, kBlockA);
    case 17: return switch_block(parent, 17, false, kBlockB);
    case 18: return driver<avanceFunc>(parent, 18, kPushSpeed, kArrow, arrow(0.6f));
    case 19: return driver<rotateFunc>(parent, 19, kTurnSpeed, kArrow, turn_picture(false));
    case 20: return driver<rotateFunc>(parent, 20, -kTurnSpeed, kArrow, turn_picture(true));
    case 21:
      return driver<stopFunc>(parent, 21, 0, kHold, {{-0.2f, -0.2f}, {0.2f, -0.2f}, {0.2f, 0.2f}, {-0.2f, 0.2f}});
    case 22: return marker(parent, 22, kSpawn, SpriteShape::Box);
    case 23: return blinking(parent, 23, kBlinkB, Tile::kBlinkOffset);
    case 24: return crate(parent);
    case 25: return marker(parent, 25, kWater, SpriteShape::Circle);
    case 26: return marker(parent, 26, Color::rgb8(0, 120, 255), SpriteShape::RoundedBox);
    // Any id without a case ends up as tile 27. The range is therefore checked outside:
    // registration stops at kTileCount and build_tile() asks valid_id().
    default: return marker(parent, 27, Color::rgb8(180, 250, 245), SpriteShape::RoundedBox);
  }
}

}  // namespace

// Registration, lookup and the object's own name all go through here, for example "Tile7" for id
// 7, so they cannot disagree.
std::string template_name(int id) { return "Tile" + std::to_string(id); }

void register_tile_templates() {
  // The builder below captures `id` by value, because it runs long after this loop has ended.
  for (int id = 0; id < kTileCount; ++id)
    engine().register_template(template_name(id), [id](GameObject* parent) { return build(id, parent); });
}

// Returns null for an id with no template or when the engine makes no object; callers have to
// check.
GameObject* build_tile(const TileData& rec) {
  if (!valid_id(rec.id)) {
    log::warn("level tile skipped: no template for id ", rec.id);
    return nullptr;
  }
  GameObject* o = engine().instantiate(template_name(rec.id), Vec3{rec.position[0], rec.position[1], 0}, rec.rotation);
  if (!o) return nullptr;
  o->transform().set_local_scale(Vec3{rec.scale[0], rec.scale[1], 0});
  Tile* t = o->get_component<Tile>();
  // The saved record goes in before Test() is called, so that Test() finds the level's values and
  // not those of the template.
  t->tileData = rec;
  t->Test();
  if (tile_ids::is_marker(rec.id)) {
    // Markers are meant for the editor's view, so in a built level their pictures and colliders
    // are switched off. The objects and their other components stay.
    for (SpriteRenderer* s : o->get_components_in_children<SpriteRenderer>(true)) s->set_enabled(false);
    for (Collider2D* c : o->get_components_in_children<Collider2D>(true)) c->set_enabled(false);
  }
  return o;
}

namespace {
// The floor under a level, metres: this far below its lowest tile (or below the spawn height
// of an empty level), and this wide about the level's middle, so no drift carries a body past it.
constexpr float kFloorDrop = 20;
constexpr float kFloorWidth = 400;
constexpr float kFloorThickness = 4;
}  // namespace

GameObject* build_level_host(const SaveData& level) {
  // These zeros count only for a level with no usable tile, whose floor then lies at {0, -20}.
  float lowest = 0, left = 0, right = 0;
  bool any = false;
  for (const TileData& rec : level.tiles) {
    // build_level() will not build such a tile, so it must not shift the floor either.
    if (!valid_id(rec.id)) continue;
    const float x = rec.position[0], y = rec.position[1];
    // The first tile replaces the starting zero instead of being compared with it; otherwise a
    // level lying wholly at y 30 would get its floor measured from 0. Tiles at {-4, 2} and {10,
    // -3} give lowest -3 and middle 3, so the floor goes to {3, -23}.
    lowest = any ? std::min(lowest, y) : y;
    left = any ? std::min(left, x) : x;
    right = any ? std::max(right, x) : x;
    any = true;
  }
  GameObject* host = engine().create_object(strings::kMapEditHost);
  build_lethal_zone(strings::kMapEditFloor, {(left + right) / 2, lowest - kFloorDrop},
                    {kFloorWidth, kFloorThickness}, {}, host);
  return host;
}

int build_level(const SaveData& level) {
  // Counts the tiles that were made. A refused one is passed over and the rest still follow, so
  // the result can be smaller than the number of records.
  int built = 0;
  for (const TileData& rec : level.tiles)
    if (build_tile(rec)) ++built;
  return built;
}

}  // namespace hf::assets::tiles
