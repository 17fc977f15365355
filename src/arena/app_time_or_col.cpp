/*
 * Both the step count and a contact end in appear(), which puts the replacement where this object
 * stands.
 */
#include "arena/app_time_or_col.h"

namespace hf {

void appTimeOrCol::appear() {
  if (GameObject* o = ObjectApparaitre.get()) {
    // Switching off first gives an already active object a fresh switch-on at the new place.
    o->set_active(false);
    o->transform().set_position(transform().position());
    o->set_active(true);
  }
}

void appTimeOrCol::fixed_update() {
  ++time;
  if (time < kSteps) return;
  game_object()->set_active(false);
  appear();
}

void appTimeOrCol::on_collision_enter(const Collision2D&) {
  appear();
  time = 0;
  game_object()->set_active(false);
}

void appTimeOrCol::on_disable() { time = 0; }

}  // namespace hf
