/*
 * Holds four separate behaviours for weapon parts: a delayed layer change, an arrow that sticks to
 * what it hits, a growing explosion and an object that returns to its first pose. The arrow has
 * the longest cycle: enabling resets it, a collision starts its countdown, the physics step runs
 * that down and switches it off, and disabling releases the joint and the drag.
 */
#include "weapons/framework/small_parts.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "weapons/framework/body_parts.h"
#include "weapons/framework/team.h"

namespace hf {

// ---- AdaptCollision -------------------------------------------------------------------

void AdaptCollision::awake() {
  invoke("setLay", kDelay, [this] { setLay(); });
}

void AdaptCollision::setLay() {
  GameManager* gm = GameManager::get();
  if (!gm || !gm->bulletColWall) return;
  GameObject* o = game_object();
  log::debug("AdaptCollision layer ", o->layer());
  o->set_layer(team::to_wall_layer(o->layer()));
}

// ---- arrow -----------------------------------------------------------------------------

void arrow::start() {
  if (cl) cl->set_enabled(true);
  transform().set_local_scale(scale);
}

void arrow::on_enable() {
  HasTouch = false;
  TouchBody = false;
  // An earlier hit on a body may have left the collider off.
  if (cl) cl->set_enabled(true);
  TimeDestroy = 0;
  transform().set_local_scale(scale);
}

void arrow::on_disable() {
  if (joint) joint->set_enabled(false);
  if (rb) rb->set_linear_drag(0.05f);
  // collR still names the last body hit in an earlier flight, so TouchBody decides whether its
  // drag is this flight's to restore.
  if (TouchBody && collR) collR->set_linear_drag(0.05f);
}

void arrow::on_collision_enter(const Collision2D& c) {
  GameObject* o = c.game_object;
  if (!o) return;
  HasTouch = true;
  // Added to the constraints already set; they are all cleared when the countdown ends.
  if (rb) rb->set_constraints(rb->constraints() | Constraints::FreezeRotation);
  const PartTag tag = part_tag(*o);
  if (tag == PartTag::SmallLimb || tag == PartTag::Limb || tag == PartTag::Head) {
    if (cl) cl->set_enabled(false);
    if (joint) {
      // Connected before it is enabled, so the joint does not come up tied to the body of an
      // earlier hit.
      joint->set_connected_body(c.rigidbody);
      joint->set_enabled(true);
    }
    if (rb) rb->set_linear_drag(0.1f);
    if (c.rigidbody) c.rigidbody->set_linear_drag(0.1f);
    collR = c.rigidbody;
    // A countdown already running is kept, so further contacts cannot prolong it.
    if (TimeDestroy <= 0) TimeDestroy = 10;
    TouchBody = true;
    // Replaces the 0.1 set above, so a small limb is slowed more than a limb or the head.
    if (tag == PartTag::SmallLimb && c.rigidbody) c.rigidbody->set_linear_drag(1);
  } else if (tag == PartTag::Weapon && TimeDestroy <= 0) {
    TimeDestroy = DestroyOnHit ? 5 : 12;
  } else if (o->compare_tag(strings::kTagGround) && DestroyOnHit && TimeDestroy <= 0) {
    TimeDestroy = 3;
  }
  const bool surface = o->compare_tag(strings::kTagGround) || o->compare_tag(strings::kTagBounceGround) ||
                       o->compare_tag(strings::kTagProp);
  if (surface && TimeDestroy <= 0) TimeDestroy = 3;
}

void arrow::fixed_update() {
  // The test uses the value before the decrement: a countdown of 3 ends on the second step, one of
  // 10 on the ninth. An arrow that hit nothing counts from 0 into negative numbers and does not
  // reach 2.
  const int t = TimeDestroy;
  TimeDestroy = t - 1;
  if (t == 2) {
    game_object()->set_active(false);
    if (rb) rb->set_constraints(Constraints::None);
    if (shootExplosion && !shootExplosion->active_self()) {
      shootExplosion->transform().set_position(transform().position());
      shootExplosion->set_active(true);
    }
  }
  if (!HasTouch && rb) {
    const Vec2 v = rb->velocity();
    // Points the arrow along its flight: a velocity of (0, 5) with an angleRot of 90 gives 90 - 90
    // = 0 degrees.
    transform().set_rotation(std::atan2(v.y, v.x) * kRad2Deg - angleRot);
  }
}

// ---- explosion ---------------------------------------------------------------------------

void explosion::fixed_update() {
  // A timeToReset of 4 waits three steps, going 3, 2, 1, and growth starts on the fourth, with
  // taille applied before it is raised.
  if (timeToReset < 2) {
    transform().set_local_scale(Vec3{taille, taille, taille});
    taille += 1;
  } else {
    --timeToReset;
  }
}

// ---- InstantI ----------------------------------------------------------------------------

void InstantI::start() {
  if (!FirstApp) {
    InitPose = transform().local_position();
    InitRot = transform().rotation();
    FirstApp = true;
  }
  game_object()->set_layer(weapon ? layers::kTeamWeapon[1] : layers::kTeamBody[1]);
}

void InstantI::on_disable() {
  // Before start() has recorded a pose there is none to return to, and restoring would move the
  // object to unset values.
  if (!FirstApp) return;
  transform().set_local_position(InitPose);
  transform().set_rotation(InitRot);
}

}  // namespace hf
