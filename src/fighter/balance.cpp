/*
 * Keeps a ragdoll upright and walking through small corrections made every physics step. The torso
 * script turns against its own tilt unless stunned, each pair of leg scripts trades two opposite
 * swing states, and the foot script raises a body for a limited time after ground contact. Feet
 * also refresh the ground-contact timer ColTime on PlayerDirection, which the jump charge depends
 * on.
 */
#include "fighter/balance.h"

#include <cmath>

#include "core/names.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"

namespace hf {

// ---- Equilibre ----------------------------------------------------------------

void Equilibre::start() {
  if (!rb2D) rb2D = get_component<Rigidbody2D>();
}

void Equilibre::fixed_update() {
  Rigidbody2D* body = rb2D.get();
  if (!body) return;
  const float dt = game_time().fixed_delta_time;
  if (stun < 1) {
    body->move_rotation(body->rotation() + revSpeed * dt);
  } else {
    // Stun shrinks by a little more than a tenth per step: 136 drops below 1 after 28 steps and
    // 340 after 37, and only then does the torso right itself again.
    stun = (stun - 1) / 1.1f;
  }
  rot = transform().rotation_quat_z();
  // The quaternion's z is the sine of half the tilt. A tilt of 10 degrees gives 0.087, so about
  // -436 degrees per second, or -8.7 degrees in a 0.02 s step. The speed is used on the next step.
  revSpeed = -5000.0f * rot;
}

// ---- Jambe -----------------------------------------------------------------------

void Jambe::start() {
  if (jambe2) cqj = jambe2->get_component<Jambe>();
  if (!rb) rb = get_component<Rigidbody2D>();
}

HingeJoint2D* Jambe::own_hinge() const { return get_component<HingeJoint2D>(); }
HingeJoint2D* Jambe::foot_hinge() const { return pied ? pied->get_component<HingeJoint2D>() : nullptr; }

void Jambe::fixed_update() {
  const float x = BrasMove ? BrasMove->direction.x : 0.0f;
  const float w = WeaponMoove.x;
  const float dt = game_time().fixed_delta_time;

  // 1. Read the hinges.
  HingeJoint2D* foot = foot_hinge();
  HingeJoint2D* hinge = own_hinge();
  anglejambe = hinge ? hinge->joint_angle() : 0.0f;

  // 2. Swing by the direction left by the previous step.
  if (rb) rb->move_rotation(rb->rotation() + revSpeed * direction * dt);

  // 3. Foot-hinge limits.
  if (foot) {
    if (x > 0.1f || w > 0.1f)
      foot->set_limits(0, 90);
    else
      foot->set_limits(-90, 0);
    // With no input the wide limits just set are replaced by a narrower range that depends on the
    // swing state.
    if (x == 0 && w == 0) {
      if (state == 1) foot->set_limits(-40, 0);
      if (state == 2) foot->set_limits(0, 40);
    }
  }

  // 4. Swing state; the partner rule keeps the two legs opposite.
  Jambe* partner = cqj.get();
  const bool pushed = std::fabs(x) > 0.4f || std::fabs(w) > 0.4f;
  if (state == 2) {
    direction = 1;
    ++time;
    // Two legs in the same state for three steps must be split. The one whose angle is falling
    // takes state 1; otherwise, ties included, the partner does.
    if (time >= 3 && partner && partner->state == 2) {
      float now = hinge ? hinge->joint_angle() : 0.0f;
      if (now < anglejambe) {
        state = 1;
        partner->state = 2;
      } else {
        partner->state = 1;
      }
    }
    float now = hinge ? hinge->joint_angle() : 0.0f;
    // A stride ends only while input is pushed and the legs are spread past 45 degrees on opposite
    // sides. State 1 uses the same test with the signs swapped.
    if (pushed && now < -45 && partner && partner->anglejambe > 45) {
      state = 1;
      time = 0;
    }
  } else if (state == 1) {
    direction = -1;
    ++time;
    if (time >= 3 && partner && partner->state == 1) {
      float now = hinge ? hinge->joint_angle() : 0.0f;
      if (now > anglejambe) {
        state = 2;
        partner->state = 1;
      } else {
        partner->state = 2;
      }
    }
    float now = hinge ? hinge->joint_angle() : 0.0f;
    if (pushed && now > 45 && partner && partner->anglejambe < -45) {
      state = 2;
      time = 0;
    }
  }
}

// ---- Pied ------------------------------------------------------------------------

void Pied::start() {
  if (!rgPied) rgPied = get_component<Rigidbody2D>();
}

void Pied::fixed_update() {
  const float dt = game_time().fixed_delta_time;
  if (haut && rg) rg->move_position(rg->position() + jump * dt);
  ++TimeControll;
  // Ground contact starts the count at 0, allowing up to 101 steps of lift; bounce ground starts
  // it at 85, allowing 16 faster ones.
  if (TimeControll > 100) haut = false;
}

void Pied::on_collision_enter(const Collision2D& c) {
  if (!c.game_object) return;
  if (c.game_object->compare_tag(strings::kTagGround)) {
    TimeControll = 0;
    jump.y = puissanceJump + 5.5f;
    haut = true;
    if (DirectionJoueur) DirectionJoueur->ColTime = 100;
  } else if (c.game_object->compare_tag(strings::kTagBounceGround)) {
    TimeControll = 85;
    jump.y = 25;
    haut = true;
    if (DirectionJoueur) DirectionJoueur->ColTime = 100;
  }
}

void Pied::on_collision_exit(const Collision2D& c) {
  // Leaving any object ends the lift, whatever its tag.
  haut = false;
  if (!c.game_object) return;
  if (c.game_object->compare_tag(strings::kTagGround) || c.game_object->compare_tag(strings::kTagBounceGround))
    if (DirectionJoueur) DirectionJoueur->ColTime = 100;
}

}  // namespace hf
