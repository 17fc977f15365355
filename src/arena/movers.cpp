/*
 * Movement and warning scripts for map props. Trains and pistons are moved through move(), which
 * takes a velocity from its caller; GareManager only reads the trains' state to switch zones and
 * alarm colours. The two path followers share follow() and differ in that one jumps to its first
 * waypoint at the start.
 */
#include "arena/movers.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/random.h"

namespace hf {

void MovibleObject::move(Vec2 v) {
  const float dt = engine().time().fixed_delta_time;
  Transform& t = transform();
  // v is given in the object's own axes and turned with its rotation. The fixed time step makes
  // this a once-per-physics-step call.
  t.translate(Vec3{t.transform_direction(Vec2{v.x * dt, v.y * dt}), 0});
}

void PistonMove::move(float v) {
  if (rb) rb->set_velocity(transform().right() * v);
}

void PistonInit::on_enable() {
  if (GameObject* p = PistonMovible.get()) p->transform().set_local_position(kRest);
}

void GareManager::update() {
  // Only the counter of the current leg is tested, and equality limits the switch-on to that one
  // count, so a zone that has gone off stays off while the count is elsewhere.
  auto warn = [](MovibleObject* m, GameObject* zone) {
    if (!m || !zone) return;
    if ((m->state == MovibleObject::kLeg1 && m->time1Actual == kWarnSteps) ||
        (m->state == MovibleObject::kLeg2 && m->time2Actual == kWarnSteps))
      zone->set_active(true);
  };
  warn(TainHaut.get(), ZoneDangeHaut.get());
  warn(TainBas.get(), ZoneDangeBas.get());
  auto alarm = [](SpriteRenderer* a, GameObject* train) {
    if (a && train) a->color = std::fabs(train->transform().position().x) <= kAlarmRange ? kAlarmOn : kAlarmOff;
  };
  alarm(AlarmeHaut.get(), Train1.get());
  alarm(AlarmeBas.get(), Train2.get());
}

void roundGo::start() {
  sens = rng().range(-5, 5);
  // Only the sign of sens matters here: a positive draw reverses the turn, zero or less keeps it.
  if (sens > 0) turnSpeed = -turnSpeed;
}

void roundGo::fixed_update() {
  // turnSpeed is an angle per physics step, not per second.
  if (++time > kStillSteps) transform().rotate(turnSpeed);
}

namespace {
// One frame of a follower: toward the waypoint by at most speed * dt, z flattened to 0; the
// next waypoint once this one is reached exactly.
void follow(Transform& t, std::vector<Ref<GameObject>>& waypoints, int& index, float speed) {
  if (waypoints.empty()) return;
  if (index < 0 || index >= static_cast<int>(waypoints.size())) index = 0;
  GameObject* w = waypoints[static_cast<size_t>(index)].get();
  if (!w) return;
  const Vec3 target = w->transform().position();
  const Vec2 here = t.position2();
  const Vec2 d = target.xy() - here;
  const float len = std::sqrt(d.x * d.x + d.y * d.y);
  const float step = speed * engine().time().delta_time;
  // Landing on the target when the step would reach it prevents overshoot and a division by zero.
  // With speed 2 and a frame of 0.1 s the step is 0.2: a waypoint 0.15 away is reached, one 1 away
  // comes 0.2 closer.
  const Vec2 next = len <= step || len == 0 ? target.xy() : here + d * (step / len);
  t.set_position(Vec3{next, 0});
  // The distance includes z, and the follower is at z 0, so waypoints must lie at z 0 for the
  // index to advance. The limit is squared: 1e-10 means 1e-5 m.
  const Vec3 now = t.position() - target;
  if (now.x * now.x + now.y * now.y + now.z * now.z < 1e-10f)
    index = (index + 1) % static_cast<int>(waypoints.size());
}
}  // namespace

void PlatformPathFollow::start() {
  if (!waypoints.empty() && waypoints[0]) transform().set_position(waypoints[0]->transform().position());
}

void PlatformPathFollow::update() { follow(transform(), waypoints, waypointIndex, moveSpeed); }

void HexPathFollower::update() { follow(transform(), waypoints, waypointIndex, moveSpeed); }

void DistanceCorrection::on_enable() {
  InitPosition = transform().position2();
  InitRotation = transform().rotation();
}

// Puts the object back where its last switch-on found it, with z set to 0, so each use starts from
// the same pose unless it is moved while off.
void DistanceCorrection::on_disable() {
  transform().set_position(Vec3{InitPosition, 0});
  transform().set_rotation(InitRotation);
}

}  // namespace hf
