/*
 * Runs a bomb through one cycle per activation: on_enable resets the fuse, fixed_update counts it
 * and sets off the blast, and collisions multiply the count so that the end comes sooner.
 */
#include "weapons/framework/bomb_explosion.h"

#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"

namespace hf {

void BombExplosion::awake() {
  sp = get_component<SpriteRenderer>();
  cc = get_component<CircleCollider2D>();
}

void BombExplosion::take_source() {
  if (source) return;
  if (GameObject* s = engine().find(strings::kSharedSoundObject)) source = s->get_component<AudioSource>();
}

void BombExplosion::start() { take_source(); }

void BombExplosion::hold_body(bool held) {
  if (auto* rb = get_component<Rigidbody2D>()) rb->set_simulated(!held);
}

void BombExplosion::on_enable() {
  // Undoes the hold left by an earlier explosion, so that a bomb switched on again can move.
  hold_body(false);
  explose = false;
  time = 0;
  if (sp) sp->set_enabled(true);
  if (cc) cc->set_enabled(true);
  take_source();
  if (Fumer) Fumer->set_active(true);
}

void BombExplosion::fixed_update() {
  if (!explose) ++time;
  if (time >= timeToDesactive) {
    explose = true;
    time = 0;
    play_clip(source.get(), PowerAbilityEXPLOSE);
    if (sp) sp->set_enabled(false);
    if (cc) cc->set_enabled(false);
    hold_body(true);
    if (Explosion) {
      Explosion->transform().set_position(transform().position());
      Explosion->set_active(true);
    }
    if (Fumer) Fumer->set_active(false);
  }
  // On the step of the blast, Explosion has just been switched on, so the bomb waits for it;
  // without an Explosion the bomb goes off at once.
  if (explose && !(Explosion && Explosion->active_self())) game_object()->set_active(false);
}

void BombExplosion::on_collision_enter(const Collision2D& c) {
  GameObject* o = c.game_object;
  if (!o) return;
  const bool ground = o->compare_tag(strings::kTagGround);
  // With InstaExplose set and MegaBomb clear, a count of 3 becomes 60 on an untagged object and 30
  // on tagged ground of the terrain layer; a count of 0 stays 0.
  if (!(o->layer() == layers::kTerrain && ground) && !MegaBomb) time *= InstaExplose ? 20 : 2;
  if (ground && InstaExplose) time *= 10;
}

void BombEffector::on_enable() {
  if (Effet) Effet->set_active(true);
}

}  // namespace hf
