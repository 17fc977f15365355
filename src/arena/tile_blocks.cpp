/*
 * Holds separate tile behaviours driven by contacts and step counts. Connected blocks and wheels
 * share a pattern: contacts join bodies while the countdown runs, and its last step lifts the
 * body's constraints, so joints can form before the tiles are let go. The others change their own
 * body, sprite or collider.
 */
#include "arena/tile_blocks.h"

#include <cmath>

#include "platform/engine/engine.h"

namespace hf {

namespace {
float squared(Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
// The weight that decides which of two touching blocks makes their joint.
float weld_weight(const Transform& t) { return squared(t.position()) * squared(t.local_scale()); }
}  // namespace

// Both blocks may get the contact, and the weights pick one to act; equal weights make no joint. A
// block at (3, 4, 0) with scale (1, 1, 1) weighs 25 * 3 = 75.
void ConnectedBlock::on_collision_enter(const Collision2D& c) {
  if (!enabled() || time <= 0 || !c.game_object) return;
  auto* other = c.game_object->get_component<ConnectedBlock>();
  if (!other) return;
  // Only the block farther out (weighted by size) acts, so a pair is joined once.
  if (!(weld_weight(transform()) > weld_weight(other->transform()))) return;
  auto* j = game_object()->add_component<FixedJoint2D>();
  j->set_anchor(Vec2{0, 0});
  j->set_connected_body(other->rb ? other->rb.get() : c.rigidbody);
  Fjoint.emplace_back(j);
}

void ConnectedBlock::fixed_update() {
  if (time <= 0) return;
  if (--time == 0)
    if (rb) rb->set_constraints(Constraints::None);
}

void ConnectedBlock::clear_joints() {
  for (auto& j : Fjoint)
    if (j) destroy(j.get());
  Fjoint.clear();
}

void wheelConnect::on_collision_enter(const Collision2D& c) {
  if (!enabled() || time <= 0 || !c.game_object || !hj) return;
  auto* other = c.game_object->get_component<ConnectedBlock>();
  if (!other) return;
  // The wheel reuses its one hinge, so a later contact within the window replaces the earlier
  // partner.
  hj->set_connected_body(other->rb ? other->rb.get() : c.rigidbody);
  hj->set_enabled(true);
}

void wheelConnect::fixed_update() {
  if (time <= 0) return;
  if (--time == 0)
    if (rb) rb->set_constraints(Constraints::None);
}

void breakBlock::on_collision_enter(const Collision2D& c) {
  const Vec2 v = c.relative_velocity;
  // A hit at 30 m/s gives 900 and frees the block; 29 m/s gives 841 and doesn't.
  if (v.x * v.x + v.y * v.y > kBreakSpeedSquared && rb) rb->set_constraints(Constraints::None);
}

void small::on_collision_enter(const Collision2D&) {
  small* s = sm.get();
  if (!s || !s->enabled() || touch) return;
  touch = true;
  const Vec3 sc = transform().local_scale();
  // The y step is divided by the aspect ratio so the shape is kept. Scale (5, -2.5) gives rap 2
  // and steps of 0.04 and -0.02, so x falls below 1 after about 100 steps.
  rap = std::fabs(sc.x / sc.y);
  xpos = (sc.x > 0 ? 1.0f : -1.0f) / kShrinkDivisor;
  ypos = (sc.y > 0 ? 1.0f : -1.0f) / rap / kShrinkDivisor;
}

void small::fixed_update() {
  if (!touch) return;
  const Vec3 sc = transform().local_scale();
  transform().set_local_scale(Vec3{sc.x - xpos, sc.y - ypos, 0});
  if (std::fabs(sc.x - xpos) < 1) {
    if (sm) sm->set_enabled(false);
    if (bx) bx->set_enabled(false);
    if (sp) sp->set_enabled(false);
    touch = false;
  }
}

void blinkBlock::fixed_update() {
  if (++count < kPeriod) return;
  // The threshold lies between the two opacities, so each toggle picks the other one. The collider
  // flips from its own state, not from the opacity.
  if (sp) sp->color.a = sp->color.a < 0.7f ? 1.0f : 0.5f;
  if (bc) bc->set_enabled(!bc->enabled());
  count = 0;
}

}  // namespace hf
