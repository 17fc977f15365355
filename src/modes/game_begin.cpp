/*
 * Builds the match scene in one pass of start, then counts physics steps until the fighters may
 * move. The map number is settled in two stages: MapSelection is the request, checked against the
 * known ranges, and choose_map turns it into RandomMap, on which build_map branches. Fields of
 * other modes come from the hooks, which have to be plugged in before start runs. The order in
 * start matters: saved levels are listed before the map is chosen, and the backdrop is coloured
 * before the camera copies its colour.
 */
#include "modes/game_begin.h"

#include <algorithm>

#include "arena/adapt_sprite.h"
#include "core/game_manager.h"
#include "core/game_modes.h"
#include "core/store_keys.h"
#include "core/texts.h"
#include "fighter/articulation.h"
#include "modes/match_rules.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/files/files.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/store/save_store.h"
#include "platform/tween/tween.h"

namespace hf {

namespace {
constexpr float kBannerHide = 0.2f;  // seconds

// The banner is held as a Ref and looked up after the wait, since it may be destroyed meanwhile;
// in that case neither the growth nor done runs.
Routine grow_banner(Ref<GameObject> banner, float wait, Vec3 to, float seconds, std::function<void()> done) {
  co_await wait_seconds(wait);
  if (GameObject* b = banner.get())
    tween::scale(b, to, seconds).set_ease(tween::Ease::OutBack).on_complete(std::move(done));
}

void hide_banner(GameObject* b) {
  if (b) tween::scale(b, Vec3{0, 0, 0}, kBannerHide).set_ease(tween::Ease::InCubic);
}

// A stored map number outside every known range falls back to the random pick.
int checked_map(int map, int level_files) {
  // With two level files, kFirstEditorMap and kFirstEditorMap + 1 pass; a number left over from a
  // deleted third file does not.
  const bool known = map == match_rules::kFootballMap || (map >= 0 && map < match_rules::kFirstEditorMap) ||
                     (map >= match_rules::kFirstEditorMap && map < match_rules::kFirstEditorMap + level_files);
  return known ? map : match_rules::kRandomMap;
}
}  // namespace

GameBegin::Hooks& GameBegin::hooks() { return engine().service<Hooks>(); }

void GameBegin::start() {
  // 1. The level folder and its files.
  files::level_dir();
  saveMaps = files::list_levels();
  // 2. Game state and gravity.
  gameState = GameManager::get();
  GameManager* gm = gameState.get();
  if (!gm) return;
  // Gravity belongs to the physics world as a whole, so both cases are written out; otherwise a
  // match without gravity could leave the next one weightless.
  Physics2D::set_gravity(gm->Gravity ? Vec2{0, -9.81f} : Vec2{0, 0});
  // 3. Banners.
  banners();
  // 4. Every fighter holds still until the release.
  for (auto& rb : rbjoueur)
    if (rb) rb->set_body_type(BodyType::Static);
  // 5-7. The map to build.
  if (!gm->Survival) MapSelection = checked_map(gm->map, static_cast<int>(saveMaps.size()));
  choose_map();
  // 8. Survival field, or the side bars.
  if (gm->Survival && gm->mapSurvival >= -3 && gm->mapSurvival <= -1) {
    if (hooks().survival) hooks().survival(*this, gm->mapSurvival);
    set_backdrop(gm->mapSurvival == -1 ? Color{0.333f, 0.333f, 0.333f} : Color{0.051f, 0.2f, 0.121f}, Color::white());
    if (LineRenderer* bd = SwordCharge.get()) bd->transform().set_local_scale(Vec3{5, 420, 1});
    for (auto& l : LimiteDeLaMap)
      if (l) l->set_active(false);
  } else {
    for (auto& b : {BarreGauche, BarreDroite})
      if (b) b->set_active(true);
  }
  // 9. Outlines.
  apply_outlines();
  // 10. The map itself.
  build_map();
  // 11. The camera takes the backdrop's start colour.
  if (Camera* c = camera.get())
    if (LineRenderer* bd = SwordCharge.get()) c->background = bd->start_color;
}

void GameBegin::banners() {
  GameManager* gm = gameState.get();
  Ref<GameBegin> self(this);
  if (gm->Mode == modes::kTournament) {
    for (auto& b : {go, ready})
      if (b) b->set_active(false);
    // b1 counts rounds from 0, five to a stage: 7 gives round 2 and stage 2, shown as the third
    // round of the second stage.
    const int round = gm->b1 % 5, stage = gm->b1 / 5 + 1;
    if (rNum) rNum->text = std::to_string(round) + strings::kTextRoundCountSuffix;
    if (ssob) ssob->set_active(true);
    auto cep = [&](size_t i) {
      if (i < Ceps.size() && Ceps[i]) Ceps[i]->set_active(true);
    };
    // Element 0 goes with element round + 1, so round 2 lights 0 and 3; the last round of a stage
    // lights element 5 alone.
    if (round == 4) {
      cep(5);
      if (roundText) roundText->text = strings::kTextFinalRound;
    } else {
      cep(0);
      cep(static_cast<size_t>(round + 1));
      if (roundText)
        roundText->text = strings::kTextRoundPrefix + std::to_string(round + 1) + strings::kTextRoundSuffix;
    }
    if (UiSlider* s = roundSlider.get()) s->set_value(static_cast<float>(round));
    if (stageText) stageText->text = strings::kTextStagePrefix + std::to_string(stage);
    start_routine(grow_banner(ssob, 0.1f, Vec3{1, 1, 0}, 1.5f, [self] { if (self) self->HideRound(); }));
    return;
  }
  for (auto& b : {go, ready})
    if (b) b->set_active(true);
  // Ready is fully grown at about 0.4 s and shrinks away by 0.6 s, before Go starts growing at 0.8
  // s.
  start_routine(grow_banner(ready, 0.1f, Vec3{2.8f, 2.8f, 0}, 0.3f, [self] { if (self) self->HideReady(); }));
  start_routine(grow_banner(go, 0.8f, Vec3{2, 2, 0}, 0.3f, [self] { if (self) self->HideGo(); }));
}

void GameBegin::HideReady() { hide_banner(ready.get()); }
void GameBegin::HideGo() { hide_banner(go.get()); }
void GameBegin::HideRound() { hide_banner(ssob.get()); }
void GameBegin::RepeatScene() { engine().load_scene(1); }

void GameBegin::inst() {
  for (adaptSprite* a : engine().find_objects_of_type<adaptSprite>()) a->set_enabled(false);
}

void GameBegin::choose_map() {
  GameManager* gm = gameState.get();
  // 6. The random pool: 41 flags, all set by default.
  mapRand = SaveStore::load_bool_array(strings::kRecordMapPool,
                                       std::vector<bool>(match_rules::kBuiltInMapCount, true));
  mapAvailable = match_rules::map_pool_indices(mapRand);
  // 7. The map actually built.
  if (MapSelection == match_rules::kRandomMap) {
    match_rules::MapDraw d = match_rules::draw_random_map(mapAvailable, static_cast<int>(saveMaps.size()), minMap,
                                                          gm->HealthBar, rng());
    RandomMap = d.map;
    log::info("random map: ", RandomMap);
  } else if (gm->Survival) {
    // -1 matches no branch of build_map, so nothing is built over the survival field.
    RandomMap = -1;
  } else {
    RandomMap = MapSelection;
  }
}

void GameBegin::apply_outlines() {
  GameManager* gm = gameState.get();
  for (int k = 0; k < 4; ++k) {
    GameObject* p = Player[k].get();
    if (!p) continue;
    const int style = gm->outline(k);
    for (Articulation* a : p->get_components_in_children<Articulation>(true)) {
      // Style 0 removes these objects for good, 2 paints their sprites white, and other styles
      // leave them as they are.
      if (style == 0)
        destroy(a->game_object());
      else if (style == 2)
        if (auto* sr = a->get_component<SpriteRenderer>()) sr->color = Color::white();
    }
  }
}

void GameBegin::set_backdrop(Color start, Color end) {
  if (LineRenderer* bd = SwordCharge.get()) {
    bd->start_color = start;
    bd->end_color = end;
  }
}

void GameBegin::build_map() {
  if (RandomMap >= 0 && RandomMap < match_rules::kFirstEditorMap) {
    build_built_in(RandomMap);
  } else if (RandomMap == match_rules::kFootballMap) {
    set_backdrop({0.161f, 0.133f, 0.133f}, {0.784f, 0.588f, 0.588f});
    if (hooks().football) hooks().football(*this);
  } else if (RandomMap >= match_rules::kFirstEditorMap) {
    // The offset past kFirstEditorMap is the index into saveMaps: kFirstEditorMap + 3 is the
    // fourth file. A number beyond the list builds nothing.
    const int n = RandomMap - match_rules::kFirstEditorMap;
    if (n < static_cast<int>(saveMaps.size())) {
      if (ManpNum) ManpNum->text = saveMaps[static_cast<size_t>(n)];
      for (auto& l : LimiteDeLaMap)
        if (l) l->set_active(false);
      if (LineRenderer* bd = SwordCharge.get()) {
        bd->transform().set_position(Vec3{0.88f, 47.3f, 27.9f});
        bd->transform().set_local_scale(Vec3{3.15f, 118.77f, 1});
      }
      set_backdrop({0.067f, 0.589f, 1}, {0.689f, 0.981f, 0.959f});
      if (hooks().level_editor) hooks().level_editor(*this, n);
      Ref<GameBegin> self(this);
      // The sprite adapters stay active for half a second after the build before inst stops them;
      // the Ref covers a scene left in that time.
      invoke("inst", kInstDelay, [self] {
        if (self) self->inst();
      });
    }
  }
}

void GameBegin::build_built_in(int number) {
  const BuiltInMap* m = hooks().built_in_map ? hooks().built_in_map(number) : nullptr;
  // Null means an unknown number or no table plugged in: the scene keeps its own limits and the
  // fighters stay where they stand.
  if (!m) return;
  set_backdrop(m->backdrop_start, m->backdrop_end);
  if (LineRenderer* bd = SwordCharge.get()) {
    Transform& t = bd->transform();
    // An empty optional keeps the value the scene already has.
    if (m->backdrop_scale) t.set_local_scale(*m->backdrop_scale);
    if (m->backdrop_position) t.set_position(*m->backdrop_position);
    if (m->backdrop_hidden) bd->game_object()->set_active(false);
  }
  if (m->moon == Moon::Full && FULLMOON) FULLMOON->set_active(true);
  if (m->moon == Moon::Semi && SEMIMOON) SEMIMOON->set_active(true);
  // Limits: right, left, top, bottom.
  const auto& e = m->limits;
  GameObject* right = LimiteDeLaMap[0].get();
  GameObject* left = LimiteDeLaMap[1].get();
  GameObject* top = LimiteDeLaMap[2].get();
  GameObject* bottom = LimiteDeLaMap[3].get();
  if (top) {
    Transform& t = top->transform();
    // The three settings apply in rising priority: a full position replaces the relative move, and
    // top_y then replaces only the height. A position of (0, 30, 0) with a top_y of 25 ends at (0,
    // 25, 0).
    if (e.top_move != Vec3{}) t.translate(Vec3{t.transform_direction(e.top_move.xy()), 0});
    if (e.top_position) t.set_position(*e.top_position);
    if (e.top_y) t.set_position(Vec3{t.position().x, *e.top_y, t.position().z});
  }
  if (right && e.right_x) right->transform().set_position(Vec3{*e.right_x, right->transform().position().y, 0});
  if (left && e.left_x) left->transform().set_position(Vec3{*e.left_x, left->transform().position().y, 0});
  if (e.top_bottom_scale_x)
    for (GameObject* o : {top, bottom})
      if (o) {
        Vec3 s = o->transform().local_scale();
        o->transform().set_local_scale(Vec3{*e.top_bottom_scale_x, s.y, s.z});
      }
  if (bottom && e.bottom_off) bottom->set_active(false);
  if (e.all_off)
    for (auto& l : LimiteDeLaMap)
      if (l) l->set_active(false);
  // The arena, at the template's own position, and the fighters on their places.
  engine().instantiate(m->template_name);
  for (int k = 0; k < 4; ++k) {
    GameObject* p = Player[k].get();
    if (!p) continue;
    Vec2 at = m->spawns[k];
    if (k == 2) at.x += m->player3_shift_x;
    // Spawns are flat, so each fighter keeps its own depth.
    p->transform().set_position(Vec3{at, p->transform().position().z});
  }
}

// From 45, the 44th call brings the count to 1 and returns true, about 0.88 s at 0.02 s a step. A
// further call would give 0 and false, and from then on the count stays put, so the release is
// reported once. A starting value of 1 or less reports no release.
bool GameBegin::release_step(int& count) {
  if (count <= 0) return false;
  --count;
  return count == 1;
}

void GameBegin::fixed_update() {
  if (!release_step(count)) return;
  release_bodies();
  // With the bodies free there is nothing left to do per step.
  set_enabled(false);
}

void GameBegin::release_bodies() {
  GameManager* gm = gameState.get();
  for (int k = 0; k < 4; ++k) {
    Rigidbody2D* rb = rbjoueur[k].get();
    // Type -1 marks an empty slot, whose body remains static.
    if (!rb || !gm || gm->TypePl[k] == -1) continue;
    rb->set_body_type(BodyType::Dynamic);
    rb->set_constraints(Constraints::None);
  }
}

}  // namespace hf
