#include "assets/props/train_station.h"

#include <string>

#include "arena/destroy_in_time.h"
#include "arena/movers.h"
#include "assets/props/prop_parts.h"
#include "platform/engine/engine.h"
#include "platform/render/sprite_renderer.h"

namespace hf::assets::props {

namespace {

namespace t = station_tuning;

const Color kCarriage{0.75f, 0.2f, 0.16f, 1};
const Color kWindow{0.95f, 0.9f, 0.55f, 1};
const Color kRail{0.28f, 0.26f, 0.3f, 1};
const Color kDanger{1, 0.15f, 0.1f, 0.3f};
const Color kPost{0.3f, 0.3f, 0.34f, 1};

// Half the travel of one crossing: a train waits this far out on either side.
constexpr float kHalfTravel = t::kSpeed * static_cast<float>(t::kLegSteps) * 0.02f / 2;

struct Track {
  GameObject* train;
  MovibleObject* mover;
  SpriteRenderer* alarm;
  GameObject* zone;
};

// One track with its band bottom at `y`: the train (a lethal box that starts off the map on
// the left), the thin rail drawn along the band, the danger band, and the alarm hanging under
// the rail above the middle of the map.
Track track(GameObject* h, const std::string& name, float y, int pause) {
  const float mid = y + t::kHeight / 2;
  sprite(h, name + "Rail", {0, y - 0.1f}, {2 * kHalfTravel, 0.12f}, kRail, kBackdropSorting + 1);
  GameObject* train = lethal_box(h, name, {-kHalfTravel, mid}, {t::kLength, t::kHeight});
  train->get_component<SpriteRenderer>()->color = kCarriage;
  for (int k = 0; k < 6; ++k)
    sprite(train, "Window", {-t::kLength / 2 + 2.5f + 3.8f * static_cast<float>(k), 0.35f}, {2.2f, 0.9f}, kWindow,
           kHazardSorting + 1);
  auto* m = train->add_component<MovibleObject>();
  m->Moove1 = Vec2{t::kSpeed, 0};
  m->Moove2 = Vec2{-t::kSpeed, 0};
  m->time1Max = m->time2Max = t::kLegSteps;
  m->timePauseMax = pause;

  GameObject* zone = sprite(h, name + "Danger", {0, mid}, {2 * kHalfTravel, t::kHeight + 0.6f}, kDanger,
                            kBackdropSorting + 2)->game_object();
  // The band goes out by itself when the crossing is over.
  zone->add_component<DestroyInTime>()->timeToDesactive = GareManager::kWarnSteps;
  zone->set_active(false);

  sprite(h, name + "Hanger", {0, y - 0.45f}, {0.15f, 0.7f}, kPost, kBackdropSorting + 1);
  SpriteRenderer* alarm = sprite(h, name + "Alarm", {0, y - 1.0f}, {0.8f, 0.8f}, GareManager::kAlarmOff,
                                 kPropSorting);
  alarm->shape = SpriteShape::Circle;
  return {train, m, alarm, zone};
}

}  // namespace

GameObject* build_train_station(GameObject* parent, float lower_y, float upper_y) {
  Engine::BuildScope scope(engine());
  GameObject* h = holder(parent, "Gare", {0, 0});
  const Track up = track(h, "TrainHaut", upper_y, t::kUpperPause);
  const Track down = track(h, "TrainBas", lower_y, t::kLowerPause);
  auto* g = h->add_component<GareManager>();
  g->Train1 = up.train;
  g->Train2 = down.train;
  g->TainHaut = up.mover;
  g->TainBas = down.mover;
  g->AlarmeHaut = up.alarm;
  g->AlarmeBas = down.alarm;
  g->ZoneDangeHaut = up.zone;
  g->ZoneDangeBas = down.zone;
  return h;
}

}  // namespace hf::assets::props
