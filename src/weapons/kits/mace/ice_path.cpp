/*
 * Moves the ice path along terrain and drops pooled spikes behind it. Enabling it builds the pool
 * once and resets the counters; fixed_update then spaces the spikes by speed, and a terrain
 * contact redirects the path using the velocity last stored in dir by iceSpeed.
 */
#include "weapons/kits/mace/ice_path.h"

#include <algorithm>
#include <cmath>

#include "core/layers.h"
#include "platform/engine/engine.h"
#include "weapons/kits/mace/mace_cont.h"

namespace hf {

namespace {
float angle_of(Vec2 v) { return std::atan2(v.y, v.x) * kRad2Deg; }
}  // namespace

// Squared speed over 9, held to 25 to 58: 18 m/s gives 324 / 9 = 36, while a path at rest still
// gets 25 and goes on dropping spikes.
int IcePath::growth(float sq) { return std::clamp(static_cast<int>(sq) / 9, kLeastGrowth, kMostGrowth); }

void IcePath::on_enable() {
  // The pool is made once, after the binding has given the path its owner and team.
  if (!pooled_) {
    pooled_ = true;
    for (auto& s : spykes) {
      GameObject* o = engine().instantiate(prefSpyke, {}, 0, nullptr);
      if (o && eff)
        if (auto* e = o->get_component<EFFECT_CLASS>()) e->Init(rb.get(), eff->playDir.get(), eff->teamEffect);
      if (o) o->set_active(false);
      s = o;
    }
  }
  // Delayed because MaceAb sets the launch velocity after switching the path on; read here at
  // once, dir would miss it.
  invoke("iceSpeed", 0.02f, [this] { iceSpeed(); }, true);
  time = 0;
  timeApp = 0;
  if (explose) {
    explose->set_active(false);
    explose->set_active(true);
  }
}

void IcePath::iceSpeed() {
  if (!rb) return;
  dir = rb->velocity();
  if (wind) wind->transform().set_rotation(angle_of(dir));
}

void IcePath::fixed_update() {
  ++timeApp;
  if (time >= TimeScan) {
    time = 0;
    scanGround();
  }
  time += growth(rb ? rb->velocity().sqr_length() : 0);
}

// Reuses the first spike that is switched off; when none is free, no spike is dropped.
void IcePath::scanGround() {
  for (auto& s : spykes)
    if (s && !s->active_self()) {
      s->transform().set_position(transform().position());
      s->transform().set_rotation(transform().rotation());
      s->set_active(true);
      return;
    }
}

void IcePath::on_collision_enter(const Collision2D& c) {
  if (!c.game_object || c.game_object->layer() != layers::kTerrain || timeApp <= kTurnAfter || !rb) return;
  rb->set_velocity({});
  const Vec2 point = c.contact_count > 0 ? c.contacts[0].point : transform().position2();
  transform().set_position(Vec3{point, 0});
  const Vec2 n = c.contact_count > 0 ? c.contacts[0].normal : Vec2{0, 1};
  const Vec2 t = quarter_turn_toward(n, dir);
  const float a = signed_angle(dir, t);
  if (std::fabs(a) > kMinTurn) {
    // Turns the stored velocity, as the body's own was zeroed above, and so keeps its speed: (6,
    // -8) meeting a floor with normal (0, 1) becomes (10, 0).
    rb->set_velocity(rotate(dir, a));
    transform().set_rotation(angle_of(n) - 90);
    transform().set_position(transform().position() + Vec3{rotate(Vec2{0, kLift}, transform().rotation()), 0});
    iceSpeed();
  }
  timeApp = 0;
}

}  // namespace hf
