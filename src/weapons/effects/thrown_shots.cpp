/*
 * Drives three pooled shots from contact to disappearance. Contacts start or restart a step count
 * in the ball and the banana, and their physics steps switch the object off when it runs out. The
 * plasma instead hinges itself to the first body it hits and does its ending and clean-up when it
 * is switched off. Burst objects are detached at awake so that they outlive the shot's own
 * activation.
 */
#include "weapons/effects/thrown_shots.h"

#include "core/layers.h"
#include "core/names.h"
#include "fighter/char_hp.h"
#include "weapons/effects/effect_support.h"
#include "weapons/framework/body_parts.h"

namespace hf {

// ---- ball ------------------------------------------------------------------------------

void ball::awake() {
  if (shootExplosion) shootExplosion->transform().set_parent(nullptr);
}

void ball::on_collision_enter(const Collision2D& c) {
  GameObject* o = c.game_object;
  if (!o) return;
  // The first contact sets the countdown and later ones leave it alone while it runs. An untouched
  // ball counts below zero, so the test is <= 0.
  if (TimeDestroy <= 0) {
    TimeDestroy = InstantDestroy ? kInstant : (o->compare_tag(strings::kTagWeapon) ? kAfterWeapon : kAfterContact);
  }
  const bool surface = o->compare_tag(strings::kTagGround) || o->compare_tag(strings::kTagBounceGround) ||
                       o->compare_tag(strings::kTagProp);
  // Switches off at once and without a burst, which belongs to the countdown's end.
  if (surface && xTimeShot) game_object()->set_active(false);
}

void ball::fixed_update() {
  // Compares before decrementing: a start of 5 ends on the fourth step, 4 on the third and 2 on
  // the first.
  if (TimeDestroy-- != 2) return;
  game_object()->set_active(false);
  if (IsViolet || !shootExplosion) return;
  GameObject* burst = shootExplosion->game_object();
  // A burst still playing is left to finish instead of being pulled to this ball.
  if (burst->active_self() && shootExplosion->is_playing()) return;
  shootExplosion->config.start_color = col;
  burst->transform().set_local_scale(Vec3{sizeChild, sizeChild, 1});
  burst->transform().set_position(transform().position());
  burst->set_active(false);
  burst->set_active(true);
}

// ---- banana ----------------------------------------------------------------------------

void banana::start() {
  if (!source) source = shared_sound_source();
  if (!started_) {
    started_ = true;
    timeDisapear = 0;
    Etat = false;
  }
}

void banana::on_enable() {
  timeDisapear = 0;
  Etat = false;
}

void banana::on_collision_enter(const Collision2D& c) {
  GameObject* o = c.game_object;
  if (!o) return;
  if (layers::is_body_layer(o->layer())) {
    unit = fighter_health(o);
    if (unit) unit->StunTurnante(timeStun);
    play_clip(source.get(), PowerAbility);
    // The component's enabled state gates the countdown, so stepping on the peel switches it on
    // and gives it a full 50 steps again.
    set_enabled(true);
    timeDisapear = 0;
  }
  if (o->compare_tag(strings::kTagWeapon) && rb && c.contact_count > 0) {
    // d points from the peel to the contact, so a weapon touching on the right pushes the peel
    // left.
    const Vec2 d = (c.get_contact(0).point - transform().position2()).normalized();
    rb->add_force(d * -kRecoil);
  }
}

void banana::fixed_update() {
  if (++timeDisapear == kLingerSteps) {
    // Switched off along with the object, so a reused peel does not count down until it is stepped
    // on again.
    set_enabled(false);
    game_object()->set_active(false);
  }
}

// ---- plasma ----------------------------------------------------------------------------

void plasma::awake() {
  if (explosion) explosion->transform().set_parent(nullptr);
}

void plasma::start() {
  if (!source) source = shared_sound_source();
}

void plasma::on_collision_enter(const Collision2D& c) {
  GameObject* o = c.game_object;
  // Connect keeps the blob on its first victim, and a hit without a rigid body gives the hinge
  // nothing to hold.
  if (Connect || !o || !layers::is_body_layer(o->layer()) || !c.rigidbody) return;
  if (rb) rb->set_linear_drag(kStuckDrag);
  Connect = true;
  if (Joint) {
    // The body is set before the hinge is enabled, so the joint never starts without its target.
    Joint->set_connected_body(c.rigidbody);
    Joint->set_enabled(true);
  }
  if (dit) dit->set_enabled(true);
}

// Every way of switching off ends here: the explosion appears at the blob's place, and joint,
// timer, drag and Connect are reset for the next throw.
void plasma::on_disable() {
  play_clip(source.get(), SoundEnd, kEndVolume);
  Connect = false;
  if (Joint) {
    Joint->set_connected_body(nullptr);
    Joint->set_enabled(false);
  }
  if (dit) dit->set_enabled(false);
  if (explosion) {
    explosion->transform().set_position(transform().position());
    explosion->set_active(true);
  }
  if (rb) rb->set_linear_drag(0);
}

}  // namespace hf
