/*
 * Steers thrown shells once per physics step through forces and velocity on their rigid bodies.
 * Blue reads its owner's aim through the effect, red picks a target from a list of fighters
 * gathered when it is switched on, and green is only slowed.
 */
#include "weapons/kits/shell/shell_steering.h"

#include <cmath>
#include <limits>

#include "platform/engine/engine.h"

namespace hf {

namespace {
// The bound is a squared speed, so 800 means about 28.3 m/s. One division is made per call: 30 m/s
// drops to 27.3 at once, while 40 m/s needs four steps.
void cap_speed(Rigidbody2D* rb, float bound) {
  if (rb && rb->velocity().sqr_length() > bound) rb->set_velocity(rb->velocity() / kShellSlowDown);
}
}  // namespace

void bluCara::on_enable() {
  transform().set_rotation(0);
  // A reused shell would otherwise keep the force built up in its last flight.
  speed = kStartSpeed;
}

void bluCara::fixed_update() {
  dirPlayer = effData ? effData->playDir.get() : nullptr;
  if (!rb) return;
  const Vec2 aim = dirPlayer ? dirPlayer->dirPower : Vec2{};
  rb->add_force(aim * speed);
  speed += kSpeedGain;
  const Vec2 v = rb->velocity();
  // At 10 m/s the drag is 100 * 0.01 = 1; at 20 m/s it is 4.
  rb->set_linear_drag(v.sqr_length() * kDragPerSquaredSpeed);
  rb->set_rotation(std::atan2(v.y, v.x) * kRad2Deg - angleRot);
  if (sprite) {
    if (aim.x < -kFlipBeyond) sprite->flip_y = true;
    else if (aim.x > kFlipBeyond) sprite->flip_y = false;
  }
  cap_speed(rb.get(), kShellSpeedCap);
}

void greenCara::on_enable() { transform().set_rotation(0); }

void greenCara::fixed_update() { cap_speed(rb.get(), kShellSpeedCap); }

void redCara::on_enable() {
  transform().set_rotation(0);
  playDirs.clear();
  for (PlayerDirection* pd : engine().find_objects_of_type<PlayerDirection>()) playDirs.emplace_back(pd);
}

void redCara::start() {
  invoke_repeating("nearestEnnemy", kRetarget, kRetarget, [this] { nearestEnnemy(); });
  nearestEnnemy();
}

void redCara::nearestEnnemy() {
  cpb = -1;
  float best = std::numeric_limits<float>::infinity();
  const PlayerDirection* owner = effect ? effect->playDir.get() : nullptr;
  if (!rb) return;
  for (size_t i = 0; i < playDirs.size(); ++i) {
    const PlayerDirection* pd = playDirs[i].get();
    // Skips vanished fighters, the owner, its team and anyone without a torso body. With no owner
    // known, every fighter with a torso counts.
    if (!pd || pd == owner || (owner && pd->Team == owner->Team) || !pd->corpsR) continue;
    const float d = (rb->position() - pd->corpsR->position()).sqr_length();
    if (d < best) {
      cpb = static_cast<int>(i);
      best = d;
    }
  }
}

void redCara::fixed_update() {
  if (cpb < 0 || !rb) return;
  const size_t i = static_cast<size_t>(cpb);
  // The list is rebuilt on each switch-on while cpb is kept until the next choice, so the index is
  // checked again.
  const PlayerDirection* target = i < playDirs.size() ? playDirs[i].get() : nullptr;
  if (!target || !target->corpsR) return;
  const Vec2 x = rb->position() - target->corpsR->position();
  const Vec2 v = rb->velocity();
  const float lengths = x.length() * v.length();
  bool steer = lengths < 1e-15f || v.sqr_length() < kSteerBelowSquared;
  if (!steer) {
    // x points away from the target, so a direct approach measures 180 degrees and below 160 means
    // over 20 off course. Clamping keeps rounding from handing acos a value outside its domain.
    const float c = std::clamp(dot(x, v) / lengths, -1.0f, 1.0f);
    steer = std::acos(c) * kRad2Deg < kSteerBelowAngle;
  }
  if (steer) {
    const float len = x.length();
    const float c = len > 0 ? x.x / len : 0;
    // For a shell 3 m right of and 4 m above its target, c is 0.6: the push is -12 N, plus -24 N
    // when slower than about 14 m/s.
    rb->add_force({-kPush * c, 0});
    if (rb->velocity().sqr_length() < kSlowBelowSquared) rb->add_force({-kSlowPush * c, 0});
  }
  cap_speed(rb.get(), kSpeedCap);
}

}  // namespace hf
