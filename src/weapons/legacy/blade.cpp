/*
 * Two blades hang on joints, and an enabled joint is what counts as in hand. A release disables
 * one joint by throwing its blade; from that same step on, bring_back pulls the blade towards the
 * arm until it is near enough to be caught. Alongside this, tempo drives the electric line: it
 * charges up to DelayUlt, waits there while both blades are held, then runs for DurationUlt steps
 * and starts again from 0.
 */
#include "weapons/legacy/blade.h"

#include "weapons/legacy/thrown_part.h"

namespace hf {

namespace {
constexpr float kThrow = 1.3f, kSpin = 5;
constexpr float kCatchSquared = 25;
constexpr int kCatchAfter = 30;
constexpr float kMaxSquaredSpeed = 2500;
constexpr float kIndicatorFull = 0.57f;
constexpr float kElecHeight = 1.176f, kElecDepth = 4.337f;

// The electric effect's length divisor by the squared length of the line.
float stretch_divisor(float l) {
  // Since l is a squared length, the growing divisor keeps the effect's scale near the scale of
  // the distance: 10 units give 100 / 10 = 10, 20 units give 400 / 20 = 20, and 60 units give 3600
  // / 100 = 36.
  if (l > 3000) return 100;
  if (l > 1000) return 65;
  if (l > 400) return 30;
  if (l > 250) return 20;
  if (l > 100) return 15;
  return 10;
}

float squared_distance(const Rigidbody2D* a, const Rigidbody2D* b) {
  return a && b ? (a->position() - b->position()).sqr_length() : 0;
}
}  // namespace

void blade::start() {
  ThrownPart::set_teleportable(game_object(), false);
  sk.set_up(*this, false);
  for (GameObject* o : {elec.get(), Line ? Line->game_object() : nullptr, logo.get()}) LegacySkeleton::detach(o);
}

void blade::charge_display() {
  const float a = static_cast<float>(tempo) / (static_cast<float>(DelayUlt) / kIndicatorFull);
  const float r = DelayUlt > 0 ? static_cast<float>(tempo) / static_cast<float>(DelayUlt) : 1;
  // Squaring keeps the colour dark for most of the charge: halfway, at 100 of 200 steps, it is at
  // 0.25.
  const float t = r * r;
  if (SpriteRenderer* s = indic_1.get()) {
    s->transform().set_local_scale(Vec3{a, a, 1});
    s->color = sk.PlayerOneOrTwo ? Color{t, t, 0, 1} : Color{0, t, t, 1};
  }
}

void blade::electric_line() {
  Rigidbody2D *b1 = bl_1.get(), *b2 = bl_2.get();
  LineRenderer* line = Line.get();
  auto put_points = [&] {
    if (!line || !b1 || !b2 || line->position_count() < 2) return;
    line->set_position(0, Vec3{b1->position(), 0});
    line->set_position(1, Vec3{b2->position(), 0});
  };
  if (tempo == DelayUlt) {
    if (in_hand(Grab1) && in_hand(Grab2)) {
      // With the default delay, tempo drops to 199 and is back at 200 on the next step, so this
      // test repeats until a blade is away.
      --tempo;  // full, and waiting for a blade to leave
    } else {
      // The points are set before the line is activated, so it does not appear at the ends of its
      // last run.
      put_points();
      if (line) line->game_object()->set_active(true);
      sk.play(elecLine);
    }
  }
  if (tempo > DelayUlt && b1 && b2) {
    LegacySkeleton::show(elec.get(), true);
    put_points();
    if (GameObject* e = elec.get()) {
      const Vec2 d = b2->position() - b1->position();
      const float l = d.sqr_length();
      e->transform().set_rotation(LegacySkeleton::angle_of(d));
      e->transform().set_position(Vec3{(b1->position() + b2->position()) * 0.5f, 0});
      e->transform().set_local_scale(Vec3{l / stretch_divisor(l), kElecHeight, kElecDepth});
    }
  }
  if (tempo == DelayUlt + DurationUlt) {
    tempo = 0;
    if (line) line->game_object()->set_active(false);
    LegacySkeleton::show(elec.get(), false);
  }
}

void blade::fixed_update() {
  ++sk.timeFirsAtt;
  Dist1 = squared_distance(bras.get(), bl_1.get());
  Dist2 = squared_distance(bras.get(), bl_2.get());
  ++tempo;
  charge_display();
  electric_line();

  sk.aim();
  const bool gate = in_hand(Grab1) || in_hand(Grab2);
  sk.arm(gate);
  sk.release(gate, !sk.aiming());
  if (sk.take_release()) {
    // Blade 1 has priority; blade 2 is thrown when the first is already away.
    const bool first = in_hand(Grab1);
    Rigidbody2D* b = (first ? bl_1 : bl_2).get();
    ThrownPart::throw_off(b, (first ? Grab1 : Grab2).get(), sk.Power * (speed * kThrow), speed * kSpin);
    ThrownPart::set_teleportable(b ? b->game_object() : nullptr, true);
    (first ? Count1 : Count2) = 0;
    sk.play(lance);
  }
  bring_back(bl_1.get(), Grab1.get(), Dist1, Count1);
  bring_back(bl_2.get(), Grab2.get(), Dist2, Count2);
  ThrownPart::limit_speed(bl_2.get(), kMaxSquaredSpeed);
  ThrownPart::limit_speed(bl_1.get(), kMaxSquaredSpeed);
}

void blade::bring_back(Rigidbody2D* b, HingeJoint2D* grab, float dist, int& count) {
  if (!b || !grab || grab->enabled()) return;
  ++count;
  const Rigidbody2D* arm = bras.get();
  // The offset is multiplied by its own squared length, so the pull grows with the cube of the
  // distance: with retrunspeed 1 it is about 16.7 at 10 units and 2.1 at 5.
  if (arm) b->add_force((arm->position() - b->position()) * (retrunspeed * retrunspeed * dist / 60));
  // A blade just thrown is still within the 5 unit catch range, so without the wait of more than
  // 30 steps it would be caught again at once.
  if (dist < kCatchSquared && count > kCatchAfter) {
    ThrownPart::catch_on(b, grab, arm ? arm->game_object() : nullptr);
    sk.directionChosen = false;
    ThrownPart::set_teleportable(b->game_object(), false);
    count = 0;
  }
}

}  // namespace hf
