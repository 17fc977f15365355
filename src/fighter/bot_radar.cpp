#include "fighter/bot_radar.h"

#include <cmath>

#include "core/layers.h"
#include "core/names.h"
#include "fighter/bot_math.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace hf {

namespace {

constexpr float kKeySpacing = 0.05f;  // 20 direction slots per turn
// The radar's own layer: nothing else queries it, and its triggers see every other layer.
constexpr int kRadarLayer = 2;
// Sensor layout: ring 6 nearest the torso, ring 0 farthest, in metres along the arm.
constexpr float kInnerRing = 1.4f;
constexpr float kRingSpacing = 1.1f;
constexpr float kSensorRadius = 0.35f;

bool enemy_body_layer(int team, int layer) {
  for (int t = 0; t < 4; ++t)
    if (t != team && layers::kTeamBody[t] == layer) return true;
  return false;
}

}  // namespace

// ---- radarDetect -------------------------------------------------------------------

void radarDetect::start() {
  radarVisual.clear();
  for (float t = 0; t < 1; t += kKeySpacing) radarVisual.push_back({t, 1});
}

Vec2 radarDetect::degreToAngle(float angle) { return bot::degree_to_vector(angle); }

void radarDetect::steer(Vec2 v) {
  PlayerDirection* pd = dirPlay.get();
  if (!pd) return;
  pd->direction = v;
  pd->directionJoy = v * 4.0f;
  Vec2 d = v + Vec2{pd->Devx, pd->Devy};
  pd->direction = d.normalized() * pd->ability;
}

void radarDetect::fixed_update() {
  PlayerDirection* pd = dirPlay.get();
  Rigidbody2D* torso = pd ? pd->corpsR.get() : nullptr;
  // 1. Chase: head for the enemy part last seen, the step shortened to at most one metre.
  if (FollowAI && Follow && torso) {
    Vec2 v = Follow->transform().position2() - torso->position();
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) v = {};
    while (v.sqr_length() > 1) v = v / 1.1f;
    steer(v);
  }
  // 2. The arm turns around the torso.
  if (torso) transform().set_position(Vec3{torso->position(), 0});
  transform().rotate(rotSpeed);
  RotPos = transform().rotation();
  // 3. One choice per turn, as the arm enters the first quarter.
  if (RotPos < 90 && Step == 0) {
    Step = 1;
    FollowAI = false;
    ChooseDirection();
    ResetRadar();
  } else if (RotPos > 180 && Step == 1) {
    Step = 0;
  }
}

void radarDetect::ChooseDirection() {
  int best = 0;
  float best_score = 0;
  for (int i = 0; i < static_cast<int>(radarVisual.size()); ++i) {
    const float v = radarVisual[i].value;
    // Equal scores share the lead by a coin toss; nothing at or below zero ever leads.
    if (v > best_score || (v == best_score && best_score > 0 && rng().range(0, 2) == 0)) {
      best = i;
      best_score = v;
    }
  }
  const int keys = static_cast<int>(radarVisual.size());
  SetAngleTest = keys > 0 ? static_cast<float>(best * 360 / keys) : 0;
  steer(degreToAngle(SetAngleTest));
}

void radarDetect::ResetRadar() {
  for (Key& k : radarVisual) k.value = 0;
  ResetLineView();
}

void radarDetect::ResetLineView() {
  for (int& p : percLine) p = -1;
}

