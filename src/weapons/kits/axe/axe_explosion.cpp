/*
 * Carries out the leap and slam by counting steps from activation. activated readies one reusable
 * explosion, changes the axe's layer and locks the fighter's rotation; fixed_update applies the
 * pushes, and end undoes the layer and rotation changes when the count runs out. AxeCol reports
 * the head's contacts to head_touched, which lets one of them per use set off the explosion.
 */
#include "weapons/kits/axe/axe_explosion.h"

#include "core/layers.h"
#include "core/names.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "weapons/framework/team.h"
#include "weapons/kits/axe/axe_cont.h"

namespace hf {

void AxeExplosion::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  TotalTime = static_cast<float>(timeAb);
  Rigidbody2D* axe_body = Axe ? Axe->rbAxe.get() : nullptr;
  if (!FirstTime) {
    FirstTime = true;
    ExplosionAxe = make_effect(numAbility, axe_body ? axe_body->game_object() : nullptr, axe_body);
    if (ExplosionAxe) ExplosionAxe->transform().set_local_position(kExplosionOffset);
  }
  // An explosion still on from the last use would fail the active_self test in head_touched and
  // block this one.
  if (ExplosionAxe) ExplosionAxe->set_active(false);
  // The axe meets the ground while the slam lasts.
  game_object()->set_layer(team::to_wall_layer(game_object()->layer()));
  if (playDir && playDir->AvanceCorps)
    playDir->AvanceCorps->set_constraints(playDir->AvanceCorps->constraints() | Constraints::FreezeRotation);
  Impact = false;
}

// Clears only the FreezeRotation bit, so other constraints on the body stay as they are.
void AxeExplosion::end() {
  game_object()->set_layer(team::from_wall_layer(game_object()->layer()));
  if (playDir && playDir->AvanceCorps)
    playDir->AvanceCorps->set_constraints(playDir->AvanceCorps->constraints() & ~Constraints::FreezeRotation);
}

void AxeExplosion::fixed_update() {
  if (!count_step()) end();
  // With TotalTime 90, a time of 70 gives step 20, which lies in neither range below: one step
  // without a push between leap and slam.
  const int k = static_cast<int>(TotalTime) - time;  // step number of the ability, from 1
  PlayerDirection* owner = playDir.get();
  Rigidbody2D* body = owner ? owner->AvanceCorps.get() : nullptr;
  const float dt = game_time().fixed_delta_time;
  const float drift = owner ? owner->direction.x * kDrift * dt : 0;
  if (k >= 1 && k <= kLeapLast) {
    // Each step adds an impulse of force times step length. At 0.02 s the lift is 1000 x 0.02 = 20
    // newton-seconds, and the slam's drive is -6 on the body and -10 on the axe.
    if (body) body->add_force(Vec2{drift, kLift * dt}, ForceMode::Impulse);
  } else if (k >= kSlamFirst && k <= kSlamLast) {
    if (body) body->add_force(Vec2{drift, kDrive * dt}, ForceMode::Impulse);
    if (Axe && Axe->rbAxe) Axe->rbAxe->add_force(Vec2{0, kAxeDrive * dt}, ForceMode::Impulse);
  }
}

void AxeExplosion::head_touched(Collider2D& c, Vec2 head_position, float head_rotation) {
  if (!enabled()) return;
  GameObject* o = c.game_object();
  const bool ground = o->compare_tag(strings::kTagGround) || o->compare_tag(strings::kTagBounceGround);
  if (!ground && !layers::is_body_layer(o->layer())) return;
  // With TotalTime 90 the touch needs time below 55, so step 36 is the first that counts. Impact
  // stays set until the next activation, so a second touch does nothing even after the explosion
  // has gone off.
  if (!ExplosionAxe || ExplosionAxe->active_self() || !(time < TotalTime - kArmedAfter) || Impact) return;
  GameObject* ex = ExplosionAxe.get();
  ex->set_active(false);
  ex->transform().set_position(Vec3{head_position, ex->transform().position().z});
  ex->transform().set_rotation(head_rotation);
  ex->transform().set_local_scale(Vec3{1, 1, 1});
  Impact = true;
  // Switched on only after position, rotation and scale are set, so the effect does not start at
  // the place of its last use.
  ex->set_active(true);
  play_clip(source.get(), explosion);
}

void AxeCol::on_trigger_enter(Collider2D& c) {
  if (!axeAbility) return;
  Vec2 head = transform().position2();
  // The first trigger collider found gives the head's centre, turned from local offset to world
  // position. Without one, the object's own position stands in.
  for (auto* own : game_object()->get_components<Collider2D>())
    if (own->is_trigger()) {
      head = transform().transform_point(own->offset());
      break;
    }
  axeAbility->head_touched(c, head, transform().rotation());
}

}  // namespace hf
