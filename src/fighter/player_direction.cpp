/*
 * Turns stick input into walking, crouching and a pull that grows while the fighter is airborne.
 * apply_stick stores the vectors and fixed_update consumes them in a set order; the gravity part
 * reads the DirectionHaut that the contact timer left one step earlier. ColTime is only counted
 * down here, so whoever raises it decides how long the fighter counts as grounded.
 */
#include "fighter/player_direction.h"

#include "core/game_manager.h"
#include "core/names.h"
#include "fighter/balance.h"
#include "platform/engine/engine.h"

namespace hf {

void PlayerDirection::awake() {
  SkinChoose = GameManager::get();
}

void PlayerDirection::start() {
  PauseCherche = 1;
  ability = 1;
  if (!source)
    if (GameObject* s = engine().find(strings::kSharedSoundObject)) source = s->get_component<AudioSource>();
  if (AiMaster) AI = true;
}

void PlayerDirection::fixed_update() {
  const float dt = game_time().fixed_delta_time;
  GameManager* gm = SkinChoose.get();
  const bool gravity_rule = gm ? gm->Gravity : true;
  const bool shield_rule = gm ? gm->EnergyShield : true;

  // 1. Timers.
  stunBras = stunBras / 1.4f;
  --PowerWeapon;
  --Charge;

  // 2. Gravity rule: an airborne fighter is pulled down harder every step.
  if (DirectionHaut == 0 && gravity_rule) {
    // Ground contact resets the force to 9.81, so the pull is 10.11 on the first airborne step and
    // 12.81 on the tenth.
    GravityForce += 0.3f;
    if (AvanceCorps) AvanceCorps->add_force(Vec2{0, -GravityForce});
  }

  // 3. Crouch switch; with the shield rule on, stick-down belongs to the shield.
  if (!shield_rule) {
    if (directionJoy.y < -0.75f) {
      // directionJoy is four times the raw stick, so the crouch begins below a stick y of -0.1875.
      if (GoUp && ColTime > 80) SetStanding(false);
    } else if (GoDown) {
      SetStanding(true);
    }
  }

  // 4. Ground-contact timer.
  if (ColTime > 0) {
    DirectionHaut = 1;
    --ColTime;
    if (gravity_rule) GravityForce = 9.81f;
  } else {
    DirectionHaut = 0;
  }

  // 5. Walking.
  if (stunBras <= 1 && direction != Vec2{} && rb) {
    // Stun is divided by 1.4 each step and blocks walking above 1: a stun of 5 falls to about 0.93
    // on the fifth step, which walks again.
    rb->move_position(rb->position() + direction * speed * PauseCherche * dt);
    if (AvanceCorps) rb->add_force(AvanceCorps->velocity());
    ability = 1;
  }
}

void PlayerDirection::SetStanding(bool standing) {
  if (corps[0]) corps[0]->set_enabled(standing);
  if (standing) {
    GoDown = false;
    GoUp = true;
  } else {
    GoDown = true;
    GoUp = false;
    for (auto& p : pieds)
      if (p) p->haut = false;
  }
  for (size_t i = 0; i < corps.size(); ++i) {
    if (pieds[i]) pieds[i]->set_enabled(standing);
    if (jambes[i]) jambes[i]->set_enabled(standing);
  }
  if (corp) corp->set_limits(standing ? -25.0f : -90.0f, standing ? 25.0f : 90.0f);
  for (HingeJoint2D* h : {jambesJ1.get(), jambesJ2.get()})
    if (h) h->set_limits(standing ? -50.0f : -90.0f, standing ? 50.0f : 90.0f);
  // The downward lunge needs long ground contact, and GoDownTime holds it back for 2 s so that
  // quick repeated crouches do not stack impulses.
  if (!standing && !GoDownTime && ColTime > 80) {
    if (tete) tete->add_force(direction * 30.0f, ForceMode::Impulse);
    if (corpsR) corpsR->add_force(direction * 15.0f, ForceMode::Impulse);
    GoDownTime = true;
    invoke("TimeRetriveGoDown", 2.0f, [this] { TimeRetriveGoDown(); });
  }
}

void PlayerDirection::apply_stick(Vec2 stick, bool touching) {
  direction = stick;
  JoystickTouch = touching;
  directionJoy = direction * 4.0f;
  direction += Vec2{Devx, Devy};
  // A near-zero sum becomes exactly zero, which the walking test depends on. Stick (0.3, 0.4)
  // without deviation and with ability 1 gives direction (0.6, 0.8) and directionJoy (1.2, 1.6).
  direction = direction.length() > 1e-5f ? direction.normalized() * ability : Vec2{};
  // A centred stick leaves dirPower alone, so it keeps the last direction steered.
  if (directionJoy != Vec2{}) dirPower = direction;
}

}  // namespace hf