void radarDetect::ReceiveRadar(int weight, int typeObj) {
  const int keys = static_cast<int>(radarVisual.size());
  if (keys == 0) return;
  // 1. The slot under the arm; a full turn (360 degrees) is slot 0 again.
  int slot = static_cast<int>(RotPos / 360 * static_cast<float>(keys));
  slot = ((slot % keys) + keys) % keys;
  radarXPos = slot;
  // 2. A new slot starts a new sensor line and is scored.
  bool score = false;
  if (slot != radarXPosPast) {
    radarXPosPast = slot;
    ResetLineView();
    score = true;
  }
  // 3.
  const int line = kRings - 1 - weight;
  if (line >= 0 && line < static_cast<int>(percLine.size())) percLine[line] = typeObj;
  radarXPosPast = slot;
  if (!score) return;
  // 4. Enemies near the torso count most, lava near it weighs most against, ground a little.
  float& value = radarVisual[slot].value;
  for (int i = 0; i < static_cast<int>(percLine.size()); ++i) {
    switch (percLine[i]) {
      case kEnemy:
        value += static_cast<float>(30 - 5 * i);
        FollowAI = true;
        break;
      case kLava:
        value -= static_cast<float>(30 - 5 * i);
        break;
      case kGround:
        value += static_cast<float>(i - 6);
        log::debug("radar: ground on line ", i);
        break;
      default:
        break;
    }
  }
  FollowAI = true;
}

// ---- DetectAITest ------------------------------------------------------------------

void DetectAITest::Detect(int TimeActive, Color colrPoint) {
  if (sp) sp->color = colrPoint;
  if (cc) cc->set_enabled(false);
  Time = TimeActive;
  countdown_ = true;
  SolDetect = true;
}

void DetectAITest::fixed_update() {
  if (!countdown_) return;
  Time -= 1;
  if (Time < 1) {
    countdown_ = false;
    if (cc) cc->set_enabled(true);
    if (sp) sp->color = Color{1, 1, 1, 0.5f};
  }
}

void DetectAITest::on_trigger_enter(Collider2D& other) {
  GameObject* o = other.game_object();
  radarDetect* radar = sourceRadar.get();
  if (o->compare_tag(strings::kTagGround) || o->compare_tag(strings::kTagProp)) {
    Detect(2, Color{0, 0, 0, 0.5f});
    if (radar) radar->ReceiveRadar(Weight, radarDetect::kGround);
  } else if (o->layer() == layers::kLava) {
    Detect(5, Color{1, 0, 0, 0.5f});
    if (radar) radar->ReceiveRadar(Weight, radarDetect::kLava);
  } else if (enemy_body_layer(Team, o->layer())) {
    Detect(5, Color{0, 1, 0, 0.5f});
    log::debug("radar: enemy ", o->name(), " on ring ", Weight);
    if (radar) {
      radar->Follow = o;
      radar->ReceiveRadar(Weight, radarDetect::kEnemy);
    }
  }
}

// ---- builder -----------------------------------------------------------------------

radarDetect* build_radar(PlayerDirection* fighter) {
  if (!fighter) return nullptr;
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* arm = e.create_object("Radar", fighter->game_object());
  arm->set_layer(kRadarLayer);
  if (fighter->corpsR) arm->transform().set_position(Vec3{fighter->corpsR->position(), 0});
  // A weightless body of its own, so that its triggers meet the ground as well as bodies;
  // the radar places it every step.
  auto* body = arm->add_component<Rigidbody2D>();
  body->set_gravity_scale(0);
  body->set_mass(0.01f);
  auto* radar = arm->add_component<radarDetect>();
  radar->dirPlay = fighter;
  for (int ring = 0; ring < radarDetect::kRings; ++ring) {
    GameObject* s = e.create_object("Sensor" + std::to_string(ring), arm);
    s->set_layer(kRadarLayer);
    const float along = kInnerRing + kRingSpacing * static_cast<float>(radarDetect::kRings - 1 - ring);
    s->transform().set_local_position(Vec3{along, 0, 0});
    auto* c = s->add_component<CircleCollider2D>();
    c->set_radius(kSensorRadius);
    c->set_trigger(true);
    auto* sp = s->add_component<SpriteRenderer>();
    sp->shape = SpriteShape::Circle;
    sp->size = {kSensorRadius * 2, kSensorRadius * 2};
    sp->color = Color{1, 1, 1, 0.5f};
    sp->sorting_order = 300;
    auto* d = s->add_component<DetectAITest>();
    d->Weight = ring;
    d->sourceRadar = radar;
    d->cc = c;
    d->sp = sp;
    d->Team = fighter->Team;
  }
  return radar;
}

}  // namespace hf
