/*
 * Builds the football arena in code and hooks it into the start of a match. Registration stores a
 * template builder and two callbacks; when a match begins, the football callback instantiates the
 * field and puts the two fighters on their sides. The builder makes the static pitch, goals,
 * barriers and ball first, then the mode object, whose manager, restart and bot components are
 * wired to those parts and to each other. The score panel comes last, because it fills lists in
 * the manager and the restart component. Side 0 is the left team throughout, and it scores in the
 * right-hand goal.
 */
#include "assets/maps/football_field.h"

#include <algorithm>
#include <string>

#include "arena/destroy_in_time.h"
#include "assets/maps/layouts.h"
#include "assets/sounds/clips.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "core/names.h"
#include "modes/football_ball.h"
#include "modes/football_bot.h"
#include "modes/football_manager.h"
#include "modes/football_props.h"
#include "modes/football_restart.h"
#include "modes/football_setup.h"
#include "modes/game_begin.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "weapons/effects/colision_aera.h"
#include "weapons/framework/collision_weapon.h"

namespace hf::assets::maps {

namespace {

using namespace football_field;

// The round is clamped to this count, so with 1 each round gives "FootBall0". Before raising it,
// register a template for each further index, since registration below covers a single name.
constexpr int kFieldTemplates = 1;  // FootBall0 .. : the game state's round picks one
constexpr float kBallBounce = 0.55f;
constexpr float kBallDrag = 0.15f;
constexpr float kMarkerSteps = 120;  // a goal marker shows for this many physics steps
constexpr int kGoalsToLose = 3;      // score dots per side
const Color kNetColour{0.92f, 0.94f, 1, 0.55f};
const Color kPostColour{0.95f, 0.95f, 0.95f, 1};
const Color kPitchColour = Color::rgb8(46, 128, 62);
const Color kLineColour{1, 1, 1, 0.7f};
const Color kBarrierColour{0.95f, 0.55f, 0.15f, 1};
// Indexed by team and not by goal: the mark over the right goal takes colour 0, because the left
// team scores there.
const Color kSideColour[2] = {Color{0, 0.8f, 1, 1}, Color{1, 0.8f, 0, 1}};  // team 0 (left), team 1

// Returns the renderer so that callers can add an outline. The orders passed in form one stack
// across the file: pitch lines at -50, goals, grass and barriers from 7 to 12, the ball with its
// trail from 19 to 21, and panel, indicators and goal marks from 300 up. Keep new sprites inside
// the right band.
SpriteRenderer* sprite(GameObject* o, SpriteShape shape, Vec2 size, Color c, int order) {
  auto* sr = o->add_component<SpriteRenderer>();
  sr->shape = shape;
  sr->size = size;
  sr->color = c;
  sr->sorting_order = order;
  return sr;
}

GameObject* child(GameObject* parent, const std::string& name, Vec3 local) {
  GameObject* o = engine().create_object(name, parent);
  o->transform().set_local_position(local);
  return o;
}

// A goal at side s (-1 left, +1 right): posts and crossbar, and the net the ball scores on.
GameObject* goal(GameObject* root, int s) {
  const float sx = static_cast<float>(s);
  const float top = kFloor + kGoalHeight;
  // Multiplying by -1 reverses the order of the two edges, and slab expects the left edge first,
  // so min and max sort them for either side.
  const float x0 = std::min(sx * kGoalMouth, sx * kHalfWidth), x1 = std::max(sx * kGoalMouth, sx * kHalfWidth);
  slab(root, s < 0 ? "CrossbarLeft" : "CrossbarRight", x0, x1, top + 0.3f, 0.3f);
  GameObject* net = engine().create_object(s < 0 ? "GoalLeft" : "GoalRight", root);
  net->set_tag(strings::kTagProp);
  net->set_layer(layers::kProp);
  const float depth = kHalfWidth - kNetX;
  // The centre lies half a depth beyond kNetX, so the box runs exactly from kNetX to the side wall
  // at kHalfWidth.
  net->transform().set_local_position(Vec3{sx * (kNetX + depth / 2), kFloor + kGoalHeight / 2, 0});
  net->add_component<BoxCollider2D>()->set_size({depth, kGoalHeight});
  sprite(net, SpriteShape::Box, {depth, kGoalHeight}, kNetColour, 8);
  // The mesh of the net, drawn over the goal's mouth.
  for (int i = 1; i < 5; ++i) {
    // Positions are relative to the net's centre. On the right side the lines start from the inner
    // edge at -depth / 2 and step 0.65, 1.3, 1.95 and 2.6 further towards midfield; sx mirrors
    // this on the left.
    GameObject* line = child(net, "Mesh", {-sx * depth / 2 - sx * 0.65f * static_cast<float>(i), 0, 0});
    sprite(line, SpriteShape::Box, {0.05f, kGoalHeight}, kNetColour.with_alpha(0.3f), 7);
  }
  // The extra 0.3 of height and the 0.15 shift make the post reach from the floor to the top of
  // the crossbar. It gets a sprite and no collider, so it does not close the mouth to the ball.
  GameObject* post = child(root, "Post", {sx * kGoalMouth, kFloor + kGoalHeight / 2 + 0.15f, 0});
  sprite(post, SpriteShape::Box, {0.18f, kGoalHeight + 0.3f}, kPostColour, 12);
  // The caller gets this aiming point inside the goal, not the net; build_field passes it to the
  // bot as its target.
  return child(root, s < 0 ? "GoalPointLeft" : "GoalPointRight", {sx * (kGoalMouth + 1.5f), kFloor + kGoalHeight / 2, 0});
}

GameObject* barrier(GameObject* root, int s) {
  GameObject* o = child(root, s < 0 ? "BarrierLeft" : "BarrierRight", {static_cast<float>(s) * kBarrierX, kBarrierStart, 0});
  o->set_tag(strings::kTagGround);
  o->set_layer(layers::kTerrain);
  auto* rb = o->add_component<Rigidbody2D>();
  // A kinematic body is moved by script and not by gravity or collisions, so the ball and the
  // fighters can't push the barrier off its path.
  rb->set_body_type(BodyType::Kinematic);
  o->add_component<BoxCollider2D>()->set_size(kBarrierSize);
  sprite(o, SpriteShape::RoundedBox, kBarrierSize, kBarrierColour, 12);
  auto* b = o->add_component<BarrierFoot>();
  b->rb = rb;
  b->dir = {0, 1};
  b->speed = kBarrierSpeed;
  b->up = s < 0;  // the two ride in opposite phases
  return o;
}

ballFoot* ball(GameObject* root) {
  GameObject* o = child(root, "Ball", Vec3{kBallStart, 0});
  o->set_layer(layers::kProp);
  auto* rb = o->add_component<Rigidbody2D>();
  rb->set_mass(kBallMass);
  rb->set_linear_drag(kBallDrag);
  auto* c = o->add_component<CircleCollider2D>();
  c->set_radius(kBallRadius);
  c->set_bounciness(kBallBounce);
  c->set_friction(0.5f);
  auto* b = o->add_component<ballFoot>();
  b->rb = rb;
  const Color looks[3] = {Color::white(), Color{0.55f, 1, 1, 1}, Color{1, 1, 0.55f, 1}};
  for (int i = 0; i < 3; ++i) {
    GameObject* look = child(o, "Look" + std::to_string(i), {0, 0, 0});
    // All three looks share the same size and place and differ in tint. Slot i must hold look i,
    // because setBallColor selects by number, and it is called only after the slots are filled.
    b->sp[static_cast<size_t>(i)] = sprite(look, SpriteShape::Circle, {2 * kBallRadius, 2 * kBallRadius}, looks[i], 20);
    // The patches that show the ball turning.
    for (int k = 0; k < 3; ++k) {
      GameObject* patch = child(look, "Patch", {0, 0, 0});
      // The three patches sit 120 degrees apart, 0.28 from the centre, and the small negative z
      // sets them just in front of the ball's disc.
      patch->transform().set_local_position(Vec3{rotate({0, 0.28f}, 120.0f * static_cast<float>(k)), -0.01f});
      sprite(patch, SpriteShape::Circle, {0.26f, 0.26f}, Color{0.12f, 0.12f, 0.14f, 1}, 21);
    }
  }
  b->setBallColor(0);
  auto* ps = child(o, "Trail", {0, 0, 0})->add_component<ParticleSystem>();
  ps->config.start_color = Color::white().with_alpha(0.6f);
  ps->config.start_size_min = 0.25f;
  ps->config.start_size_max = 0.4f;
  // With no speed of their own the particles stay where they were emitted, which draws the path of
  // the ball. At 30 a second and 0.35 s of life, about ten exist at once.
  ps->config.start_speed_min = ps->config.start_speed_max = 0;
  ps->config.start_lifetime_min = ps->config.start_lifetime_max = 0.35f;
  ps->config.rate_over_time = 30;
  ps->config.color_over_lifetime = true;
  ps->config.sorting_order = 19;
  b->ps = ps;
  b->contactSol = clip(ClipRole::Throw);
  b->goalSound = clip(ClipRole::Victory);
  b->hitSound = clip(ClipRole::Hit);
  // The shared sound object may be absent, and then no source is assigned here.
  if (GameObject* s = engine().find(strings::kSharedSoundObject)) b->source = s->get_component<AudioSource>();
  for (int i = 0; i < 2; ++i) {
    GameObject* m = child(root, i == 0 ? "GoalMarkRight" : "GoalMarkLeft", {0, 0, 0});
    auto* t = m->add_component<TextRenderer>();
    t->text = "GOAL!";
    t->size = 1.6f;
    t->color = kSideColour[i == 0 ? 0 : 1];
    t->outline_copies = 4;
    t->sorting_order = 310;
    // The mark is built once and hidden, then shown again for each goal, so the timer is set to
    // deactivate it and not to be rebuilt.
    m->add_component<DestroyInTime>()->timeToDesactive = static_cast<int>(kMarkerSteps);
    m->set_active(false);
    b->BUT[static_cast<size_t>(i)] = m;
  }
  return b;
}

// The score panel: the left side's goals (scored into the right-hand goal) and the right side's,
// with a row of dots under each; it rides with the camera.
GameObject* score_panel(footballManager* manager, RestartFootMatch* restart) {
  Camera* cam = Camera::main();
  // The panel hangs from the camera, so its positions are in camera space; with no main camera it
  // becomes a root object. In neither case is it a child of the field, and manager->ScorePanel is
  // the link back to it.
  GameObject* panel = engine().create_object("ScorePanel", cam ? cam->game_object() : nullptr);
  panel->transform().set_local_position(kPanelPoint);
  sprite(panel, SpriteShape::RoundedBox, {7, 2.4f}, Color{0.05f, 0.07f, 0.12f, 0.85f}, 300);
  auto* drop = panel->add_component<screenAppearFoot>();
  drop->appPoint = kPanelPoint;
  for (int side = 0; side < 2; ++side) {
    const float sx = side == 0 ? -1.6f : 1.6f;
    auto* t = child(panel, side == 0 ? "ScoreLeft" : "ScoreRight", {sx, 0.35f, 0})->add_component<TextRenderer>();
    t->text = "0";
    t->size = 1.3f;
    t->color = kSideColour[side];
    t->outline_copies = 4;
    t->sorting_order = 302;
    manager->textScore[static_cast<size_t>(side)] = t;
    GameObject* row = child(panel, side == 0 ? "DotsLeft" : "DotsRight", {sx, -0.75f, 0});
    for (int k = 0; k < kGoalsToLose; ++k) {
      // Subtracting 1 centres a row of three: the dots fall at -0.6, 0 and 0.6. Another value of
      // kGoalsToLose needs another offset, as four dots would run from -0.6 to 1.2.
      GameObject* slot = child(row, "Dot", {(static_cast<float>(k) - 1) * 0.6f, 0, 0});
      auto* ring = sprite(slot, SpriteShape::Circle, {0.42f, 0.42f}, Color::white().with_alpha(0.5f), 301);
      ring->outline_width = 0.06f;
      ring->outline_color = Color::white().with_alpha(0.6f);
      GameObject* fill = child(slot, "Fill", {0, 0, -0.01f});
      sprite(fill, SpriteShape::Circle, {0.34f, 0.34f}, kSideColour[side], 302);
      // The ring stays visible as an empty slot, while the fill starts hidden. Fills are stored
      // from left to right, so the list index equals the dot's place in the row.
      fill->set_active(false);
      (side == 0 ? restart->ButGauche : restart->ButDroite).emplace_back(fill);
    }
    row->set_active(false);
    (side == 0 ? restart->ButParentGauche : restart->ButParentDroite).emplace_back(row);
  }
  manager->ScorePanel = panel;
  return panel;
}

void pitch(GameObject* root) {
  slab(root, "Pitch", -kHalfWidth - 1, kHalfWidth + 1, kFloor, 8);
  // The walls stand outside the playing width and reach from kFloor to kCeiling + 1, level with
  // the top of the roof. The roof spans both walls and its underside is at kCeiling, so the box
  // has no gaps at the corners.
  slab(root, "WallLeft", -kHalfWidth - 1, -kHalfWidth, kCeiling + 1, kCeiling + 1 - kFloor);
  slab(root, "WallRight", kHalfWidth, kHalfWidth + 1, kCeiling + 1, kCeiling + 1 - kFloor);
  slab(root, "Roof", -kHalfWidth - 1, kHalfWidth + 1, kCeiling + 1, 1);
  GameObject* grass = child(root, "Grass", {0, kFloor + 0.06f, 0.1f});
  sprite(grass, SpriteShape::Box, {2 * kHalfWidth, 0.12f}, kPitchColour, 11);
  GameObject* half = child(root, "HalfwayLine", {0, (kFloor + kCeiling) / 2, 1});
  sprite(half, SpriteShape::Box, {0.08f, kCeiling - kFloor}, kLineColour.with_alpha(0.18f), -50);
  GameObject* circle = child(root, "CentreCircle", {0, (kFloor + kCeiling) / 2, 1});
  // The clear fill leaves only the outline visible, which turns the disc into a line circle.
  auto* ring = sprite(circle, SpriteShape::Circle, {6, 6}, Color::clear(), -50);
  ring->outline_width = 0.08f;
  ring->outline_color = kLineColour.with_alpha(0.18f);
}

GameObject* build_field(GameObject* parent) {
  Engine& e = engine();
  // The scope object lives until the function returns, so everything built below, the score panel
  // included, is created while it is open.
  Engine::BuildScope scope(e);
  GameObject* root = e.create_object(kFootballFieldTemplate, parent);
  pitch(root);
  GameObject* left = goal(root, -1);
  GameObject* right = goal(root, +1);
  barrier(root, -1);
  barrier(root, +1);
  ballFoot* b = ball(root);

  GameObject* mode = child(root, "FootballManager", {0, 0, 0});
  auto* manager = mode->add_component<footballManager>();
  auto* restart = mode->add_component<RestartFootMatch>();
  auto* bot = mode->add_component<aiFootball>();
  // The restart and the bot start switched off, so they must be enabled before they take part in a
  // match.
  restart->set_enabled(false);
  bot->set_enabled(false);
  // The manager holds the ball's rigid body, while the restart component's field of the same name
  // holds the ballFoot component.
  manager->ballon = b->rb;
  manager->aiFootManag = bot;
  manager->restMatch = restart;
  manager->contourX = 16;
  manager->contourY = 16;
  b->fbManag = manager;
  b->restMatch = restart;
  restart->fbManag = manager;
  restart->ballon = b;
  // Reuses the source that ball() looked up, so the ball must be built before this wiring.
  restart->source = b->source;
  restart->readyGo = clip(ClipRole::Countdown);
  bot->fbManag = manager;
  // The order is fixed as left, then right, matching the team numbering.
  bot->but = {Ref<GameObject>(left), Ref<GameObject>(right)};
  for (size_t i = 0; i < bot->indic.size(); ++i) {
    GameObject* m = child(mode, "Indicator" + std::to_string(i), {0, 0, 0});
    bot->indic[i] = m;
    // The two lined-up markers show; the others are points only.
    if (i == 4 || i == 5) {
      sprite(m, SpriteShape::Circle, {0.3f, 0.3f}, kSideColour[i == 4 ? 0 : 1].with_alpha(0.8f), 305);
      m->set_active(false);
    }
  }
  score_panel(manager, restart);
  return root;
}

}  // namespace

// Call this before a match begins, because the template and the hooks must be in place by then. A
// repeated call assigns the hooks anew and does not stack them.
void register_football_field() {
  engine().register_template(kFootballFieldTemplate, [](GameObject* parent) { return build_field(parent); });
  GameBegin::hooks().football = [](GameBegin& gb) {
    GameManager* gm = gb.gameState.get();
    // Without a game state the round counts as 0, and the clamp also catches negative or too large
    // rounds, so the name built next always has a valid index.
    const int index = std::clamp(gm ? gm->round : 0, 0, kFieldTemplates - 1);
    engine().instantiate("FootBall" + std::to_string(index));
    // Slot 1 on the left, slot 2 on the right; the mode then sets them apart.
    for (int k = 0; k < 2; ++k)
      if (GameObject* p = gb.Player[static_cast<size_t>(k)].get())
        p->transform().set_position(Vec3{k == 0 ? -kFighterStartX : kFighterStartX, kFloor, p->transform().position().z});
  };
  FootballSetUp::hooks().switch_damage_off = [] {
    // This changes only the weapons and damage areas that exist when the hook runs; anything
    // created later keeps its own damage.
    for (CollisionWeapon* w : engine().find_objects_of_type<CollisionWeapon>(true)) w->DAMAGE = 0;
    for (ColisionAera* a : engine().find_objects_of_type<ColisionAera>(true)) a->DAMAGE = 0;
  };
}

}  // namespace hf::assets::maps
