/*
 * Runs survival mode: it lays out a random course, keeps the score, ends and continues the run,
 * and recycles opponents and falling blocks. SurvivorMapGeneration builds the course at the start
 * and, after a delay, hooks endGame into the fighters' health. Each UnitLife pays points when its
 * fighter dies, revives it changed and switches it off; return_units later drops it in near the
 * player. A continue travels through a flag: grant_continue sets it and the next update undoes
 * what endGame stopped. Createrrain reuses a fixed pool of blocks and pauses while its active flag
 * is off.
 */
#include "modes/survival.h"

#include <algorithm>
#include <cmath>

#include "core/ad_gateway.h"
#include "core/names.h"
#include "core/store_keys.h"
#include "core/texts.h"
#include "fighter/match_list.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/prefs.h"

namespace hf {

namespace {
constexpr int kOutOfPlayLayer = 20;
constexpr int kUnitBodyLayer = 11, kUnitWeaponLayer = 12;  // team 1's
constexpr float kRowStartLo = -10, kRowStartHi = 17.66f;
constexpr float kBoosterSpread = 10;
constexpr int kGap[2] = {30, 60};     // whole metres, the upper bound left out
constexpr int kRowGap[2] = {30, 70};

bool is_weapon(const GameObject* o) { return o->tag() == strings::kTagWeapon; }

// The bodies endGame freezes and continue_run frees: objects that carry a skinad and also have a
// Rigidbody2D.
std::vector<Rigidbody2D*> skinad_bodies() {
  std::vector<Rigidbody2D*> out;
  for (skinad* s : engine().find_objects_of_type<skinad>(true))
    if (auto* rb = s->get_component<Rigidbody2D>()) out.push_back(rb);
  return out;
}

void switch_off_run_over() {
  for (GameObject* o : engine().find_all_with_tag(strings::kTagRunOver))
    if (o->active_self()) o->set_active(false);
}
}  // namespace

// ---- the course ----------------------------------------------------------------------

survival::Course survival::generate_course(Random& rng) {
  // Random numbers are drawn from the given generator in a fixed order, so the same generator
  // state gives the same course. Adding, removing or reordering a draw changes everything after
  // it.
  Course c;
  auto place = [&](Piece::Kind k, float x, float y, float deg = 0) { c.pieces.push_back({k, {x, y}, deg}); };
  // Row starts: each row begins somewhere after the one below.
  float x1 = rng.range(kRowStartLo, kRowStartHi);
  // Half of the previous row's start is added: x1 = 10 and a draw of 12 give x2 = 17, and a
  // further draw of 6 gives x3 = 14.5.
  float x2 = rng.range(kRowStartLo, kRowStartHi) + x1 * 0.5f;
  float x3 = rng.range(kRowStartLo, kRowStartHi) + x2 * 0.5f;
  // Stair pass: up, flat (a booster 5 times in 6), down, a gap; it ends after an up-stair.
  int type = 1;
  float x = kStairStep;
  // The pass stops only when a flat stair is due, so the last staircase is left open and
  // next_stair is the place of that flat piece. Past the course end, a staircase already begun is
  // still completed and a new up-stair placed.
  while (!(x >= kCourseEnd && type == 2)) {
    if (type == 1) {
      place(Piece::UpStair, x, kStairHeight);
      type = 2;
      x += kStairStep;
    } else if (type == 2) {
      place(Piece::FlatStair, x, kStairHeight);
      type = 3;
      if (rng.range(0, 6) > 0)
        place(Piece::Booster, x + rng.range(-kBoosterSpread, kBoosterSpread), kStairHeight, kBoosterTurn);
      x += kStairStep;
    } else {
      place(Piece::DownStair, x, kStairHeight);
      type = 1;
      // The gap is 30 to 59, since the upper bound is left out.
      x += static_cast<float>(rng.range(kGap[0], kGap[1]));
    }
  }
  c.next_stair = x;
  // Platform pass: rows 1 and 2 hold platforms (most with a booster), row 3 only advances.
  float* rows[3] = {&x1, &x2, &x3};
  const float heights[2] = {kRowHeight1, kRowHeight2};
  // Each turn picks a row at random; 0 or a finished row wastes the turn. The loop ends when all
  // three rows have passed the course end, so the rows grow interleaved rather than one after
  // another.
  while (x1 < kCourseEnd || x2 < kCourseEnd || x3 < kCourseEnd) {
    const int k = rng.range(0, 3);
    const int r = rng.range(0, 4);
    if (r == 0 || *rows[r - 1] >= kCourseEnd) continue;
    float& rx = *rows[r - 1];
    if (r < 3) {
      place(Piece::Platform, rx, heights[r - 1]);
      // k is 0, 1 or 2, so two platforms in three get a booster.
      if (k != 1) place(Piece::Booster, rx + rng.range(-kBoosterSpread, kBoosterSpread), heights[r - 1], kBoosterTurn);
    }
    rx += static_cast<float>(rng.range(kRowGap[0], kRowGap[1]));
  }
  for (int i = 0; i < 3; ++i) c.rows[i] = *rows[i];
  return c;
}

// ---- SurvivorMapGeneration -------------------------------------------------------------

float SurvivorMapGeneration::stored_best() { return Prefs::get_float(strings::kKeySurvivalBest, 0); }

void SurvivorMapGeneration::start() {
  // 1. The best score so far.
  if (TextRenderer* t = highScore.get())
    t->text = strings::kTextBestPrefix + std::to_string(static_cast<int>(stored_best()));
  // 2-4. The course.
  survival::Course c = survival::generate_course(rng());
  for (const survival::Piece& p : c.pieces) {
    const std::string* name = nullptr;
    switch (p.kind) {
      case survival::Piece::UpStair: name = &EscalierMonte; break;
      case survival::Piece::FlatStair: name = &EscalierStable; break;
      case survival::Piece::DownStair: name = &EscalierDescend; break;
      case survival::Piece::Booster: name = &Propulseur; break;
      case survival::Piece::Platform: name = &Plateform; break;
    }
    // Each kind needs its case above: name would still be null here for a kind without one.
    engine().instantiate(*name, Vec3{p.at, profond}, p.degrees);
  }
  // Matches the state in which the stair pass stops, with a flat stair due at next_stair.
  TypeObject = 2;
  separationEntreElement = c.next_stair;
  separationEntreElement1 = c.rows[0];
  separationEntreElement2 = c.rows[1];
  separationEntreElement3 = c.rows[2];
  // 5. Every body part moves freely.
  for (Rigidbody2D* rb : skinad_bodies()) rb->set_constraints(Constraints::None);
  // 6.
  Ref<SurvivorMapGeneration> self(this);
  // Both delayed calls hold a Ref and test it when they fire, in case the component is gone by
  // then.
  invoke("ScoreSet", kScoreSetDelay, [self] {
    if (self) self->ScoreSet();
  });
  invoke("Init", kInitDelay, [self] {
    if (self) self->Init();
  });
}

// Connects the fighters' health to this run: endGame is reached through the callback stored here.
void SurvivorMapGeneration::Init() {
  Ref<SurvivorMapGeneration> self(this);
  for (CharHP* hp : engine().find_objects_of_type<CharHP>(true)) {
    hp->Survival = true;
    hp->on_survival_death = [self] {
      if (self) self->endGame();
    };
  }
}

void SurvivorMapGeneration::ScoreSet() {
  MatchList* list = MatchList::find();
  // The first entry of the match list is taken for the player, here and in return_units. Units add
  // themselves to the same list in UnitLife::start, so the player has to stay ahead of them.
  PlayerDirection* first = list && !list->targets.empty() ? list->targets[0].get() : nullptr;
  for (auto& m : ScoreNav)
    if (suiveur* s = m.get()) {
      if (first && first->tete) s->Joueur = first->tete->game_object();
      s->game_object()->set_active(true);
    }
}

void SurvivorMapGeneration::add_points(int points) {
  TimeRecord += points;
  if (TextRenderer* t = score.get()) t->text = std::to_string(TimeRecord);
}

// Stops the run but keeps TimeRecord, so a continued run goes on counting from the same score.
void SurvivorMapGeneration::endGame() {
  over_ = true;
  // 1. A new best only when it is higher.
  if (stored_best() < static_cast<float>(TimeRecord)) {
    // Stored before the texts are filled, because the best score shown below is read back from the
    // store. With a best of 12 and 15 points, both lines show 15; an equal score writes nothing.
    Prefs::set_float(strings::kKeySurvivalBest, static_cast<float>(TimeRecord));
    Prefs::save();
  }
  // 2.
  if (TextRenderer* t = score.get()) t->text.clear();
  if (UiText* t = scoreText.get()) t->text = strings::kTextScorePrefix + std::to_string(TimeRecord);
  if (UiText* t = bestScoreText.get())
    t->text = strings::kTextBestPrefix + std::to_string(static_cast<int>(stored_best()));
  // 3. Replay, and a continue while one is left.
  if (GameObject* b = replayButton.get()) b->set_active(true);
  if (NumberReset > 0) {
    if (GameObject* b = continueButton.get()) b->set_active(true);
    // A continue is used up when it is offered, whether or not the player takes it.
    --NumberReset;
    log::info("survival over: continue offered, ", TimeRecord, " points");
  } else {
    log::info("survival over: replay only, ", TimeRecord, " points");
  }
  // 4. Everything stops.
  switch_off_run_over();
  for (Rigidbody2D* rb : skinad_bodies()) rb->set_constraints(Constraints::FreezeAll);
  for (Createrrain* c : engine().find_objects_of_type<Createrrain>(true)) c->active = false;
}

// Only asks for the video; the run resumes once grant_continue has set RewardDisplay.
void SurvivorMapGeneration::ContinueAsked() { AdGateway::ShowRewardVideo(0); }

void SurvivorMapGeneration::Replay() { engine().load_scene(engine().active_scene().name()); }

// The block makers resume at once, while the rest of the continue waits for each object's next
// update.
void SurvivorMapGeneration::grant_continue() {
  for (SurvivorMapGeneration* g : engine().find_objects_of_type<SurvivorMapGeneration>(true)) g->RewardDisplay = true;
  for (Createrrain* c : engine().find_objects_of_type<Createrrain>(true)) c->active = true;
}

void SurvivorMapGeneration::update() {
  if (!RewardDisplay) return;
  // Cleared first, so one grant continues the run once.
  RewardDisplay = false;
  continue_run();
}

// Reverses endGame: the score returns, the end texts and buttons go, and the bodies move again.
// Objects tagged as run-over are switched off once more before health is restored.
void SurvivorMapGeneration::continue_run() {
  over_ = false;
  if (TextRenderer* t = score.get()) {
    t->color.a = 1;
    t->text = std::to_string(TimeRecord);
  }
  for (auto& t : {scoreText, bestScoreText})
    if (UiText* u = t.get()) u->text.clear();
  for (auto& b : {continueButton, replayButton})
    if (GameObject* o = b.get()) o->set_active(false);
  for (Rigidbody2D* rb : skinad_bodies()) rb->set_constraints(Constraints::None);
  switch_off_run_over();
  for (CharHP* hp : engine().find_objects_of_type<CharHP>(true)) {
    // Applies to each fighter found, opponents included. A unit waiting for its revival stays
    // switched off and gets its own MaxHp in OnRevive.
    hp->Hp = 1;
    hp->death = false;
  }
}

// Revived units wait a moment off the field, then drop in ahead of the player.
void SurvivorMapGeneration::fixed_update() {
  if (!over_) return_units();
}

// off_since_ runs parallel to units: -1 means the unit is active, otherwise it holds the time the
// unit was first seen inactive. Without a player body nothing is stamped or returned.
void SurvivorMapGeneration::return_units() {
  off_since_.resize(units.size(), -1);
  MatchList* list = MatchList::find();
  PlayerDirection* player = list && !list->targets.empty() ? list->targets[0].get() : nullptr;
  if (!player || !player->corpsR) return;
  const double now = game_time().time;
  for (size_t i = 0; i < units.size(); ++i) {
    UnitLife* u = units[i].get();
    if (!u) continue;
    GameObject* o = u->game_object();
    if (o->active_self()) {
      off_since_[i] = -1;
      continue;
    }
    // A unit first seen inactive at 20 s returns on the first step at or after 20 s plus
    // kReturnDelay. The clock goes on while the run is over, so after a continue a waiting unit
    // may return at once.
    if (off_since_[i] < 0) off_since_[i] = now;
    if (now - off_since_[i] < kReturnDelay) continue;
    off_since_[i] = -1;
    const float ahead = rng().range(kReturnAhead[0], kReturnAhead[1]);
    const Vec2 at = player->corpsR->position() + Vec2{ahead, kReturnHeight};
    // The body may have drifted away from the unit's root, so the root moves by the gap between
    // body and target. With the body at x = 40 and the target at 100, the whole unit shifts by 60.
    const Vec2 from = u->AiDir && u->AiDir->corpsR ? u->AiDir->corpsR->position() : o->transform().position2();
    o->transform().translate(Vec3{at - from, 0});
    for (Rigidbody2D* rb : o->get_components_in_children<Rigidbody2D>(true)) {
      // Cleared before the unit is switched on, so that it does not carry on with the motion it
      // had when it died.
      rb->set_velocity({0, 0});
      rb->set_angular_velocity(0);
    }
    o->set_active(true);
  }
}

// ---- UnitLife ------------------------------------------------------------------------

void UnitLife::start() {
  cor = GameManager::get();
  if (cor) Manager = cor->game_object();
  Joueur1Data = engine().find_object_of_type<SurvivorMapGeneration>(true);
  if (MatchList* list = MatchList::find())
    if (AiDir) list->add(AiDir.get());
}

// OnDeath switches this component off, which keeps a single death from being counted again on the
// next step.
void UnitLife::fixed_update() {
  if (CharHP* hp = Life.get(); hp && hp->Hp <= 0) OnDeath();
}

// Walks the three lists by the index of corps. A shorter pieds or jambes is padded with null, but
// entries beyond the length of corps are not reached.
void UnitLife::set_scripts(bool on) {
  for (size_t i = 0; i < corps.size(); ++i)
    for (Component* c : {static_cast<Component*>(i < pieds.size() ? pieds[i].get() : nullptr),
                         static_cast<Component*>(i < jambes.size() ? jambes[i].get() : nullptr),
                         static_cast<Component*>(corps[i].get())})
      if (c) c->set_enabled(on);
  if (AiDir) AiDir->set_enabled(on);
}

void UnitLife::OnDeath() {
  // 1-2. Points: 1, 2, 2, 3, 3, ...
  if (SurvivorMapGeneration* g = Joueur1Data.get()) g->add_points(Point);
  const int old = NumDeath++;
  // The raise comes after the payment and only when the old count is odd. With Point at 2 and
  // NumDeath at 3, this death pays 2 and the next two pay 3 each.
  if (old % 2 == 1) ++Point;
  // 3. Limp, and out of the match's work.
  set_scripts(false);
  set_enabled(false);
  // 4. Faded and out of play.
  for (SpriteRenderer* s : game_object()->get_components_in_children<SpriteRenderer>(true))
    if (!is_weapon(s->game_object())) s->color.a = kDeadAlpha;
  // Weapons change layer along with the body, although they keep their full opacity.
  for (Rigidbody2D* rb : game_object()->get_components_in_children<Rigidbody2D>(true))
    rb->game_object()->set_layer(kOutOfPlayLayer);
  // 5.
  Ref<UnitLife> self(this);
  // Started after the component was switched off, so the revival relies on delayed calls still
  // running for a disabled component.
  invoke("OnRevive", kReviveDelay, [self] {
    if (self) self->OnRevive();
  });
}

// Prepares the unit for its next life and leaves it inactive. Being inactive is the signal
// return_units waits for before it places the unit and switches it on.
void UnitLife::OnRevive() {
  // 1. A little stronger each time, up to full health.
  if (MaxHp < 1) MaxHp += HpProgression;
  // Health is restored before the component is enabled, since fixed_update would otherwise see the
  // old value and report another death.
  if (CharHP* hp = Life.get()) hp->Hp = MaxHp;
  // 2.
  set_enabled(true);
  set_scripts(true);
  // 3. New shades: the first part near its own colour, each next one near the one before.
  SpriteRenderer* prev = nullptr;
  for (SpriteRenderer* s : game_object()->get_components_in_children<SpriteRenderer>(true)) {
    if (is_weapon(s->game_object())) continue;
    // prev already has its new colour, so the shade drifts from part to part and the last one can
    // end far from the first. An alpha of 1 also undoes the fading from OnDeath.
    const Color base = prev ? prev->color : s->color;
    const float d = prev ? kNextShade : kFirstShade;
    Color c = base;
    c.r = clamp01(base.r + rng().range(-d, d));
    c.g = clamp01(base.g + rng().range(-d, d));
    c.b = clamp01(base.b + rng().range(-d, d));
    c.a = 1;
    s->color = c;
    prev = s;
  }
  // 4. Back on team 1's layers.
  for (Rigidbody2D* rb : game_object()->get_components_in_children<Rigidbody2D>(true))
    rb->game_object()->set_layer(is_weapon(rb->game_object()) ? kUnitWeaponLayer : kUnitBodyLayer);
  // 5. Growth at every second revival, up to the hundredth death.
  if (NumDeath <= kLastGrowingDeath && NumDeath % 2 == 0) {
    // The factors multiply the current scale, so growth adds up over the revivals. Weapons and the
    // special part keep their proportions; other parts take b in width and a in height, so factors
    // of 1.1 for a and 1.05 for b turn 1 x 2 into 1.05 x 2.2.
    const float a = rng().range(kGrowth[0], kGrowth[1]);
    const float b = rng().range(kGrowth[0], kGrowth[1]);
    for (Rigidbody2D* rb : game_object()->get_components_in_children<Rigidbody2D>(true)) {
      Transform& t = rb->game_object()->transform();
      const Vec3 s = t.local_scale();
      if (is_weapon(rb->game_object()) || rb->game_object()->name() == special_part)
        t.set_local_scale(s * a);
      else
        t.set_local_scale(Vec3{s.x * b, s.y * a, s.z});
    }
  }
  // 6. Off the field until the run brings it back.
  game_object()->set_active(false);
}

// ---- Createrrain ---------------------------------------------------------------------

void Createrrain::start() {
  active = true;
  for (int i = 0; i < pooledAmount; ++i) {
    GameObject* b = engine().instantiate(bloc, Vec3{blocPoolPosition, 0});
    // A failed creation ends the filling, leaving a smaller pool.
    if (!b) break;
    b->set_active(false);
    pool.emplace_back(b);
  }
  Ref<Createrrain> self(this);
  // The timer keeps firing for the whole run; active decides whether a tick drops a block.
  invoke_repeating("CreaBlocs", TimeDepartBloc, fireTime, [self] {
    if (self) self->CreaBlocs();
  });
}

// Takes the first inactive block and drops it at a random place. If all blocks are in use the tick
// passes without a drop, so pooledAmount limits how many are out at once.
void Createrrain::CreaBlocs() {
  if (!active) return;
  ypos = rng().range(hauteurObjectmin, hauteurObjectmax);
  xpos = rng().range(MinPosition, MaxPosition);
  mirroir = rng().range(0, 2);
  for (auto& p : pool) {
    GameObject* b = p.get();
    if (!b || b->active_self()) continue;
    blocPoolPosition = {xpos, ypos};
    b->transform().set_position(Vec3{blocPoolPosition, b->transform().position().z});
    b->transform().set_rotation(transform().rotation());
    if (auto* rb = b->get_component<Rigidbody2D>()) {
      // The physics body is placed along with the transform and its motion cleared, so a reused
      // block starts from rest at the new spot.
      rb->set_position(blocPoolPosition);
      rb->set_rotation(transform().rotation());
      rb->set_velocity({0, 0});
      rb->set_angular_velocity(0);
    }
    b->set_active(true);
    return;
  }
}

// ---- skinad --------------------------------------------------------------------------

void skinad::start() {
  csf = csh = GameManager::get();
  if (csf) Manager = csf->game_object();
  layer = game_object()->layer();
}

}  // namespace hf
