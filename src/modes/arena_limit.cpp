/*
 * Splits a hit in two: the contact handlers only record the fighter and body through touched, and
 * the next fixed_update applies the fling and the damage. The knockback flag links them and lets
 * one hit wait at a time, so several limbs touching in the same step count once.
 */
#include "modes/arena_limit.h"

#include "core/game_manager.h"
#include "core/layers.h"
#include "fighter/char_hp.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"

namespace hf {

void ArenaLimit::start() {
  GameManag = engine().find_object_of_type<GameManager>(true);
  if (!GameManag) GameManag = GameManager::get();
}

void ArenaLimit::touched(GameObject* body) {
  if (!body || knockback || !layers::is_body_layer(body->layer())) return;
  CharHP* hp = body->get_component_in_parent<CharHP>();
  if (!hp) return;
  perso = hp;
  colBody = body;
  knockback = true;
}

void ArenaLimit::on_collision_enter(const Collision2D& c) { touched(c.game_object); }

void ArenaLimit::on_trigger_enter(Collider2D& other) { touched(other.game_object()); }

void ArenaLimit::fixed_update() {
  if (!knockback) return;
  // Cleared before the fighter is checked, so one that is gone by now cannot block later hits.
  knockback = false;
  CharHP* hp = perso.get();
  if (!hp) return;
  if (GameObject* body = colBody.get())
    if (Rigidbody2D* torso = hp->corps.get()) {
      // The direction runs from the limit's centre to the body that touched, but the torso gets
      // the speed.
      Vec2 away = (body->transform().position2() - transform().position2()).normalized();
      torso->set_velocity(away * kFling);
    }
  GameManager* gm = GameManag.get();
  const bool only_hurts = gm && gm->Damage && gm->HealthBar;
  // With a damageMult of 5 the lighter hit is 0.5.
  hp->ApplyDamage(only_hurts ? gm->damageMult * 0.1f : kKnockOut);
}

}  // namespace hf
