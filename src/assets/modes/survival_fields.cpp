/*
 * Registers named templates for the course pieces, the falling block and the three survival
 * fields, and installs the hook through which the match set-up starts a survival run. The hook
 * lines up the players, marks their body parts and instantiates the field chosen by the map
 * number. Building a field creates the floor and walls, the generator with its units, the block
 * spawners and the score display. The generator and the spawners receive template names instead of
 * objects, so the pieces have to be registered before a run makes any of them.
 */
#include "assets/modes/survival_fields.h"

#include <array>
#include <string>

#include "arena/destroy_in_time.h"
#include "assets/fighter_template.h"
#include "assets/maps/layouts.h"
#include "core/layers.h"
#include "core/names.h"
#include "core/texts.h"
#include "fighter/bot_ai.h"
#include "fighter/char_hp.h"
#include "fighter/human_input.h"
#include "fighter/player_direction.h"
#include "modes/game_begin.h"
#include "modes/survival.h"
#include "modes/weapon_mount.h"
#include "platform/engine/engine.h"
#include "platform/physics/effector.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/ui/ui_rect.h"

namespace hf::assets {

namespace {

// ---- templates --------------------------------------------------------------------------
constexpr const char* kUpStair = "SurvivalUpStair";
constexpr const char* kDownStair = "SurvivalDownStair";
constexpr const char* kFlatStair = "SurvivalFlatStair";
constexpr const char* kBooster = "SurvivalBooster";
constexpr const char* kPlatform = "SurvivalPlatform";
constexpr const char* kBlock = "SurvivalBlock";
constexpr const char* kFieldNames[3] = {"SurvivalMap", "SurvivalMap2", "SurvivalMap3"};

// ---- course shapes, metres, about each piece's pivot --------------------------------------
constexpr float kHalfStair = survival::kStairStep / 2;  // pieces meet edge to edge
constexpr float kStairTop = 3;                           // above the pivot: 4.5 m over the floor
// Together with kStairTop this gives a ramp a rise of 3.5 m across one stair step.
constexpr float kStairFoot = -0.5f;                      // where a ramp meets the floor's side
// Measured before the piece is turned: once upright on the course, the 12 m run vertically.
constexpr Vec2 kBoosterSize{12, 3};                      // along its push, across it
constexpr float kBoosterForce = 34;                      // newtons on each body part inside
constexpr float kPlatformWidth = 10;
// The floor runs under the whole course and past its end at x 240; walls close it.
constexpr float kFloorFrom = -30, kFloorTo = 270, kWallHeight = 80;
constexpr Vec2 kPlayerStart{0, 0};
// Slot 3 starts at x = -9, still well inside the left wall at -30.
constexpr float kPlayerSpacing = 3;  // metres between the slots' starts, leftwards

// ---- blocks -------------------------------------------------------------------------------
constexpr float kBlockSize = 1.6f;
constexpr float kBlockMass = 6;
constexpr int kBlockLifeSteps = 600;  // 12 s on the field
// One stretch of the course on which blocks fall, with the wait before its first block.
struct Spawner {
  float min_x, max_x, first_delay;
};
// The stretches join at 80 and 160 and so cover x 0 to 240 without a gap. Their first delays are
// staggered by 3, so the blocks begin near the start and reach the far end last.
constexpr Spawner kSpawners[3] = {{0, 80, 3}, {80, 160, 6}, {160, 240, 9}};
// Lowest and highest drop height, the same for all three spawners.
constexpr float kBlockHeight[2] = {18, 24};

// ---- units --------------------------------------------------------------------------------
struct Field {
  Color floor;
  // Passed as it is to enable_bot, but one higher to InitPlayer.
  int bot_level;       // 0 to 2
  float max_hp;        // health at each revival, growing to 1
  // One weapon number per unit, in the order of kUnitX.
  std::array<int, 3> weapons;
  std::string colours;
};
// Row 0 serves map -1, row 1 map -2 and row 2 map -3; the order has to match kFieldNames, as both
// are read with the same index.
const Field kFields[3] = {
    {Color::rgb8(70, 70, 78), 0, 0.3f, {2, 9, 2}, "11112222211"},
    {Color::rgb8(40, 80, 55), 1, 0.45f, {6, 2, 9}, "33335555533"},
    {Color::rgb8(60, 45, 70), 2, 0.6f, {9, 6, 10}, "eeee44444ee"},
};
constexpr float kUnitX[3] = {28, 55, 80};
constexpr float kUnitDrop = 6;  // metres: above every stair top, so a unit lands on the course
constexpr const char* kSpecialPart = "Head";  // grows with the weapons, on all axes

const Color kBoosterColour{0.3f, 0.9f, 1, 0.35f};
const Color kPlatformColour = Color::rgb8(90, 98, 120);
const Color kBlockColour = Color::rgb8(150, 110, 70);
const Color kGold{1, 0.84f, 0.2f, 1};

GameObject* piece_root(const char* name, GameObject* parent) { return engine().create_object(name, parent); }

// One shape serves all three stairs: the bottom edge is level and the two top corners are given
// separately. With left_top -0.5 and right_top 3 the top climbs to the right, swapped it descends,
// and with 3 on both sides it is flat. The corners run anticlockwise from the bottom left.
GameObject* build_stair(const char* name, GameObject* parent, float left_top, float right_top) {
  GameObject* root = piece_root(name, parent);
  maps::hill(root, "Steps", {{-kHalfStair, -survival::kStairHeight}, {kHalfStair, -survival::kStairHeight},
                             {kHalfStair, right_top}, {-kHalfStair, left_top}});
  return root;
}

// Lifts whatever stands in it, along its own x axis (turned upright on the course).
GameObject* build_booster(GameObject* parent) {
  GameObject* root = piece_root(kBooster, parent);
  GameObject* zone = engine().create_object("Lift", root);
  // The box is centred half its length out, so it spans x 0 to 12 from the pivot. Turning the root
  // therefore swings the whole zone about its starting end instead of its middle.
  zone->transform().set_local_position(Vec3{kBoosterSize.x / 2, 0, 0});
  auto* box = zone->add_component<BoxCollider2D>();
  box->set_size(kBoosterSize);
  // A trigger, so bodies pass into the zone and are pushed there instead of colliding with it.
  box->set_trigger(true);
  auto* lift = zone->add_component<AreaEffector2D>();
  lift->set_force_angle(0);
  lift->set_force_magnitude(kBoosterForce);
  // Only the four team body layers are gathered here. Blocks are on kProp, which is not added, so
  // the push is meant for fighters alone.
  unsigned mask = 0;
  for (int t = 0; t < 4; ++t) mask |= Layers::mask(layers::kTeamBody[t]);
  lift->set_collider_mask(mask);
  auto* sr = zone->add_component<SpriteRenderer>();
  sr->size = kBoosterSize;
  sr->color = kBoosterColour;
  sr->sorting_order = 4;
  return root;
}

GameObject* build_platform(GameObject* parent) {
  GameObject* root = piece_root(kPlatform, parent);
  // The top surface lies at the pivot's height, so placing the piece sets the height fighters
  // stand at; it reaches 5 m to each side.
  GameObject* s = maps::slab(root, "Top", -kPlatformWidth / 2, kPlatformWidth / 2, 0, 1);
  s->get_component<SpriteRenderer>()->color = kPlatformColour;
  return root;
}

GameObject* build_block(GameObject* parent) {
  GameObject* b = engine().create_object(kBlock, parent);
  b->set_tag(strings::kTagRunOver);
  b->set_layer(layers::kProp);
  auto* rb = b->add_component<Rigidbody2D>();
  rb->set_mass(kBlockMass);
  b->add_component<BoxCollider2D>()->set_size({kBlockSize, kBlockSize});
  auto* sr = b->add_component<SpriteRenderer>();
  sr->size = {kBlockSize, kBlockSize};
  sr->color = kBlockColour;
  sr->sorting_order = 6;
  // Counted in steps, not seconds: 600 steps for 12 s means 50 steps a second. Without this limit
  // the spawned blocks would pile up on the course.
  b->add_component<DestroyInTime>()->timeToDesactive = kBlockLifeSteps;
  return b;
}

// Adds a marker to each rigid body of a fighter, inactive ones included, that points back to its
// PlayerDirection. Player1 and AiPart are always opposites. Each call adds new components without
// looking for old ones, so call it once per fighter.
void mark_parts(PlayerDirection* pd, bool player) {
  for (Rigidbody2D* rb : pd->game_object()->get_components_in_children<Rigidbody2D>(true)) {
    // A mounted weapon is a child with its own body, but it does not count as a body part.
    if (rb->game_object()->tag() == strings::kTagWeapon) continue;
    auto* s = rb->game_object()->add_component<skinad>();
    s->Player1 = player;
    s->AiPart = !player;
    s->FollowPlayer1 = pd;
  }
}

// Builds unit i (0 to 2, the index into both kUnitX and the field's weapons) as an ordinary
// fighter, then turns it into a bot and attaches the UnitLife that the generator keeps.
UnitLife* build_unit(GameObject* field, const Field& f, int i) {
  PlayerDirection* pd = build_fighter({kUnitX[i], kUnitDrop}, f.colours, field);
  pd->game_object()->set_name("Unit" + std::to_string(i + 1));
  // The fighter template may bring human input; it is switched off so that the player's controls
  // do not steer the unit as well.
  if (auto* input = pd->get_component<humCont>()) input->set_enabled(false);
  CharHP* hp = pd->CharData.get();
  hp->InitPlayer(1, f.bot_level + 1);
  hp->bot = true;
  // Set after InitPlayer so that the field's health stands, whatever value that call left. On the
  // first field the unit starts at 0.3, the same figure MaxHp receives below.
  hp->Hp = f.max_hp;
  weapon_mount::mount(f.weapons[static_cast<size_t>(i)], pd->game_object(), pd->mainsR[0].get(), pd, 1, 0);
  enable_bot(pd, f.bot_level);
  auto* life = pd->game_object()->add_component<UnitLife>();
  life->Life = hp;
  life->AiDir = pd;
  // UnitLife gets its own references to the first two entries of each limb list, so both lists
  // must hold at least two.
  for (int k = 0; k < 2; ++k) {
    life->pieds.emplace_back(pd->pieds[static_cast<size_t>(k)]);
    life->jambes.emplace_back(pd->jambes[static_cast<size_t>(k)]);
    life->corps.emplace_back(pd->corps[static_cast<size_t>(k)]);
  }
  life->MaxHp = f.max_hp;
  life->special_part = kSpecialPart;
  // Comes after the weapon is mounted, which is why mark_parts has to skip weapon bodies.
  mark_parts(pd, false);
  return life;
}

GameObject* outlined(GameObject* parent, const char* name, const UiRect& r, float size, Color c) {
  GameObject* o = ui::make_text(parent, name, "", r, size, c);
  o->get_component<UiText>()->outline_copies = 4;
  return o;
}

// The end-of-run texts and buttons on the match canvas.
void build_run_ui(SurvivorMapGeneration* gen) {
  // The search includes inactive objects, so a hidden canvas is found too. With no such canvas the
  // generator's end-of-run texts and buttons stay unset.
  GameObject* canvas = engine().find_including_inactive("MatchCanvas");
  if (!canvas) return;
  auto at = [](Vec2 pos, Vec2 size) { return UiRect::at({0.5f, 0.5f}, pos, size); };
  gen->scoreText = outlined(canvas, "SurvivalScore", at({0, 170}, {900, 130}), 110, kGold)->get_component<UiText>();
  gen->bestScoreText =
      outlined(canvas, "SurvivalBest", at({0, 60}, {900, 90}), 64, Color::white())->get_component<UiText>();
  // The buttons hang on the match canvas and not under the field, so their clicks go through a Ref
  // that is tested before use.
  Ref<SurvivorMapGeneration> g(gen);
  auto button = [&](const char* name, const char* label, Vec2 pos, std::function<void()> fn) {
    GameObject* b = ui::make_button(canvas, name, label, at(pos, {460, 120}));
    b->get_component<UiButton>()->add_listener(std::move(fn));
    // Hidden from the start; an end-of-run button appears only once something activates it.
    b->set_active(false);
    return b;
  };
  gen->continueButton = button("SurvivalContinue", strings::kTextWatchContinue, {-250, -120}, [g] {
    if (g) g->ContinueAsked();
  });
  gen->replayButton = button("SurvivalReplay", strings::kTextReplay, {250, -120}, [g] {
    if (g) g->Replay();
  });
}

// The running score and the best so far, trailing the player's head.
void build_score_marker(GameObject* field, SurvivorMapGeneration* gen) {
  GameObject* m = engine().create_object("ScoreMarker", field);
  auto* follow = m->add_component<suiveur>();
  follow->delay = 2.2f;
  follow->speed = 8;
  // Both lines are children of the marker at fixed heights, so moving the marker moves them
  // together.
  auto text = [&](const char* name, float y, float size, Color c) {
    GameObject* o = engine().create_object(name, m);
    o->transform().set_local_position(Vec3{0, y, 0});
    auto* t = o->add_component<TextRenderer>();
    t->size = size;
    t->color = c;
    t->outline_copies = 4;
    t->sorting_order = 300;
    return t;
  };
  gen->score = text("Score", 0.6f, 1.1f, kGold);
  gen->score->text = "0";
  gen->highScore = text("Best", -0.5f, 0.5f, Color::white());
  // The generator gets the follower itself, as no target is set for it here.
  gen->ScoreNav.emplace_back(follow);
  m->set_active(false);
}

// The index runs from 0 to 2 and selects both the settings and the object name.
GameObject* build_field(int index, GameObject* parent) {
  const Field& f = kFields[index];
  GameObject* field = engine().create_object(kFieldNames[index], parent);
  GameObject* floor = maps::slab(field, "Floor", kFloorFrom, kFloorTo, 0, 4);
  floor->get_component<SpriteRenderer>()->color = f.floor;
  // Each wall's top is at 80 and it is 84 tall, so it reaches down to -4, level with the underside
  // of the floor.
  maps::slab(field, "WallLeft", kFloorFrom - 2, kFloorFrom, kWallHeight, kWallHeight + 4);
  maps::slab(field, "WallRight", kFloorTo, kFloorTo + 2, kWallHeight, kWallHeight + 4);

  GameObject* gen_obj = engine().create_object("SurvivorMapGeneration", field);
  auto* gen = gen_obj->add_component<SurvivorMapGeneration>();
  gen->EscalierMonte = kUpStair;
  gen->EscalierDescend = kDownStair;
  gen->EscalierStable = kFlatStair;
  gen->Propulseur = kBooster;
  gen->Plateform = kPlatform;
  // Unit order is kept: units[0] is the one nearest the start, at x 28.
  for (int i = 0; i < 3; ++i) gen->units.emplace_back(build_unit(field, f, i));
  for (const Spawner& s : kSpawners) {
    auto* c = engine().create_object("BlockSpawner", field)->add_component<Createrrain>();
    c->bloc = kBlock;
    c->MinPosition = s.min_x;
    c->MaxPosition = s.max_x;
    c->hauteurObjectmin = kBlockHeight[0];
    c->hauteurObjectmax = kBlockHeight[1];
    c->TimeDepartBloc = s.first_delay;
  }
  build_score_marker(field, gen);
  build_run_ui(gen);
  return field;
}

}  // namespace

void register_survival_fields() {
  Engine& e = engine();
  // The arguments are the left and right top heights: from foot to top climbs, from top to foot
  // descends.
  e.register_template(kUpStair, [](GameObject* p) { return build_stair(kUpStair, p, kStairFoot, kStairTop); });
  e.register_template(kDownStair, [](GameObject* p) { return build_stair(kDownStair, p, kStairTop, kStairFoot); });
  e.register_template(kFlatStair, [](GameObject* p) { return build_stair(kFlatStair, p, kStairTop, kStairTop); });
  e.register_template(kBooster, [](GameObject* p) { return build_booster(p); });
  e.register_template(kPlatform, [](GameObject* p) { return build_platform(p); });
  e.register_template(kBlock, [](GameObject* p) { return build_block(p); });
  for (int i = 0; i < 3; ++i)
    e.register_template(kFieldNames[i], [i](GameObject* p) { return build_field(i, p); });
  GameBegin::hooks().survival = [](GameBegin& gb, int mapSurvival) {
    // The players start side by side at the course's start.
    for (size_t k = 0; k < 4; ++k)
      if (GameObject* p = gb.Player[k].get()) {
        // Slots go leftwards from the start: slot 0 at x 0, slot 1 at -3, slot 2 at -6. Empty
        // slots are skipped but leave their gap.
        const Vec2 at = kPlayerStart - Vec2{kPlayerSpacing * static_cast<float>(k), 0};
        p->transform().set_position(Vec3{at, p->transform().position().z});
        // Only slot 0 is marked as the player; fighters in slots 1 to 3 get AiPart instead.
        if (auto* pd = p->get_component<PlayerDirection>()) mark_parts(pd, k == 0);
      }
    // Map -1 gives index 0 and map -3 gives index 2. Any value outside -3 to -1 would read beyond
    // the name table, so callers must keep to that range.
    engine().instantiate(kFieldNames[-mapSurvival - 1]);
  };
}

}  // namespace hf::assets
